#pragma once
// A timed list of synthetic input for tests and demos. One step a line:
//   SECONDS tap X Y      a click at a logical point (1920x1080, y down)
//   SECONDS touch X Y    a finger tap at a logical point
//   SECONDS click NAME   a click at the centre of the first active object so named
//   SECONDS back         the back key
//   SECONDS quit         close the window
// Times are seconds on the game's real-time clock; '#' starts a comment.
#include <string>
#include <vector>

#include "platform/Math.h"

namespace eng::desktop {

struct ScriptStep {
    enum class Kind { Tap, Touch, Click, Back, Quit };
    double at = 0;
    Kind kind = Kind::Tap;
    Vec2 point{};
    std::string name;
};

struct Script {
    std::vector<ScriptStep> steps;   // sorted by time, ties in file order
    std::string error;               // "line N: ..." for the first bad line
    bool ok() const { return error.empty(); }
};

Script parseScript(const std::string& text);

} // namespace eng::desktop
