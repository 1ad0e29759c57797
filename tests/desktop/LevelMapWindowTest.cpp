// The level map in a real window, over a seeded player store: the map with a
// finished level and the current one, and the target screen a click opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "AppRunner.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "tests/platform/TempDir.h"

using krtest::Shot;

namespace {

class DesktopMap : public ::testing::Test {
protected:
    void SetUp() override {
        display_ = krtest::XDisplay::name();
        if (display_.empty()) GTEST_SKIP() << "no X display and no Xvfb";
    }
    // A fresh player folder for each run.
    void seed() {
        ++runs_;
        // A player who won all of level 1 and one job of level 2, has chosen
        // English and accepted; the menu opens on the map, the wheel was opened today.
        std::filesystem::create_directories(user());
        if (!eng::Settings::open(user() + "/settings.db")) ADD_FAILURE() << "no player store";
        const std::pair<const char*, int> keys[] = {
            {"TutorialStart", 1},       {"ShouldLevelScreenActive", 1}, {"LevelNumber1", 1},
            {"LevelNumber2", 1},        {"LevelNumber3", 1},            {"LevelNumberSubLevelsOfResturent1", 3},
            {"LevelNumberSubLevelsOfResturent2", 1}, {"TotalEnergyOfTheGame", 5}, {"firstTimeGiveAssets", 1},
            {"isDailySpinForFirstTime", 1},          {"TotalCoins", 40},
            {"GDPR_pref", 1},           {"isLanguageSelected", 1},      {"ConsentValue", 2},
        };
        for (const auto& [k, v] : keys) eng::Settings::setInt(k, v);
        eng::Settings::setString("dailySpinInMiliSecondsToStore", std::to_string(eng::clock::nowMillis()));
        eng::Settings::setString("isSelectedSelected", "localizedText_en.json");
        eng::Settings::close();
        eng::Settings::openInMemory();
    }
    std::string user() const { return dir_.path() + "/user" + std::to_string(runs_); }
    // The first kitchen, left by the back key and Yes; the menu follows on the map.
    int run(const std::string& extraSteps, const std::string& shot, double after, const std::string& dump) {
        seed();
        const std::string script = dir_ / "map.txt";
        {
            std::ofstream out(script);
            out << "0.5 back\n1.0 click YesButton\n" << extraSteps;
        }
        return krtest::runApp({"--level", "1", "--window", "960x540", "--userdir", user(), "--mute", "--script", script, "--screenshot",
                               shot, "--after", std::to_string(after), "--dump-state", dump},
                              40, display_);
    }
    static nlohmann::json state(const std::string& file) {
        auto text = krtest::slurp(file);
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
    }
    std::string display_;
    krtest::TempDir dir_;
    int runs_ = 0;
};

TEST_F(DesktopMap, ShowsFinishedAndCurrentLevelsThenTheTargetScreenOfAClickedLevel) {
    const std::string mapShot = (std::filesystem::current_path() / "level-map.png").string();
    const std::string mapDump = dir_ / "map.json";
    ASSERT_EQ(run("", mapShot, 7.0, mapDump), 0);
    auto st = state(mapDump);
    ASSERT_TRUE(st.is_object());
    EXPECT_EQ(st["scene"], "Main Menu");
    Shot map(mapShot);
    ASSERT_TRUE(map.ok());
    EXPECT_LT(map.largestShare(), 0.8);
    EXPECT_GE(map.colours(0, 0, map.w, map.h, 0.002), 5);
    EXPECT_GE(map.shapes(150), 20);

    const std::string targetShot = (std::filesystem::current_path() / "target-screen.png").string();
    const std::string targetDump = dir_ / "target.json";
    ASSERT_EQ(run("7.0 click Level2\n", targetShot, 8.5, targetDump), 0);
    st = state(targetDump);
    ASSERT_TRUE(st.is_object());
    EXPECT_EQ(st["scene"], "Main Menu");
    // Level 2, job 2: its sentence is on the screen.
    ASSERT_TRUE(st.contains("texts"));
    EXPECT_EQ(st["texts"]["LevelNumber"], "2 - 2");
    Shot target(targetShot);
    ASSERT_TRUE(target.ok());
    EXPECT_GE(target.colours(0, 0, target.w, target.h, 0.002), 5);
}

} // namespace
