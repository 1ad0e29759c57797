#pragma once
// A test that runs the game in a real 960x540 window with its own data folder;
// skipped when there is no X display and no Xvfb.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/desktop/AppRunner.h"
#include "tests/platform/TempDir.h"

namespace krtest {

class WindowRun : public ::testing::Test {
protected:
    explicit WindowRun(double timeout = 30) : timeout_(timeout) {}

    void SetUp() override {
        display_ = XDisplay::name();
        if (display_.empty()) GTEST_SKIP() << "no X display and no Xvfb";
    }
    int run(std::vector<std::string> args) {
        args.insert(args.end(), {"--window", "960x540", "--userdir", dir_.path() + "/user", "--mute"});
        return runApp(args, timeout_, display_);
    }
    // The state file the app dumped, or null when it wrote none.
    static nlohmann::json state(const std::string& file) {
        auto text = slurp(file);
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
    }

    std::string display_;
    TempDir dir_;
    double timeout_ = 30;
};

} // namespace krtest
