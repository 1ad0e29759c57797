#pragma once
// Which emoji shows for a sprite name (the game ships no drawn art).
#include <string>

namespace app {

// The picture for `sprite`: an emoji, or a flat colour ("#rrggbb[aa]", "o#rrggbb[aa]")
// for panels and surfaces. An exact row first, else the longest row name found
// inside the sprite's name (any case); empty when none fits.
std::string emojiFor(const std::string& sprite);

} // namespace app
