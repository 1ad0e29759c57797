#pragma once
// Shared by the download tests: the packer's fixtures, a fresh data folder and
// frames pumped while the web client's workers answer.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "platform/Files.h"
#include "platform/WebClient.h"
#include "platform/World.h"
#include "tests/platform/TempDir.h"

namespace krtest {

inline std::string fixture(const std::string& name) {
    auto bytes = eng::files::readText(std::string(KR_TEST_FIXTURES) + "/bundles/" + name);
    return bytes.value_or("");
}

// Frames of 1/60 s until `done` holds; false if it never did within the real-time bound
// (a guard against a hang, not a measurement).
inline bool pumpUntil(const std::function<bool()>& done, double maxRealSeconds = 20) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxRealSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        eng::world().frame(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Simulated seconds, pumping real time too so worker answers land.
inline void pumpFor(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
        eng::world().frame(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A data folder of its own for each test, dropped with the test.
class DataFolder {
public:
    DataFolder() {
        eng::files::setDataDir(dir_.path());
        ::unsetenv("KR_DATA_DIR");
    }
    ~DataFolder() {
        eng::net::shutdown();
        eng::net::forceReachability(std::nullopt);
        eng::files::setDataDir("");
    }
    std::string path(const std::string& name) const { return dir_ / name; }
    const std::string& root() const { return dir_.path(); }
private:
    TempDir dir_;
};

} // namespace krtest
