#pragma once
// Runs the desktop app as a child process on an X display: the one in $DISPLAY,
// else an Xvfb started here (and stopped at exit). Reads back its screenshots.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace krtest {

class XDisplay {
public:
    // The display to use, or empty when there is none and Xvfb is missing.
    static const std::string& name() {
        static XDisplay d;
        return d.name_;
    }
private:
    XDisplay() {
        if (const char* env = std::getenv("DISPLAY"); env && *env) { name_ = env; return; }
        const char* xvfb = "/usr/bin/Xvfb";
        if (::access(xvfb, X_OK) != 0) return;
        for (int n = 140 + static_cast<int>(::getpid() % 200); n < 400; ++n) {
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            const std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
            if (std::filesystem::exists(lock) || std::filesystem::exists(sock)) continue;
            const std::string disp = ":" + std::to_string(n);
            pid_t pid = ::fork();
            if (pid == 0) {
                std::freopen("/dev/null", "w", stderr);
                std::freopen("/dev/null", "w", stdout);
                ::execl(xvfb, xvfb, disp.c_str(), "-screen", "0", "1600x1000x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
                ::_exit(127);
            }
            if (pid < 0) return;
            for (int i = 0; i < 100 && !std::filesystem::exists(sock); ++i) {
                int st = 0;
                if (::waitpid(pid, &st, WNOHANG) == pid) { pid = -1; break; }   // lost a race for the number
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            if (pid > 0 && std::filesystem::exists(sock)) { pid_ = pid; name_ = disp; return; }
            if (pid > 0) { ::kill(pid, SIGTERM); ::waitpid(pid, nullptr, 0); }
        }
    }
    ~XDisplay() {
        if (pid_ > 0) { ::kill(pid_, SIGTERM); ::waitpid(pid_, nullptr, 0); }
    }
    std::string name_;
    pid_t pid_ = -1;
};

// Starts the app as a child process; its error output goes to `errFile` when
// given, and `env` is set in its environment last (e.g. another audio driver).
inline pid_t startApp(const std::vector<std::string>& args, const std::string& display, const std::string& errFile = {},
                      const std::vector<std::pair<std::string, std::string>>& env = {}) {
    pid_t pid = ::fork();
    if (pid == 0) {
        if (!errFile.empty() && !std::freopen(errFile.c_str(), "w", stderr)) ::_exit(126);
        if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
        // The X and GL drivers keep allocations until exit; under a sanitizer
        // build they would read as the app's leaks.
        std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
        ::setenv("ASAN_OPTIONS", (asan.empty() ? asan : asan + ":").append("detect_leaks=0").c_str(), 1);
        std::vector<char*> argv;
        std::string exe = KR_APP_PATH;
        argv.push_back(exe.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

// Exit code of the app, or -1 when it had to be killed after `timeoutSec`.
inline int runApp(const std::vector<std::string>& args, double timeoutSec, const std::string& display,
                  const std::string& errFile = {}, const std::vector<std::pair<std::string, std::string>>& env = {}) {
    const pid_t pid = startApp(args, display, errFile, env);
    if (pid < 0) return -2;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSec);
    for (;;) {
        int st = 0;
        if (::waitpid(pid, &st, WNOHANG) == pid) return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Where the window tests keep the screenshots they take for people to look
// at: a folder of the build, never the folder the tests run from.
inline std::string shotPath(const std::string& file) {
    const std::filesystem::path dir = KR_SHOT_DIR;
    std::filesystem::create_directories(dir);
    return (dir / file).string();
}

inline std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A screenshot as 32-bit pixels.
class Shot {
public:
    explicit Shot(const std::string& path) {
        if (SDL_Surface* s = IMG_Load(path.c_str())) {
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            if (c) {
                w = c->w;
                h = c->h;
                px.resize(static_cast<size_t>(w) * h);
                for (int y = 0; y < h; ++y)
                    std::memcpy(&px[static_cast<size_t>(y) * w], static_cast<Uint8*>(c->pixels) + y * c->pitch, static_cast<size_t>(w) * 4);
                SDL_FreeSurface(c);
            }
        }
    }
    bool ok() const { return w > 0 && h > 0; }
    // Colours kept to 3 bits a channel, so smooth shading counts as one colour.
    static uint32_t bin(uint32_t p) { return ((p >> 21) & 0x7) << 6 | ((p >> 13) & 0x7) << 3 | ((p >> 5) & 0x7); }
    // Distinct colours covering at least `minShare` of the area in the rectangle.
    int colours(int x0, int y0, int x1, int y1, double minShare) const {
        std::map<uint32_t, int> n;
        int total = 0;
        for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w, x1); ++x) { ++n[bin(at(x, y))]; ++total; }
        int k = 0;
        for (auto& [c, count] : n) if (count >= minShare * total) ++k;
        return k;
    }
    double largestShare() const {
        std::map<uint32_t, int> n;
        for (auto p : px) ++n[bin(p)];
        int most = 0;
        for (auto& [c, count] : n) most = std::max(most, count);
        return px.empty() ? 1 : static_cast<double>(most) / px.size();
    }
    // Connected areas of one colour at least `minArea` pixels large.
    int shapes(int minArea) const {
        std::vector<int> seen(px.size(), 0);
        std::vector<int> stack;
        int count = 0;
        for (size_t i = 0; i < px.size(); ++i) {
            if (seen[i]) continue;
            const uint32_t b = bin(px[i]);
            int area = 0;
            stack.assign(1, static_cast<int>(i));
            seen[i] = 1;
            while (!stack.empty()) {
                const int k = stack.back();
                stack.pop_back();
                ++area;
                const int x = k % w, y = k / w;
                const int nb[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (auto& q : nb) {
                    if (q[0] < 0 || q[1] < 0 || q[0] >= w || q[1] >= h) continue;
                    const int j = q[1] * w + q[0];
                    if (!seen[j] && bin(px[j]) == b) { seen[j] = 1; stack.push_back(j); }
                }
            }
            if (area >= minArea) ++count;
        }
        return count;
    }
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    int w = 0, h = 0;
    std::vector<uint32_t> px;
};

} // namespace krtest
