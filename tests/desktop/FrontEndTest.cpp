// The front end in the app itself (not a fixture): the level-end video paid
// through the offline ads stand-in, and a language chosen in the menu showing
// in the kitchen at the next start.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/desktop/WindowRun.h"

using nlohmann::json;

namespace {

class DesktopFrontEnd : public krtest::WindowRun {
protected:
    DesktopFrontEnd() : WindowRun(60) {}
    std::string script(const std::string& name, const std::string& steps) {
        const std::string path = dir_ / name;
        std::ofstream(path) << steps;
        return path;
    }
};

// The first job, played as its tutorial points, then the level-end video.
TEST_F(DesktopFrontEnd, TheLevelEndVideoPaysItsCoinsThroughTheAdsStandIn) {
    const std::string steps = script("win.txt",
                                     "6.0 click Patty\n"
                                     "12.0 click PattyStove0\n"
                                     "13.0 click PattyBunStore\n"
                                     "14.0 click PattyPlate\n"
                                     "24.0 click WatchVideo\n");
    const std::string dump = dir_ / "won.json";
    ASSERT_EQ(run({"--level", "1", "--job", "1", "--script", steps, "--after", "27", "--dump-state", dump}), 0);
    auto st = state(dump);
    ASSERT_TRUE(st.is_object());
    ASSERT_TRUE(st.contains("kitchen"));
    const int levelCoins = st["kitchen"]["coins"].get<int>();
    EXPECT_GT(levelCoins, 0);
    EXPECT_EQ(st["texts"]["Title"], "Level Complete!");
    // The level's coins and the video's double of them.
    EXPECT_EQ(st["totalCoins"].get<int>(), levelCoins * 3) << st.dump();
    EXPECT_FALSE(st["texts"].contains("Label") && st["texts"]["Label"] == "2x Coins") << "the offer is spent";
}

TEST_F(DesktopFrontEnd, ALanguageChosenInTheMenuShowsInTheKitchen) {
    const std::string steps = script("language.txt",
                                     "0.5 click Accept\n"
                                     "6.5 click Language_localizedText_japanes\n");
    ASSERT_EQ(run({"--script", steps, "--after", "7.5"}), 0);
    const std::string dump = dir_ / "kitchen.json";
    ASSERT_EQ(run({"--level", "1", "--job", "1", "--after", "12", "--dump-state", dump}), 0);
    auto st = state(dump);
    ASSERT_TRUE(st.is_object());
    EXPECT_EQ(st["scene"], "GamePlay");
    // The tutorial's hint bar in Japanese: its "Tap Here", or the first step's "Tap on steak".
    const std::string hint = st["texts"].value("Text", "");
    EXPECT_TRUE(hint == "ここをタップ" || hint == "ステーキをタップ") << st["texts"].dump();
}

} // namespace
