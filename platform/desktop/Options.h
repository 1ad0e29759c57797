#pragma once
// Command-line flags of the desktop app. Parsing knows nothing of SDL, so it is
// tested without a window.
#include <optional>
#include <string>
#include <vector>

namespace eng::desktop {

struct Options {
    int windowW = 1280, windowH = 720;
    bool fullscreen = false;
    bool headless = false;          // no window: frames on the real clock only
    bool mute = false;
    bool vsync = true;
    bool help = false, version = false;
    std::string userDir;            // player data folder (engine default when empty)
    std::string dataDir;            // read-only resources
    int level = 0, job = 0;         // 0: not given
    std::string screenshot;         // PNG written after `after` seconds, then quit
    double after = -1;              // seconds of real time before screenshot / quit
    std::string script;             // timed synthetic input
    std::string dumpState;          // game state written on quit
};

struct ParseResult {
    Options options;
    std::string error;              // empty when the line was fine
    bool ok() const { return error.empty(); }
};

ParseResult parseOptions(const std::vector<std::string>& args);
ParseResult parseOptions(int argc, char** argv);
std::string usage(const std::string& program);

} // namespace eng::desktop
