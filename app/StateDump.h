#pragma once
// The game's state as JSON, written on quit for tests that drive the window.
#include <string>

namespace eng::desktop { class App; }

namespace app {
std::string stateJson(const eng::desktop::App& a);
bool writeStateDump(const std::string& path, const eng::desktop::App& a);
}
