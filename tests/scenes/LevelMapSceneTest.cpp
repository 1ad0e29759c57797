// The shipped menu scene and its map: a fresh install's first map view, a won
// job's star when the menu reopens, a world opened by its keys.
#include <gtest/gtest.h>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "frontend/ActiveNewWorld.h"
#include "frontend/LevelManager.h"
#include "frontend/MainMenuUI.h"
#include "frontend/Shop.h"
#include "kitchen/GameManager.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "scenes/Boot.h"
#include "tests/kitchen/LevelFixture.h"
#include "tests/platform/TempDir.h"

namespace {

using GC = GameConstants;
using eng::Settings;
using eng::world;

// Starts the real splash and menu scenes for each test on settings held in memory and a scratch
// data directory. The tests then act through taps and elapsed time, and read the results from the
// map's objects and the stored settings.
class ShippedMap : public ::testing::Test {
protected:
    // The order matters: the settings are opened before the language is written to them, the
    // scenes are registered before one is loaded by number, and the language is stored before the
    // menu scene starts.
    void SetUp() override {
        world().reset();
        Settings::openInMemory();
        eng::files::setDataDir(scratch.path());
        registerAllScenes();
        // A player who has chosen a language: the menu opens on its face, not on the chooser.
        Settings::setInt(GC::isLanguageSelected, 1);
        Settings::setString(GC::isSeletedLanguage, "localizedText_en.json");
        // The splash builds the long-lived services; the menu follows at once.
        world().loadScene(0);
        world().flushSceneLoad();
        world().loadScene(1);
        world().flushSceneLoad();
        world().runFrames(2);
    }
    // Runs before the fixture's members are destroyed, so the world is reset while the scratch
    // directory still exists.
    void TearDown() override { world().reset(); }
    // Looked up on each call and not cached, because playing a job leaves the menu scene and
    // coming back needs the current map.
    static LevelManager* map() { return LevelManager::instance.get(); }
    static eng::Object* find(const std::string& name) { return world().find(name); }
    // A failed assertion here ends this helper only; the calling test goes on with its next line.
    void playOnMenu() {
        ASSERT_TRUE(world().tap(find("Play")));
        world().runFrames(2);
    }
    // Takes the level number as players see it, from 1, while the list counts from 0: level 161 is
    // element 160. Passing 0 would wrap to a huge index.
    static Level* level(int n) { return map()->level[static_cast<size_t>(n - 1)].get(); }
    // Adds up the stars' own active flags, so the count does not depend on whether the map around
    // them is showing.
    static int starsOn(const Level* l) {
        int n = 0;
        for (int i = 0; i < l->starParent->childCount(); ++i) n += l->starParent->child(i)->activeSelf();
        return n;
    }
    krtest::TempDir scratch;
};

TEST_F(ShippedMap, HoldsTheTableOfLevelsInWorldsOfTwenty) {
    ASSERT_NE(map(), nullptr);
    // Checked first because level() indexes the list without a bound. Eight views of twenty levels
    // make 160, and the bonus level is the last one.
    ASSERT_EQ(map()->level.size(), 161u);
    ASSERT_EQ(map()->scrolViews.size(), 8u);
    struct Case { int level; int keys; int view; };
    // Samples the edges of worlds. The view is (level - 1) / 20 in whole numbers and the keys are
    // ten times that: level 20 gives 0 and 0, level 21 gives 1 and 10, level 160 gives 7 and 70.
    const Case cases[] = {{1, 0, 0}, {20, 0, 0}, {21, 10, 1}, {60, 20, 2}, {141, 70, 7}, {160, 70, 7}};
    for (const Case& c : cases) {
        const Level* l = level(c.level);
        EXPECT_EQ(l->requiredKeys, c.keys) << c.level;
        EXPECT_EQ(l->slotKeys, c.keys) << c.level;
        EXPECT_EQ(l->scrolViewNumber, c.view) << c.level;
        EXPECT_EQ(l->gameObject()->parent(), map()->scrolViews[static_cast<size_t>(c.view)].get()) << c.level;
    }
    const Level* bonus = level(161);
    EXPECT_TRUE(bonus->isBonusLevel);
    EXPECT_TRUE(bonus->isTable1);
    EXPECT_EQ(bonus->gameObject()->parent(), map()->bonusLevelDialog.get());
    ASSERT_TRUE(ItemsEconomy::instance->initializeData(161, 1));
    EXPECT_EQ(ItemsEconomy::instance->gpNumber, 0);
}

TEST_F(ShippedMap, AFreshInstallsFirstMapViewStartsLevelOneAndWinningShowsItsStar) {
    EXPECT_TRUE(find("MainMenuScreen")->activeSelf());
    playOnMenu();
    // The first-run energy came first; level 1, job 1 is prepared and Play pressed.
    EXPECT_EQ(Settings::getInt(GC::totalEnergy, 0), 5);
    EXPECT_EQ(Settings::getInt(GC::levelNumber, 0), 1);
    EXPECT_EQ(Settings::getInt(GC::subLevels, 0), 1);
    EXPECT_TRUE(map()->targetScreen->activeInHierarchy());
    // The two advances bracket the change of scene: after 1.9 seconds the menu must still be
    // there, and by 2.1 the kitchen must be open.
    world().advance(1.9);
    EXPECT_EQ(world().activeSceneName(), "Main Menu");
    world().advance(0.2);
    world().runFrames(2);
    ASSERT_EQ(world().activeSceneName(), "GamePlay");
    GameManager* gm = GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->levelNumber, 1);
    // The kitchen counts jobs from 0, whereas the stored subLevels value checked above counts from
    // 1, so both mean the first job.
    EXPECT_EQ(gm->subLevelNumber, 0);

