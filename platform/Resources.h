#pragma once
// Read-only text resources by name ("GameData", "localizedText_en", ...), found in
// the game's resources/ folder: the --datadir flag or $KR_RESOURCES_DIR, else
// beside the executable, else the install prefix, else the source tree.
#include <optional>
#include <string>

namespace eng::resources {

void setDir(const std::string& dir);
std::string dir();
// Loads <dir>/<name>.json or <dir>/<name>.txt; empty when missing (logged).
std::optional<std::string> loadText(const std::string& name);

// Files joined from a loaded bundle, found before the folder until unmounted.
// Texts are mounted under their name without extension, other files under
// their whole name (pictures and sounds read them with mounted()).
void mount(const std::string& name, const std::string& bytes);
void unmount(const std::string& name);
const std::string* mounted(const std::string& name);

} // namespace eng::resources
