/*
 * Parses script text line by line into timed steps, stopping at the first bad line. The caller
 * gets either the whole script sorted by time or an error with no steps.
 */
#include "platform/desktop/Script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace eng::desktop {

Script parseScript(const std::string& text) {
    Script s;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Cuts the comment before the words are read, so an object name cannot contain '#'.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream ls(line);
        std::string timeWord, verb;
        if (!(ls >> timeWord)) continue;   // blank
        auto fail = [&](const std::string& why) { s.error = "line " + std::to_string(lineNo) + ": " + why; };
        ScriptStep step;
        char* end = nullptr;
        step.at = std::strtod(timeWord.c_str(), &end);
        // The whole word must be a number: "1.5" passes, "1.5s" does not. NaN is refused as well,
        // since it would break the ordering the sort relies on.
        if (end != timeWord.c_str() + timeWord.size() || !std::isfinite(step.at) || step.at < 0) { fail("bad time '" + timeWord + "'"); break; }
        if (!(ls >> verb)) { fail("missing action"); break; }
        if (verb == "tap" || verb == "touch") {
            step.kind = verb == "tap" ? ScriptStep::Kind::Tap : ScriptStep::Kind::Touch;
            if (!(ls >> step.point.x >> step.point.y)) { fail(verb + " needs X Y"); break; }
        } else if (verb == "click") {
            step.kind = ScriptStep::Kind::Click;
            // Takes the rest of the line, so names may contain spaces inside; those at either end
            // are dropped.
            std::getline(ls >> std::ws, step.name);
            while (!step.name.empty() && std::isspace(static_cast<unsigned char>(step.name.back()))) step.name.pop_back();
            if (step.name.empty()) { fail("click needs an object name"); break; }
        } else if (verb == "back") {
            step.kind = ScriptStep::Kind::Back;
        } else if (verb == "quit") {
            step.kind = ScriptStep::Kind::Quit;
        } else {
            fail("unknown action '" + verb + "'");
            break;
        }
        s.steps.push_back(step);
    }
    // Steps read before the bad line are discarded, so a faulty script never runs in part.
    if (!s.ok()) s.steps.clear();
    std::stable_sort(s.steps.begin(), s.steps.end(), [](const ScriptStep& a, const ScriptStep& b) { return a.at < b.at; });
    return s;
}

} // namespace eng::desktop