    // The one tutorial customer served: the job is won, Next goes back to the map.
    ASSERT_TRUE(krtest::advanceUntil([&] {
        // The conditions guard one another from left to right: the list is read only once the
        // manager exists, and its first customer only once the list has one.
        auto* cm = gm->customerManager.get();
        return cm && !cm->customerOnTableList.empty() && cm->customerOnTableList[0]->isWaiting;
    }, 30));
    // The dish is made by hand with its id and price, so winning the job does not depend on any
    // cooking station.
    eng::Object* o = eng::newObject("Dish A1");
    auto* dish = o->addComponent<levelfixture::TestDish>();
    dish->idOfProduct = "A1";
    dish->priceOfServingItem = 10;
    gm->clickedOnItemForServing(dish);
    // Declared outside the lambda so that the object found on the last poll is the one tapped. A
    // button that exists but is still hidden does not end the wait.
    eng::Object* next = nullptr;
    ASSERT_TRUE(krtest::advanceUntil([&] {
        next = find("Next");
        return next && next->activeInHierarchy();
    }, 30));
    ASSERT_TRUE(world().tap(next));
    ASSERT_TRUE(krtest::advanceUntil([] { return world().activeSceneName() == "Main Menu"; }, 10));
    world().runFrames(2);
    ASSERT_NE(map(), nullptr);
    EXPECT_TRUE(map()->gameObject()->activeInHierarchy());
    EXPECT_EQ(starsOn(level(1)), 1);
    EXPECT_EQ(level(1)->subLevelNumbers, 2);
    EXPECT_EQ(level(1)->selfImage->sprite, level(1)->completeLevelStone);
    // One won job is enough to open the next level.
    EXPECT_EQ(level(2)->selfImage->sprite, level(2)->unlockLevelStone);
}

TEST_F(ShippedMap, AWorldWithExactlyItsKeysOpensAfterTenStepsAndItsRewardIsPaidOnce) {
    // Set before Play is tapped, unlike in the fresh-install test, where the first map view goes
    // straight on to level 1.
    Settings::setInt(LevelManager::tutorialStartKey, 1);
    // Exactly the 10 keys that level 21, the first of the second world, requires, so the limit
    // itself must be accepted.
    Settings::setInt(GC::keyValue, 10);
    Settings::setInt(GC::totalGems, 0);
    playOnMenu();
    eng::Object* button = find("WorldButton1");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(world().tap(button));
    // Ten steps of half a second end at 5 seconds. The old view must still show at 4.75 and the
    // new one at 5.25.
    world().advance(4.75, 0.25);
    EXPECT_TRUE(map()->scrolViews[0]->activeSelf());
    world().advance(0.5, 0.25);
    EXPECT_FALSE(map()->scrolViews[0]->activeSelf());
    EXPECT_TRUE(map()->scrolViews[1]->activeSelf());
    eng::Object* gift = map()->scrolViews[1]->findChild("NewWorldReward");
    ASSERT_TRUE(world().tap(gift));
    // The second tap must land as well, so the total of 5, and not 10, shows that the reward was
    // not paid again.
    ASSERT_TRUE(world().tap(gift));
    EXPECT_EQ(Settings::getInt(GC::totalGems, 0), 5);

    // One key short: the key message, no bar.
    ASSERT_TRUE(world().tap(find("WorldButton2")));
    EXPECT_TRUE(map()->informationDialogue->activeInHierarchy());
    EXPECT_FALSE(map()->mainMenuUi->loading->activeSelf());
}

TEST_F(ShippedMap, TheMapAndTheShopRefreshTheMenuBarsCounters) {
    Settings::setInt(LevelManager::tutorialStartKey, 1);
    playOnMenu();
    eng::Text* coins = map()->mainMenuUi->textForCoins.get();
    eng::Text* gems = map()->mainMenuUi->textForGems.get();
    ASSERT_NE(coins, nullptr);
    ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(50);
    ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME(7);
    map()->showCoins();
    EXPECT_EQ(coins->text, "50");
    // The setter adds to the total, so 50 and then 25 make 75. Changing the total after the first
    // check means the label's old text cannot satisfy the second one.
    ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(25);
    Shop* shop = map()->shopDialog->getComponent<Shop>();
    ASSERT_NE(shop, nullptr);
    // The shop's refresh is a callable that can be unset, so it is tested before it is called.
    ASSERT_TRUE(shop->refreshCounters);
    shop->refreshCounters();
    EXPECT_EQ(coins->text, "75");
    EXPECT_EQ(gems->text, "7");
}

} // namespace
