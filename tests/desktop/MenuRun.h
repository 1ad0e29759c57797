#pragma once
// Runs of the real window into the menu over a seeded player store: a player
// who chose English and accepted, left the first kitchen by the back key and
// Yes, so the menu opens on the map; the steps a test adds are clicks by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Settings.h"
#include "tests/desktop/WindowRun.h"

namespace krtest {

class SeededMenuRun : public WindowRun {
protected:
    using Keys = std::map<std::string, int>;

    // A player who won all of level 1 and one job of level 2, with the wheel
    // opened today; `extra` adds or overrides stored numbers.
    static Keys firstLevelsWon() {
        return {{"TutorialStart", 1},       {"ShouldLevelScreenActive", 1}, {"LevelNumber1", 1},
                {"LevelNumber2", 1},        {"LevelNumber3", 1},            {"LevelNumberSubLevelsOfResturent1", 3},
                {"LevelNumberSubLevelsOfResturent2", 1}, {"TotalEnergyOfTheGame", 5}, {"firstTimeGiveAssets", 1},
                {"isDailySpinForFirstTime", 1},          {"TotalCoins", 40},
                {"GDPR_pref", 1},           {"isLanguageSelected", 1},      {"ConsentValue", 2}};
    }
    // A player who won every job up to level `current` - 1, with the keys its world needs.
    static Keys wonUpTo(int current, int coins) {
        Keys k = firstLevelsWon();
        for (int l = 1; l <= current; ++l) k["LevelNumber" + std::to_string(l)] = 1;
        for (int l = 1; l < current; ++l) k["LevelNumberSubLevelsOfResturent" + std::to_string(l)] = 3;
        k["KeyValueOfResturent"] = 80;
        k["isLevel11UserPlayed"] = 1;   // a player of this version: levels past 20 stay open
        k["TotalCoins"] = coins;
        return k;
    }

    // A fresh player folder holding `keys`.
    void seed(const Keys& keys) {
        ++runs_;
        std::filesystem::create_directories(user());
        if (!eng::Settings::open(user() + "/settings.db")) ADD_FAILURE() << "no player store";
        for (const auto& [k, v] : keys) eng::Settings::setInt(k, v);
        eng::Settings::setString("dailySpinInMiliSecondsToStore", std::to_string(eng::clock::nowMillis()));
        eng::Settings::setString("isSelectedSelected", "localizedText_en.json");
        eng::Settings::close();
        eng::Settings::openInMemory();
    }
    std::string user() const { return dir_.path() + "/user" + std::to_string(runs_); }

    // The first kitchen, left by the back key and Yes; the menu follows on
    // the map, then `extraSteps` ("SECONDS click NAME" lines).
    int run(const Keys& keys, const std::string& extraSteps, const std::string& shot, double after,
            const std::string& dump) {
        seed(keys);
        const std::string script = dir_ / ("menu" + std::to_string(runs_) + ".txt");
        {
            std::ofstream out(script);
            out << "0.5 back\n1.0 click YesButton\n" << extraSteps;
        }
        return runApp({"--level", "1", "--window", "960x540", "--userdir", user(), "--mute", "--script", script,
                       "--screenshot", shot, "--after", std::to_string(after), "--dump-state", dump},
                      40, display_);
    }
    int runs_ = 0;
};

} // namespace krtest
