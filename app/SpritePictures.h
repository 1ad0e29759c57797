#pragma once
// Which emoji shows for a sprite name (the game ships no drawn art).
#include <string>

namespace app {

// The emoji for `sprite`: an exact row first, else the longest row name found
// inside the sprite's name (any case); empty when none fits.
std::string emojiFor(const std::string& sprite);

} // namespace app
