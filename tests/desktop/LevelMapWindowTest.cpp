// The level map in a real window, over a seeded player store: the map with a
// finished level and the current one, and the target screen a click opens.
#include <gtest/gtest.h>

#include <string>

#include "tests/desktop/MenuRun.h"

using krtest::Shot;

namespace {

using DesktopMap = krtest::SeededMenuRun;

TEST_F(DesktopMap, ShowsFinishedAndCurrentLevelsThenTheTargetScreenOfAClickedLevel) {
    const std::string mapShot = krtest::shotPath("level-map.png");
    const std::string mapDump = dir_ / "map.json";
    ASSERT_EQ(run(firstLevelsWon(), "", mapShot, 7.0, mapDump), 0);
    auto st = state(mapDump);
    ASSERT_TRUE(st.is_object());
    EXPECT_EQ(st["scene"], "Main Menu");
    Shot map(mapShot);
    ASSERT_TRUE(map.ok());
    EXPECT_LT(map.largestShare(), 0.8);
    EXPECT_GE(map.colours(0, 0, map.w, map.h, 0.002), 5);
    EXPECT_GE(map.shapes(150), 20);

    const std::string targetShot = krtest::shotPath("target-screen.png");
    const std::string targetDump = dir_ / "target.json";
    ASSERT_EQ(run(firstLevelsWon(), "7.0 click Level2\n", targetShot, 8.5, targetDump), 0);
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
