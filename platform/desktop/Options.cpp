/*
 * Turns command-line words into an Options value, or into one error message. The argc/argv
 * overload only packs the arguments into a vector for the main parser, which walks them once,
 * stops at the first error and checks combinations of flags at the end. The small converters at
 * the top accept a value only when the whole string is valid, and leave their output untouched
 * otherwise. Callers should look at ok() before using the options, since those read before an
 * error stay set.
 */
#include "platform/desktop/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace eng::desktop {
namespace {

bool toInt(const std::string& s, int& out) {
    int v = 0;
    // from_chars skips no spaces and takes no plus sign; empty text, overflow and a tail such as
    // in "12a" are all refused.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return false;
    out = v;
    return true;
}

bool toSeconds(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // strtod also reads "inf" and "nan", and turns "1e999" into infinity, hence the finite check.
    // Negative times are refused because a negative Options::after means that none was given.
    if (end != s.c_str() + s.size() || !std::isfinite(v) || v < 0) return false;
    out = v;
    return true;
}

bool toWindow(const std::string& s, int& w, int& h) {
    const auto x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    int a = 0, b = 0;
    // The split is at the first x, so "800x600x2" leaves "600x2" as the height and fails. Both
    // sides are checked before w and h are written, so a bad size never changes just one of them.
    if (!toInt(s.substr(0, x), a) || !toInt(s.substr(x + 1), b)) return false;
    if (a < 160 || b < 90 || a > 16384 || b > 16384) return false;
    w = a;
    h = b;
    return true;
}

} // namespace

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size() && r.ok(); ++i) {
        std::string a = args[i];
        std::string value;
        bool hasInline = false;
        // "--window=800x600" splits into name and value at the first '=', so the value may itself
        // contain '='.
        if (const auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
            hasInline = true;
        }
        // Gets the value from the inline part or from the following argument; in the second case i
        // moves on, so the loop does not read that value as an option. When it returns false the
        // error is already set, which is why callers then skip bad().
        auto next = [&](std::string& out) {
            if (hasInline) { out = value; return true; }
            if (i + 1 >= args.size()) { r.error = a + " needs a value"; return false; }
            out = args[++i];
            return true;
        };
        auto bad = [&](const std::string& v) { r.error = "bad value for " + a + ": '" + v + "'"; };
        std::string v;
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--mute") o.mute = true;
        else if (a == "--no-vsync") o.vsync = false;
        else if (a == "--window") { if (next(v) && !toWindow(v, o.windowW, o.windowH)) bad(v); }
        else if (a == "--userdir") { if (next(v)) { if (v.empty()) bad(v); else o.userDir = v; } }
        else if (a == "--datadir") { if (next(v)) { if (v.empty()) bad(v); else o.dataDir = v; } }
        else if (a == "--level") { if (next(v) && (!toInt(v, o.level) || o.level < 1)) bad(v); }
        else if (a == "--job") { if (next(v) && (!toInt(v, o.job) || o.job < 1)) bad(v); }
        else if (a == "--screenshot") { if (next(v)) { if (v.empty()) bad(v); else o.screenshot = v; } }
        else if (a == "--after") { if (next(v) && !toSeconds(v, o.after)) bad(v); }
        else if (a == "--script") { if (next(v)) { if (v.empty()) bad(v); else o.script = v; } }
        else if (a == "--dump-state") { if (next(v)) { if (v.empty()) bad(v); else o.dumpState = v; } }
        else r.error = "unknown option '" + args[i] + "'";
    }
    // Checked after the loop so that the order of the flags does not matter: "--job 2 --level 5"
    // is as good as the reverse.
    if (r.ok() && o.job > 0 && o.level == 0) r.error = "--job needs --level";
    if (r.ok() && o.headless && !o.screenshot.empty()) r.error = "--screenshot needs a window (drop --headless)";
    // Only a negative `after` gets the default, so an explicit "--after 0" stays 0.
    if (r.ok() && !o.screenshot.empty() && o.after < 0) o.after = 3;
    return r;
}

ParseResult parseOptions(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parseOptions(args);
}

std::string usage(const std::string& program) {
    // The defaults quoted here, 1280x720 and 3 s, are also written in Options and parseOptions and
    // must change together with them.
    return "Usage: " + program + " [options]\n"
           "  --help                 show this help and exit\n"
           "  --version              show the version and exit\n"
           "  --window WxH           window size in pixels (default 1280x720)\n"
           "  --fullscreen           start full screen\n"
           "  --userdir DIR          folder for the player's data\n"
           "  --datadir DIR          folder of the game's resources\n"
           "  --mute                 no sound\n"
           "  --level N [--job J]    start on this level and job\n"
           "  --headless             no window; run frames on the real clock\n"
           "  --no-vsync             draw as fast as possible\n"
           "  --after SECONDS        quit after this many seconds\n"
           "  --screenshot FILE      write a PNG of the window at --after (default 3 s), then quit\n"
           "  --script FILE          timed taps for tests (lines: SECONDS tap X Y | touch X Y | click NAME | back | quit)\n"
           "  --dump-state FILE      write the game state as JSON on quit\n";
}

} // namespace eng::desktop
