// The app in a real window under X: what it draws and how it takes clicks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AppRunner.h"
#include "tests/platform/TempDir.h"

using krtest::Shot;

namespace {

class DesktopWindow : public ::testing::Test {
protected:
    void SetUp() override {
        display_ = krtest::XDisplay::name();
        if (display_.empty()) GTEST_SKIP() << "no X display and no Xvfb";
    }
    // Runs the app in a 960x540 window with its own data folder.
    int run(std::vector<std::string> args, double timeout = 15) {
        args.insert(args.end(), {"--window", "960x540", "--userdir", dir_.path() + "/user", "--mute"});
        return krtest::runApp(args, timeout, display_);
    }
    nlohmann::json state(const std::string& file) {
        auto text = krtest::slurp(file);
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
    }
    std::string display_;
    krtest::TempDir dir_;
};

} // namespace

TEST_F(DesktopWindow, DrawsTheStartSceneWithEveryPictureInItsPlace) {
    const std::string shot = dir_ / "start.png", dump = dir_ / "start.json";
    ASSERT_EQ(run({"--screenshot", shot, "--after", "2", "--dump-state", dump}), 0);
    Shot s(shot);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.w, 960);
    EXPECT_EQ(s.h, 540);
    EXPECT_LT(s.largestShare(), 0.8) << "mostly one colour";
    EXPECT_GE(s.colours(0, 0, s.w, s.h, 0.001), 10);
    EXPECT_GE(s.shapes(150), 12);

    auto st = state(dump);
    ASSERT_TRUE(st.is_object());
    EXPECT_TRUE(st["screenshot"].get<bool>());
    ASSERT_FALSE(st["pictures"].empty());
    // Each picture shows in its rectangle: a picture is never one flat colour.
    const double k = s.w / 1920.0;
    int checked = 0;
    for (auto& p : st["pictures"]) {
        const auto r = p["rect"];
        const int x0 = static_cast<int>(r[0].get<double>() * k), y0 = static_cast<int>(r[1].get<double>() * k);
        const int x1 = static_cast<int>((r[0].get<double>() + r[2].get<double>()) * k);
        const int y1 = static_cast<int>((r[1].get<double>() + r[3].get<double>()) * k);
        if (x1 - x0 < 12 || y1 - y0 < 12 || x0 < 0 || y0 < 0 || x1 > s.w || y1 > s.h) continue;
        EXPECT_GE(s.colours(x0, y0, x1, y1, 0.01), 3) << p["name"] << " (" << p["sprite"] << ")";
        ++checked;
    }
    EXPECT_GE(checked, 5);
}
