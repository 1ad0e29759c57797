// The menu's screens in a real window, each reached by clicks as a player
// reaches it, with a screenshot kept for people to look at: every
// restaurant's upgrade window from a target screen of that restaurant, the
// first window's purchase confirmation, the daily wheel of a first day, the
// energy dialogue, the profile and the kitchen's shop.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/desktop/MenuRun.h"

using krtest::Shot;

namespace {

class DesktopScreens : public krtest::SeededMenuRun {
protected:
    // Whether the dump shows an object of that name.
    static bool showsPicture(const nlohmann::json& st, const std::string& name) {
        for (auto& p : st["pictures"])
            if (p["name"] == name) return true;
        return false;
    }
    // Sprites shown without a picture of their own (drawn as a named tile).
    static std::vector<std::string> tiles(const nlohmann::json& st) {
        std::vector<std::string> out;
        for (auto& p : st["pictures"])
            if (p["look"] == "tile") out.push_back(p["name"].get<std::string>() + ":" + p["sprite"].get<std::string>());
        return out;
    }
    // A screenshot with something on it: several colours and shapes.
    static void looksDrawn(const std::string& file, int shapes) {
        Shot s(file);
        ASSERT_TRUE(s.ok()) << file;
        EXPECT_LT(s.largestShare(), 0.9) << file;
        EXPECT_GE(s.colours(0, 0, s.w, s.h, 0.002), 4) << file;
        EXPECT_GE(s.shapes(150), shapes) << file;
    }
};

struct WindowCase {
    int window;
    int level;            // a current level of that restaurant
    const char* card;     // clicked once the window is up, or null
    const char* file;
};

TEST_F(DesktopScreens, EachRestaurantsUpgradeWindowOpensFromItsTargetScreen) {
    const WindowCase cases[] = {
        {0, 3, nullptr, "upgrade-window-0.png"},
        {0, 3, "SteakStoveUpgrade", "upgrade-window-0-dialogue.png"},
        {1, 90, nullptr, "upgrade-window-1.png"},
        {2, 30, nullptr, "upgrade-window-2.png"},
        {3, 50, nullptr, "upgrade-window-3.png"},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string shot = krtest::shotPath(c.file), dump = dir_ / "upgrade.json";
        std::string steps = "7.0 click Level" + std::to_string(c.level) + "\n8.0 click UpgradeButton\n";
        if (c.card) steps += std::string("9.5 click ") + c.card + "\n";
        ASSERT_EQ(run(wonUpTo(c.level, 5000), steps, shot, c.card ? 11.0 : 10.0, dump), 0);
        auto st = state(dump);
        ASSERT_TRUE(st.is_object());
        EXPECT_EQ(st["scene"], "Main Menu");
        EXPECT_TRUE(showsPicture(st, "UpgradeWindow " + std::to_string(c.window))) << st["texts"].dump();
        if (c.card) EXPECT_TRUE(showsPicture(st, "UpgradeDialogue")) << st["texts"].dump();
        EXPECT_EQ(tiles(st), std::vector<std::string>{});
        looksDrawn(shot, 12);
    }
}

TEST_F(DesktopScreens, AFirstDayOpensTheDailyWheel) {
    // A fresh player folder: the splash's Accept, the first language, the consent panel's Accept.
    ++runs_;
    const std::string script = dir_ / "wheel.txt", shot = krtest::shotPath("daily-wheel.png"), dump = dir_ / "wheel.json";
    {
        std::ofstream out(script);
        out << "0.5 click Accept\n6.5 click Language_localizedText_en\n7.0 click Accept\n";
    }
    ASSERT_EQ(krtest::runApp({"--window", "960x540", "--userdir", user(), "--mute", "--script", script,
                              "--screenshot", shot, "--after", "9.0", "--dump-state", dump},
                             40, display_),
              0);
    auto st = state(dump);
    ASSERT_TRUE(st.is_object());
    EXPECT_EQ(st["scene"], "Main Menu");
    EXPECT_TRUE(showsPicture(st, "Wheel"));
    EXPECT_EQ(tiles(st), std::vector<std::string>{});
    looksDrawn(shot, 8);
}

TEST_F(DesktopScreens, TheEnergyBarOpensItsDialogueAndTheProfileButtonTheProfile) {
    struct Case { const char* click; const char* shown; const char* file; };
    const Case cases[] = {
        {"EnergyBar", "EnergyDialogue", "energy-dialogue.png"},
        {"ProfileButton", "Profile", "profile.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        krtest::SeededMenuRun::Keys keys = wonUpTo(12, 300);
        keys["TotalEnergyOfTheGame"] = 2;   // two of five: the countdown and the price show
        keys["TotalGemsOfTheGame"] = 20;
        const std::string shot = krtest::shotPath(c.file), dump = dir_ / "panel.json";
        ASSERT_EQ(run(keys, std::string("7.0 click Home\n8.0 click ") + c.click + "\n", shot, 9.5, dump), 0);
        auto st = state(dump);
        ASSERT_TRUE(st.is_object());
        EXPECT_TRUE(showsPicture(st, c.shown)) << st["texts"].dump();
        EXPECT_EQ(tiles(st), std::vector<std::string>{});
        looksDrawn(shot, 8);
    }
}

TEST_F(DesktopScreens, TheKitchensShopIsTheMenusShopWindow) {
    // No gems and the auto-serve's free use spent: its Buy Gems leads to the shop.
    krtest::SeededMenuRun::Keys keys = wonUpTo(20, 300);
    keys["noAutoServeBoostFirstUse"] = 1;
    seed(keys);
    const std::string script = dir_ / "shop.txt", shot = krtest::shotPath("kitchen-shop.png"), dump = dir_ / "shop.json";
    {
        std::ofstream out(script);
        out << "2.0 click AutoServe\n3.0 click BuyGemsButton\n4.5 click CoinsTab\n";
    }
    ASSERT_EQ(krtest::runApp({"--level", "20", "--window", "960x540", "--userdir", user(), "--mute", "--script", script,
                              "--screenshot", shot, "--after", "6.0", "--dump-state", dump},
                             40, display_),
              0);
    auto st = state(dump);
    ASSERT_TRUE(st.is_object());
    EXPECT_TRUE(showsPicture(st, "ShopDialogue")) << st["texts"].dump();
    EXPECT_TRUE(showsPicture(st, "FreeCoins")) << st["texts"].dump();
    EXPECT_EQ(tiles(st), std::vector<std::string>{});
    looksDrawn(shot, 8);
}

} // namespace
