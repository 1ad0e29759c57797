// The development start: chosen job into the economy, then its kitchen scene.
#include <gtest/gtest.h>

#include "tests/platform/TempDir.h"

#include "foundation/ItemsEconomy.h"
#include "kitchen/GameManager.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "scenes/Boot.h"

namespace {

class Boot : public ::testing::Test {
protected:
    void SetUp() override {
        eng::world().reset();
        eng::Settings::openInMemory();
        eng::files::setDataDir(scratch.path());
        registerAllScenes();
    }
    void TearDown() override { setStartLevel(1, 1); }
    krtest::TempDir scratch;
};

TEST_F(Boot, StartArgumentsChooseLevelAndJob) {
    struct Case { std::vector<const char*> args; bool ok; int level; int job; };
    const Case cases[] = {
        {{"app"}, true, 1, 1},
        {{"app", "--level", "21", "--job", "2"}, true, 21, 2},
        {{"app", "--fps", "--job", "3"}, true, 1, 3},
        {{"app", "--level"}, false, 1, 1},
        {{"app", "--level", "x2"}, false, 1, 1},
        {{"app", "--level", "0"}, false, 1, 1},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv;
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(applyStartArgs(static_cast<int>(argv.size()), argv.data()), c.ok);
        EXPECT_EQ(startLevel(), c.level);
        EXPECT_EQ(startJob(), c.job);
    }
}

TEST_F(Boot, StartSceneOpensTheKitchenOfTheLevel) {
    struct Case { int level; int job; const char* scene; };
    // Levels 1-20 play in kitchen 0, 21-40 in kitchen 2, 81-100 in kitchen 1.
    const Case cases[] = {{1, 1, "GamePlay"}, {21, 2, "GamePlayBakery"}, {81, 1, "GamePlay (TableSecond)"}};
    for (const Case& c : cases) {
        SetUp();
        setStartLevel(c.level, c.job);
        eng::world().loadScene(0);
        eng::world().flushSceneLoad();
        eng::world().runFrames(3);
        ASSERT_NE(ItemsEconomy::instance.get(), nullptr);
        EXPECT_EQ(eng::world().activeSceneName(), c.scene);
        ASSERT_NE(GameManager::instance.get(), nullptr);
        EXPECT_EQ(GameManager::instance->levelNumber, c.level);
        EXPECT_EQ(GameManager::instance->subLevelNumber, c.job - 1);
    }
    // The menu's Play opens the map, whose first view starts level 1, job 1.
    eng::world().loadScene(1);
    eng::world().runFrames(2);
    EXPECT_EQ(eng::world().activeSceneName(), "Main Menu");
    eng::world().tap(eng::world().find("Play"));
    eng::world().advance(2.5);
    eng::world().runFrames(2);
    EXPECT_EQ(eng::world().activeSceneName(), "GamePlay");
    ASSERT_NE(GameManager::instance.get(), nullptr);
    EXPECT_EQ(GameManager::instance->levelNumber, 1);
    EXPECT_EQ(GameManager::instance->subLevelNumber, 0);
}

} // namespace
