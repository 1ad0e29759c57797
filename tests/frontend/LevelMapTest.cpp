// The level map on a small map of its own: four levels in two worlds and a
// bonus level, over the real economy, record and shipped level table.
#include <algorithm>
#include <string>
#include <vector>

#include "foundation/achievementManager.h"
#include "frontend/ActiveNewWorld.h"
#include "frontend/AssetsLoadingScript.h"
#include "frontend/Boosts.h"
#include "frontend/LevelManager.h"
#include "frontend/MainMenuUI.h"
#include "kitchen/Tutorial.h"
#include "platform/Anim.h"
#include "platform/Log.h"
#include "platform/Notifications.h"
#include "platform/RemoteConfig.h"
#include "platform/WebClient.h"
#include "scenes/LevelMap.h"
#include "scenes/SceneKit.h"
#include "scenes/UpgradeScreen.h"
#include "services/RemoteValues.h"
#include "tests/frontend/MenuFixture.h"
#include "upgrades/UpgradeItemsManager.h"

namespace {

using GC = GameConstants;

// The small map that the expected numbers below come from. Levels 1 to 3 belong to the first
// world. Level 4 is the only one in the second world and needs one key, and level 5 is the bonus
// level. The fifth value of a row is its scroll position, so finishing level 4 moves the second
// view's bar to 0.25. Changing a row here changes what several tests expect.
LevelMapTable fourLevels() {
    LevelMapTable t;
    t.worlds = {{0, 0, "First"}, {1, 1, "Second"}};
    t.levels = {{1, 0, 0, 0, 0.0f, false, false},
                {2, 0, 0, 0, 0.5f, false, false},
                {3, 0, 0, 0, 1.0f, false, false},
                {4, 1, 1, 1, 0.25f, false, false},
                {5, 0, 0, 0, 0.0f, true, true}};
    return t;
}

// Holds the menu and its map for one test. The raw pointers are set by build() and point at
// objects of the scene, which the base TearDown resets, so they must not be used after it. Tests
// that run a table of cases call SetUp, build and TearDown themselves for each case, inside the
// pair that gtest runs around the whole test.
class LevelMapTest : public menutest::MenuTest {
protected:
    MainMenuUI* ui = nullptr;
    LevelManager* map = nullptr;
    // Gives the tests the parts that the LevelManager pointer does not lead to, here the worlds
    // and the boosts.
    levelmap::Built built;
    eng::Object* shop = nullptr;
    // Stays null unless build(true) is called, so only those tests may use it.
    UpgradeItemsManager* upgrades = nullptr;

    // Five energy lets an ordinary level tap get past the energy check, and tests about a lack of
    // energy overwrite it. Reminders are cancelled before and after a test so that a count of
    // pending ones starts at zero.
    void SetUp() override {
        MenuTest::SetUp();
        eng::notify::cancelAll();
        store(GC::totalEnergy, 5);
    }
    void TearDown() override {
        eng::notify::cancelAll();
        MenuTest::TearDown();
    }
    // The menu with its map, hidden as at a menu start; `firstRunDone` skips
    // the first-run start of level 1.
    void build(bool withUpgrades = false, bool firstRunDone = true) {
        // Must be stored before the map is first shown. Without the key, that first show starts
        // level 1 by itself and presses Play, which would disturb the tests that tap levels
        // themselves.
        if (firstRunDone) store(LevelManager::tutorialStartKey, 1);
        {
            // The menu, shop, upgrade screen and map are all put together inside one scope, and
            // the first frame runs only after it has closed.
            eng::BuildScope b;
            eng::Object* canvas = eng::newObject("Menu");
            ui = canvas->addComponent<MainMenuUI>();
            shop = kit::node("Shop", kit::dimBackdrop("ShopBackdrop", canvas), {0, 0}, {800, 600}, false);
            // Built before the wiring below, which hands this pointer to the map. Without upgrades
            // the map is wired with null.
            if (withUpgrades) upgrades = buildUpgradeScreen(canvas);
            levelmap::Wiring w;
            w.menu = ui;
            w.upgrades = upgrades;
            w.shop = shop;
            built = levelmap::buildLevelMap(canvas, fourLevels(), w);
            map = built.map;
            levelmap::buildMenuTutorial(canvas);
        }
        eng::world().runFrames(1);
    }
    // The map shown and refreshed, as the menu's Play does.
    void openMap() {
        ui->levelSelectionScreen->setActive(true);
        map->playAnimationsOfLevel();
        eng::world().runFrames(1);
    }
    // Progress written with store() or won() reaches the level buttons only through this call, so
    // a test changes the settings first and refreshes afterwards.
    void refresh() {
        map->playAnimationsOfLevel();
        eng::world().runFrames(1);
    }
    // Level numbers start at 1 and the list at 0, so button(4) reads level[3]. The index is not
    // checked, so n must be from 1 to 5.
    Level* button(int n) const { return map->level[static_cast<size_t>(n - 1)].get(); }
    // An empty reference counts as not shown, and so does an object that is active itself but
    // stands under a hidden parent.
    static bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }
    bool targetShown() const { return shown(map->targetScreen); }
    bool infoShown() const { return shown(map->informationDialogue); }
    std::string infoText() const { return map->informationDialogueText->text; }
    // A failed assertion in here leaves only this helper, not the test that called it. The frame
    // after the tap lets its effects settle before anything is checked.
    void tap(Level* l) {
        ASSERT_TRUE(eng::world().tap(l->gameObject()));
        eng::world().runFrames(1);
    }
    // Counts the stars by their own active flag, whether or not the parent that holds them is
    // visible. Each flag adds 0 or 1.
    static int starsOn(const Level* l) {
        int n = 0;
        for (int i = 0; i < l->starParent->childCount(); ++i) n += l->starParent->child(i)->activeSelf();
        return n;
    }
    static bool enabled(const Level* l) { return l->gameObject()->getComponent<eng::Button>()->interactable; }
    static std::string reachedKey(int n) { return GC::key(GC::levelNumber, n); }
    static std::string jobsWonKey(int n) { return GC::key(GC::key(GC::levelNumber, GC::subLevels), n); }
    // The level end's record of job `jobs` of level n won.
    static void won(int n, int jobs) {
        store(reachedKey(n + 1), 1);
        store(jobsWonKey(n), jobs);
    }
};

// --- looks, stars and the next job

TEST_F(LevelMapTest, LockedCurrentAndFinishedLooks) {
    build();
    openMap();
    // A fresh map: level 1 is reached (stored at every refresh) and current.
    EXPECT_EQ(stored(reachedKey(1)), 1);
    Level* one = button(1);
    Level* two = button(2);
    EXPECT_EQ(one->selfImage->sprite, one->unlockLevelStone);
    EXPECT_TRUE(enabled(one));
    EXPECT_TRUE(shown(one->whiteCircle));
    EXPECT_TRUE(shown(one->proPic));
    EXPECT_EQ(one->text->outlineColor, Level::currentOutline);
    EXPECT_EQ(starsOn(one), 0);
    EXPECT_EQ(two->selfImage->sprite, two->lockImage);
    EXPECT_FALSE(enabled(two));
    EXPECT_FALSE(shown(two->starParent));
    EXPECT_EQ(two->text->text, "2");

    // One job out of three is enough for level 1 to take the finished look and for level 2 to
    // become the current level. The looks change only at the refresh that follows.
    won(1, 1);
    refresh();
    EXPECT_EQ(one->selfImage->sprite, one->completeLevelStone);
    EXPECT_EQ(one->text->outlineColor, Level::finishedOutline);
    EXPECT_FALSE(shown(one->whiteCircle));
    EXPECT_FALSE(shown(one->proPic));
    EXPECT_EQ(two->selfImage->sprite, two->unlockLevelStone);
    EXPECT_TRUE(enabled(two));
    // The scroll bar of the view rests at the last reachable level.
    EXPECT_FLOAT_EQ(map->scrollValueBar[0]->value, two->valueOfScroll);
}

TEST_F(LevelMapTest, StarsAndNextJobForOneToThreeJobsWon) {
    // The next job is one more than the jobs won. With three won it becomes 4, past the last job,
    // and a tap then leads to the no-job dialogue that the next test covers.
    struct Case { int jobsWon; int stars; int nextJob; };
    const Case cases[] = {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}};
    for (const Case& c : cases) {
        SetUp();
        build();
        won(1, c.jobsWon);
        openMap();
        EXPECT_EQ(starsOn(button(1)), c.stars) << c.jobsWon;
        EXPECT_EQ(button(1)->subLevelNumbers, c.nextJob) << c.jobsWon;
        TearDown();
    }
}

TEST_F(LevelMapTest, AllThreeJobsDoneOpensTheNoJobDialogueAndStoresNothing) {
    build();
    won(1, 3);
    openMap();
    // A value that no level of this map has. If the tap stored its level after all, the 77 would
    // be replaced by 1.
    store(GC::levelNumber, 77);
    tap(button(1));
    EXPECT_TRUE(shown(map->noJobAvaiableDialogue));
    EXPECT_FALSE(targetShown());
    EXPECT_EQ(stored(GC::levelNumber), 77);
    map->clickOnOkbuttonOfFindJob();
    EXPECT_FALSE(shown(map->noJobAvaiableDialogue));
}

TEST_F(LevelMapTest, AChosenJobIsLoadedStoredAndShownOnTheTargetScreen) {
    build();
    won(1, 1);   // level 1: job 2 next
    openMap();
    tap(button(1));
    ASSERT_TRUE(targetShown());
    EXPECT_EQ(economy->levelNumber, 1);
    // The economy counts jobs from 0 while the stored setting and the screen count from 1, so job
    // 2 is 1 here, 2 in the settings and "1 - 2" in the text.
    EXPECT_EQ(economy->subLevelNumber, 1);
    EXPECT_EQ(stored(GC::levelNumber), 1);
    EXPECT_EQ(stored(GC::subLevels), 2);
    // The default of -1 tells a stored 0 from a key that was never written, so this checks that an
    // ordinary level really clears the bonus mark.
    EXPECT_EQ(stored(GC::bunusLevelCheck, -1), 0);
    EXPECT_EQ(map->textForLevelNumber->text, "1 - 2");
    // With one job won the counter is half full, the first star has the won sprite at index 1 and
    // the second still has the one at index 0.
    EXPECT_FLOAT_EQ(map->fillerOfLevelCounter->fillAmount, 0.5f);
    EXPECT_EQ(map->levelCounterStars[0]->sprite, map->levelCounterStarSprite[1]);
    EXPECT_EQ(map->levelCounterStars[1]->sprite, map->levelCounterStarSprite[0]);
    // Only the job that carries the key shows the key marker.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(map->keysOnLevelTarget[i]->activeSelf(), i == economy->keyNumber) << i;
    // Half a second is enough for the screen's opening animation to end, and it comes to rest at a
    // scale of 0.8, not 1.
    eng::world().advance(0.5);
    EXPECT_FLOAT_EQ(map->targetScreen->localScale().x, 0.8f);

    // The cross hides the screen and its targets; the next level tap shows them again.
    map->clickOnCrossButtonOfDialogue(map->targetScreen.get());
    EXPECT_FALSE(targetShown());
    // The cross switches off the content as well as the screen, so showing the screen again has to
    // switch both back on.
    EXPECT_FALSE(map->targetContent->activeSelf());
    tap(button(1));
    EXPECT_TRUE(targetShown());
    EXPECT_TRUE(map->targetContent->activeSelf());
}

TEST_F(LevelMapTest, ASecondMapDestroysItselfAndTheFirstStaysTheInstance) {
    build();
    openMap();
    eng::Object* copy = nullptr;
    {
        eng::BuildScope b;
        copy = eng::newObject("SecondMap");
        // The map from build() already holds the instance, so this second manager has to give way
        // without replacing it.
        copy->addComponent<LevelManager>();
    }
    EXPECT_TRUE(copy->isDestroyed());   // at its wake-up, before the frame frees it
    eng::world().runFrames(1);
    EXPECT_EQ(LevelManager::instance.get(), map);
    // The instance reads empty once its scene object is gone.
    eng::world().destroy(map->gameObject());
    eng::world().runFrames(1);
    EXPECT_EQ(LevelManager::instance.get(), nullptr);
}

// --- keys

TEST_F(LevelMapTest, AWonKeyIsAddedOnceAtTheNextRefreshWithItsFlight) {
    build();
    won(1, 3);
    store(GC::key(GC::keyGot, 1), 1);   // the key job was the last won
    openMap();
    // The mark that this level's key has been counted, with the level number at the end of its
    // name. Because of it the two refreshes further down leave the total at 1.
    const std::string added = "GotKeyOfLevelisAdded of1";
    EXPECT_EQ(stored(added), 1);
    EXPECT_EQ(stored(GC::keyValue), 1);
    EXPECT_EQ(map->newEateryText[0]->text, "1");   // the counter the key flies to
    eng::Object* key = button(1)->keyObject.get();
    EXPECT_FALSE(key->activeSelf());
    // The key stays hidden for about a second after the refresh before it sets off, so it is
    // checked once right away and again at 1.1 seconds.
    eng::world().advance(1.1);
    EXPECT_TRUE(key->activeSelf());   // flying to the key counter
    // Long enough for the flight to finish. The key is hidden again but left at its end position,
    // which shows that it travelled the whole way.
    eng::world().advance(5.0);
    EXPECT_FALSE(key->activeSelf());
    EXPECT_EQ(key->position(), button(1)->keyMovePosition[1]->position());
    refresh();
    refresh();
    EXPECT_EQ(stored(GC::keyValue), 1);
    // The world needing one key now shows it on its counter.
    EXPECT_EQ(button(4)->keyStatus->text, "1/1");
}

TEST_F(LevelMapTest, AMissingKeyTotalOpensAOneKeyLevelAndAStoredZeroDoesNot) {
    build();
    // With levels 1 to 3 won, level 4 is reached, so the key count alone decides whether it is
    // open.
    for (int n = 1; n <= 3; ++n) won(n, 1);
    openMap();
    ASSERT_FALSE(eng::Settings::hasKey(GC::keyValue));
    EXPECT_TRUE(button(4)->isOpen);
    // The refresh showed the first world, where the last finished level is. Level 4 has its button
    // in the second view, which must be visible before the button can be tapped.
    map->activeScrolView(1);
    eng::world().runFrames(1);
    tap(button(4));
    EXPECT_TRUE(targetShown());
    map->hideTargetScreen();

    // Now the key exists and holds 0, and that counts as no keys. A total that was never stored
    // let the same level open just above, so reading the setting with a default of 0 would change
    // the behaviour.
    store(GC::keyValue, 0);
    refresh();
    EXPECT_FALSE(button(4)->isOpen);
    // The refresh chose the view of the last finished level again, so the second view has to be
    // brought back before the tap.
    map->activeScrolView(1);
    tap(button(4));
    EXPECT_FALSE(targetShown());
    ASSERT_TRUE(infoShown());
    // Five parts with nothing between: the language files carry the spaces.
    EXPECT_EQ(infoText(), "You need1keys to play0Play the previous levels");
}

// --- the target sentence

TEST_F(LevelMapTest, TargetSentenceTable) {
    struct Case { int coins, dishes, thumbs, time, side; int icon; const char* sentence; bool clock; };
    // The first target above 0 wins, in the order coins, dishes, thumbs: 40 coins, 5 dishes and 2
    // thumbs give the coin sentence and icon 0. A time above 0 adds the seconds and the clock,
    // while 0 or -5 ends the sentence with a full stop. Side targets 1 to 3 add their own sentence
    // and 0 adds none. With no target at all the icon is -1 and only the full stop is left.
    const Case cases[] = {
        {40, 5, 2, 60, 0, 0, "Earn 40 coins in 60 seconds, ", true},
        {0, 5, 2, 0, 0, 1, "Serve 5 dishes.", false},
        {0, 0, 3, 0, 1, 2, "Get 3 thumbs up.No Item should BURN!", false},
        {0, 6, 0, 90, 2, 1, "Serve 6 dishes in 90 seconds, Don't DISPOSE any item!", true},
        {12, 0, 0, -5, 3, 0, "Earn 12 coins.No Customer should get ANGRY!", false},
        {0, 0, 0, 0, 0, -1, ".", false},
    };
    for (const Case& c : cases) {
        const auto s = LevelManager::targetSentence(c.coins, c.dishes, c.thumbs, c.time, c.side);
        EXPECT_EQ(s.icon, c.icon) << c.sentence;
        // The sentence comes in two parts because the screen can keep an earlier target while it
        // renews the time part, as the next test shows. Here they are compared joined together.
        EXPECT_EQ(s.target + s.time, c.sentence);
        EXPECT_EQ(s.clock, c.clock) << c.sentence;
    }
}

TEST_F(LevelMapTest, TheScreenShowsTheSentenceIconClockAndSideTarget) {
    build();
    openMap();
    // Loads a real job first and then overwrites the fields the screen reads. In the other order
    // the load would replace the values set here.
    economy->initializeData(2, 1);
    economy->targetCoins = 0;
    economy->targetDishes = 4;
    economy->targetTime = 0;
    economy->sideTarget = 2;
    map->showTargetScreen();
    EXPECT_EQ(map->notificationText->text, "Serve 4 dishes.Don't DISPOSE any item!");
    // The icon index is the kind of target, 1 for dishes, while the side picture further down is
    // indexed by the side target's own number, 2.
    EXPECT_EQ(map->targetImage->sprite, map->targetedIcons[1]);
    EXPECT_EQ(map->targetText->text, "4");
    EXPECT_FALSE(map->timer->gameObject()->activeSelf());
    EXPECT_TRUE(map->sideTarget->gameObject()->activeSelf());
    EXPECT_EQ(map->sideTarget->sprite, map->sideTargetImages[2]);
    // No target above 0: the earlier target stays, the time part follows the job.
    economy->targetDishes = 0;
    // The dish target of 4 is now 0, yet the text still says 4 dishes. Only the part after it
    // changes, from the full stop and side sentence to the 30 seconds.
    economy->targetTime = 30;
    economy->sideTarget = 0;
    map->showTargetScreen();
    EXPECT_EQ(map->notificationText->text, "Serve 4 dishes in 30 seconds, ");
    EXPECT_TRUE(map->timer->gameObject()->activeSelf());
    EXPECT_FALSE(map->sideTarget->gameObject()->activeSelf());
}

// --- energy

TEST_F(LevelMapTest, NoEnergyGivesTheMessageAndOneReminderClearedByALaterChoice) {
    build();
    openMap();
    store(GC::totalEnergy, 0);
    tap(button(1));
    EXPECT_FALSE(targetShown());
    ASSERT_TRUE(infoShown());
    EXPECT_EQ(infoText(), "You don't have enough energy to play this level, Buy some energy");
    // A second refused tap must not schedule a second reminder. The stored flag checked below is
    // what remembers that one has been set.
    tap(button(1));
    const auto pending = eng::notify::pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].title, "Grillora");
    EXPECT_EQ(pending[0].message, "You Energy is Refilled, Challenge Yourself for Next Levels.");
    EXPECT_EQ(pending[0].smallIcon, eng::notify::messageIcon);
    EXPECT_FLOAT_EQ(pending[0].g, 0.6f);
    // The reminder is due 3,600,000 milliseconds, one hour, after the tap. The comparison can be
    // exact because the fixture holds the wall clock still.
    EXPECT_EQ(pending[0].dueMillis, eng::clock::nowMillis() + 3'600'000);
    EXPECT_EQ(stored(LevelManager::notificationForEnergyKey), 1);

    store(GC::totalEnergy, 2);
    tap(button(1));
    EXPECT_TRUE(targetShown());
    // A choice made with enough energy clears the flag but does not cancel the reminder already
    // scheduled. That is why running out again below gives two pending reminders instead of one.
    EXPECT_EQ(stored(LevelManager::notificationForEnergyKey), 0);
    // Out of energy again: a new reminder.
    map->hideTargetScreen();
    store(GC::totalEnergy, 0);
    tap(button(1));
    EXPECT_EQ(eng::notify::pending().size(), 2u);
}

TEST_F(LevelMapTest, AReplayReopensTheTargetScreenOnlyWithEnergy) {
    build();
    openMap();
    economy->initializeData(1, 2);
    // Asks the map to open the target screen at its next refresh. The request is kept while there
    // is no energy, so a later refresh can still honour it, and it is cleared once the screen has
    // opened.
    store(GC::shouldTargetScreenOn, 1);
    store(GC::totalEnergy, 0);
    refresh();
    EXPECT_FALSE(targetShown());
    EXPECT_EQ(stored(GC::shouldTargetScreenOn), 1);
    store(GC::totalEnergy, 1);
    refresh();
    EXPECT_TRUE(targetShown());
    EXPECT_EQ(map->textForLevelNumber->text, "1 - 2");
    EXPECT_EQ(stored(GC::shouldTargetScreenOn), 0);
}

// --- Play and the first-run start

TEST_F(LevelMapTest, PlayEntersTheLevelsKitchenTwoSecondsLater) {
    build();
    openMap();
    tap(button(1));
    map->clickOnPlayButtonOfTargetScreen();
    // The two steps close in on the delay: nothing has been loaded after 1.9 seconds, and the
    // kitchen is active after 2.1.
    eng::world().advance(1.9);
    EXPECT_EQ(eng::world().activeSceneName(), "");
    eng::world().advance(0.2);
    EXPECT_EQ(eng::world().activeSceneName(), "GamePlay");
}

TEST_F(LevelMapTest, AnUnknownKitchenLeavesTheMapUpWithoutTheLoadingScreen) {
    build();
    openMap();
    tap(button(1));
    // A kitchen number the map has no scene for. Waiting past the two seconds then shows that Play
    // neither entered a scene nor left the loading screen up.
    economy->gpNumber = 7;
    map->clickOnPlayButtonOfTargetScreen();
    eng::world().advance(2.2);
    EXPECT_EQ(eng::world().activeSceneName(), "");
    EXPECT_FALSE(ui->loading->activeSelf());
}

TEST_F(LevelMapTest, FirstRunStartsLevelOneJobOneAndPressesPlay) {
    // Level 82 is stored and also loaded, so the values of level 1 checked below can only come
    // from the first-run start itself.
    store(GC::levelNumber, 82);
    build(false, false);
    ASSERT_TRUE(economy->initializeData(82, 1));   // what a menu might have loaded before
    openMap();
    EXPECT_TRUE(eng::Settings::hasKey(LevelManager::tutorialStartKey));
    EXPECT_EQ(economy->levelNumber, 1);
    EXPECT_EQ(economy->subLevelNumber, 0);
    EXPECT_EQ(stored(GC::levelNumber), 1);
    EXPECT_EQ(stored(GC::subLevels), 1);
    EXPECT_TRUE(targetShown());
    eng::world().advance(2.1);
    EXPECT_EQ(eng::world().activeSceneName(), "GamePlay");
}

TEST_F(LevelMapTest, FirstRunWithoutEnergyShowsTheMessageAndEntersNoKitchen) {
    store(GC::totalEnergy, 0);
    build(false, false);
    ASSERT_TRUE(economy->initializeData(82, 1));
    openMap();
    // The key is spent although the start was refused for lack of energy. Getting energy back
    // later therefore does not bring the first-run start back.
    EXPECT_TRUE(eng::Settings::hasKey(LevelManager::tutorialStartKey));
    EXPECT_FALSE(targetShown());
    EXPECT_TRUE(infoShown());
    eng::world().advance(3);
    EXPECT_EQ(eng::world().activeSceneName(), "");
    // Once only: a later map start does nothing of it.
    store(GC::totalEnergy, 5);
    map->PlatDefaultLevelClick();
    EXPECT_FALSE(targetShown());
}

TEST_F(LevelMapTest, TheDelayedFirstRunStartWaitsOneSecond) {
    build(false, true);
    openMap();
    // Removed only after the map has opened. Removed any earlier, the map's own first show would
    // have done the first-run start, and the delayed one under test would have nothing left to do.
    eng::Settings::deleteKey(LevelManager::tutorialStartKey);
    eng::Object* o = eng::newObject("FirstTime");
    auto* first = o->addComponent<PlayDefaultLevelfortheFirstTime>();
    // The component is created bare, so the map and economy it works on are set by hand before the
    // call.
    first->LM = map;
    first->IE = economy;
    first->PlatDefaultLevelClick();
    eng::world().advance(0.9);
    EXPECT_FALSE(targetShown());
    eng::world().advance(0.2);
    EXPECT_TRUE(targetShown());
    EXPECT_EQ(stored(GC::levelNumber), 1);
    eng::world().advance(2.1);
    EXPECT_EQ(eng::world().activeSceneName(), "GamePlay");
}

// --- the bonus level

TEST_F(LevelMapTest, BonusDialogueOpensAtLevelFortyOneAndItsPlayButtonFollowsTheGemsFlag) {
    build();
    openMap();
    map->BonusLevelClicked();
    EXPECT_TRUE(shown(map->unlockBonusLevelDialog));
    EXPECT_FALSE(shown(map->bonusLevelDialog));
    map->clickOnCrossButtonOfDialogue(map->unlockBonusLevelDialog.get());

    // This map has no level 41. The bonus dialogue depends on the stored key alone, so storing it
    // is enough to open the gate.
    store(reachedKey(41), 1);
    map->BonusLevelClicked();
    ASSERT_TRUE(shown(map->bonusLevelDialog));
    Level* bonus = button(5);
    EXPECT_FALSE(enabled(bonus));
    // The dialogue's button opens the bonus level, once per map visit.
    eng::Object* open = map->bonusLevelDialog->findChild("OpenBonus");
    ASSERT_TRUE(eng::world().tap(open));
    eng::world().runFrames(1);
    EXPECT_EQ(stored(reachedKey(5)), 1);
    EXPECT_TRUE(map->isPressed);
    EXPECT_TRUE(enabled(bonus));

    // A bonus level opens the objective screen instead of the target screen and stores a bonus
    // mark of 1, where an ordinary level stores 0.
    tap(bonus);
    EXPECT_FALSE(shown(map->bonusLevelDialog));
    ASSERT_TRUE(shown(map->ObjectiveScreen));
    EXPECT_EQ(stored(GC::bunusLevelCheck), 1);
    // Reads the sprite afresh on each call, since the same button changes from the energy look to
    // the gems look during the test.
    auto playLook = [&] { return map->playButton_ObjectiveScreen->getComponent<eng::Image>()->sprite; };
    EXPECT_EQ(playLook(), map->playButtonEnergy);
    EXPECT_EQ(map->ObjectiveScreen->child(1)->getComponent<eng::Image>()->sprite, map->bonusLevel1);

    // After the first bonus play every play costs gems: the shop at 4 gems or fewer.
    store(GC::gemsForBunusLevelPlay, 1);
    map->clickOnCrossButtonOfDialogue(map->ObjectiveScreen.get());
    map->BonusLevelClicked();
    tap(bonus);
    EXPECT_EQ(playLook(), map->playButtonGems);
    store(GC::totalGems, 4);
    map->clickOnPlayButtonOfTargetScreen();
    EXPECT_TRUE(shown(eng::Ref<eng::Object>(shop)));
    EXPECT_FALSE(shown(map->ObjectiveScreen));
    // Waits past the two-second delay to show that the refused play did not schedule a kitchen
    // behind the shop.
    eng::world().advance(2.5);
    EXPECT_EQ(eng::world().activeSceneName(), "");

    // Five gems are exactly enough. The bonus button is still enabled from the first opening, so
    // it can be tapped without pressing the dialogue's button again.
    store(GC::totalGems, 5);
    map->BonusLevelClicked();
    tap(bonus);
    map->clickOnPlayButtonOfTargetScreen();
    eng::world().advance(2.1);
    EXPECT_EQ(eng::world().activeSceneName(), "GamePlay");
}

// --- the boost-use achievements

TEST_F(LevelMapTest, BoostUseCountsMoveTheirAchievementsOnlyOnTheExactThresholds) {
    struct Case { int uses; int status, stage; float bar; };
    // Stages are reached at exactly 3, 8, 15 and 25 uses, each worth a quarter of the bar. The
    // last one keeps stage 3 and sets status 2, which means finished. At 4 or 26 uses nothing
    // moves, because the count is compared for equality: a count that has already gone past a
    // threshold does not catch up.
    const Case cases[] = {{3, 1, 1, 0.25f}, {8, 1, 2, 0.5f}, {15, 1, 3, 0.75f}, {25, 2, 3, 1.0f},
                          {4, 0, 0, 0.0f},  {26, 0, 0, 0.0f}};
    const std::string counters[] = {GC::noBurnBoostCounter, GC::instantCookingBoostCounter,
                                    GC::doubleCoinsBoostCounter, GC::noAngryBoostCounter};
    const int rows[] = {7, 6, 8, 9};
    for (const Case& c : cases) {
        SetUp();
        // The rows are cleared and saved before the map opens, since opening it is what moves
        // them.
        for (int r : rows) record->data.achievements[static_cast<size_t>(r)] = Achievement{};
        record->saveData();
        for (const auto& k : counters) store(k, c.uses);
        store(GC::totalEarnedCoins, 1234);
        build();
        openMap();
        for (int r : rows) {
            const Achievement& a = record->data.achievements[static_cast<size_t>(r)];
            EXPECT_EQ(a.status, c.status) << c.uses << " row " << r;
            EXPECT_EQ(a.stage, c.stage) << c.uses << " row " << r;
            EXPECT_FLOAT_EQ(a.bar_filling, c.bar) << c.uses << " row " << r;
            EXPECT_EQ(a.no_collection, c.status > 0 ? 1 : 0) << c.uses << " row " << r;   // its reward waits
        }
        EXPECT_EQ(record->data.statistics.coins_earned, 1234);
        TearDown();
    }
    // A finished achievement stays as it is.
    SetUp();
    record->data.achievements[7].status = 2;
    record->data.achievements[7].stage = 3;
    // Three uses would normally set stage 1 and status 1. The finished status keeps the row from
    // being set back.
    store(GC::noBurnBoostCounter, 3);
    build();
    openMap();
    EXPECT_EQ(record->data.achievements[7].stage, 3);
    EXPECT_EQ(record->data.achievements[7].status, 2);
}

// --- the upgrade hint and button

TEST_F(LevelMapTest, TheMapsStartAsksForRemoteConfigurationOnceARun) {
    build();
    // A run in which nothing asked yet (the menu's start asked in this one).
    eng::remote::reset();
    RemoteValues::resetForTests();
    std::vector<std::string> lines;
    // The sink writes into a local list, so it must be removed before the test ends or later log
    // lines would go to a list that no longer exists.
    eng::log::setSink([&](eng::LogLevel, const std::string& m) { lines.push_back(m); });
    openMap();
    EXPECT_TRUE(RemoteValues::Instance().is_initialized);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "RemoteConfig::Fetching data..."), 1);
    eng::world().runFrames(1);
    EXPECT_EQ(eng::remote::serverFetches(), 1);

    // Later shows of the map fetch nothing more.
    ui->levelSelectionScreen->setActive(false);
    openMap();
    eng::world().runFrames(1);
    EXPECT_EQ(eng::remote::serverFetches(), 1);
    eng::log::setSink(nullptr);
    eng::remote::reset();
    RemoteValues::resetForTests();
}

TEST_F(LevelMapTest, UpgradeHintOnLevelsAboveTwoWithTheHandOnlyUpToEight) {
    struct Case { int level; bool button; bool hand; bool arrow; };
    // The button shows from level 3 up and the hand from 3 to 8. Of these cases only level 8 sets
    // the arrow moving, although level 3 has the hand too.
    const Case cases[] = {{2, false, false, false}, {3, true, true, false}, {8, true, true, true},
                          {9, true, false, false}};
    for (const Case& c : cases) {
        SetUp();
        build(true);
        openMap();
        ASSERT_TRUE(economy->initializeData(c.level, 1));
        // Switched off beforehand, so that finding it enabled later can only be the work of
        // showTargetScreen.
        upgrades->arrows[0]->getComponent<eng::Animator>()->enabled = false;
        // Taken before the first show, because the Play button moves aside to make room for the
        // upgrade button. Level 2 has to bring it back to exactly this place.
        const eng::Vec3 home = map->playButton->position();
        map->showTargetScreen();
        EXPECT_EQ(map->upgradeButton->activeSelf(), c.button) << c.level;
        EXPECT_EQ(Tutorial::instance->hand->activeSelf(), c.hand) << c.level;
        // The stored mark is kept for each level separately and is set only where the hand was
        // shown, so level 9 has the button but no mark.
        EXPECT_EQ(stored(GC::key(LevelManager::levelUpgradeClickedKey, c.level)), c.hand ? 1 : 0) << c.level;
        EXPECT_EQ(upgrades->arrows[0]->getComponent<eng::Animator>()->enabled, c.arrow) << c.level;
        EXPECT_EQ(map->playButton->position() == map->placeOfPlayButton->position(), c.button) << c.level;
        // Level 2 after the hint on 3: the Play button is back and the upgrade button gone.
        if (c.button) {
            ASSERT_TRUE(economy->initializeData(2, 1));
            map->showTargetScreen();
            EXPECT_FALSE(map->upgradeButton->activeSelf()) << c.level;
            EXPECT_EQ(map->playButton->position(), home) << c.level;
        }
        TearDown();
    }
}

TEST_F(LevelMapTest, TheHintMarkAnimatesOnlyWithARecommendation) {
    build(true);
    openMap();
    // Level 10 shows the button without the hand. What is left to decide is the mark on it, which
    // follows the coins: none with 0 coins, an animated one with 100,000.
    ASSERT_TRUE(economy->initializeData(10, 1));
    store(GC::totalCoins, 0);
    map->showTargetScreen();
    eng::Object* mark = map->upgradeButton->child(0);
    EXPECT_FALSE(mark->activeSelf());
    store(GC::totalCoins, 100000);
    map->showTargetScreen();
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_TRUE(mark->getComponent<eng::Animation>()->isPlaying());
}

TEST_F(LevelMapTest, TheUpgradeButtonOpensTheKitchensWindowOrKeepsTheTargetScreen) {
    build(true);
    openMap();
    ASSERT_TRUE(economy->initializeData(3, 1));
    map->showTargetScreen();
    ASSERT_TRUE(eng::world().tap(map->upgradeButton.get()));
    EXPECT_EQ(stored(GC::upgradeClickedToturial), 1);
    EXPECT_FALSE(targetShown());
    EXPECT_TRUE(upgrades->upgradeWindows[0]->activeInHierarchy());
    EXPECT_FALSE(Tutorial::instance->hand->activeSelf());

    upgrades->upgradeWindows[0]->parent()->setActive(false);
    map->showTargetScreen();
    // No upgrade window opens for this kitchen number, so the press must leave the target screen
    // up instead of closing it with nothing in its place.
    economy->gpNumber = 4;
    map->clickOnUpgradeButton();
    EXPECT_TRUE(targetShown());
}

// --- worlds

TEST_F(LevelMapTest, AWorldWithExactlyItsKeysOpensAfterTenHalfSecondSteps) {
    build();
    openMap();
    // The buttons are numbered from 0, so WorldButton1 belongs to the second world, which needs
    // one key.
    eng::Object* second = map->gameObject()->findChild("WorldButtons")->findChild("WorldButton1");
    ASSERT_TRUE(eng::world().tap(second));
    EXPECT_TRUE(infoShown());
    EXPECT_EQ(infoText(), "You need1openWorld0Play the previous levels");
    EXPECT_FALSE(ui->loading->activeSelf());
    map->clickOnCrossButtonOfDialogue(map->informationDialogue.get());

    store(GC::keyValue, 1);
    ASSERT_TRUE(eng::world().tap(second));
    EXPECT_TRUE(ui->loading->activeSelf());
    // The first of the ten steps is taken at once, so the bar starts at 0.1. Nine more steps in
    // 4.5 seconds fill it, and the views change half a second later, at 5.0.
    EXPECT_FLOAT_EQ(ui->fillLoadingImage->fillAmount, 0.1f);
    // Frames of 0.25 seconds add up without rounding, so the checks fall exactly on the
    // half-second steps.
    eng::world().advance(4.5, 0.25);
    EXPECT_TRUE(map->scrolViews[0]->activeSelf());
    EXPECT_FALSE(map->scrolViews[1]->activeSelf());
    // The bar is filled by adding tenths, which are not exact in floating point, so the full value
    // is compared with a tolerance.
    EXPECT_NEAR(ui->fillLoadingImage->fillAmount, 1.0f, 1e-6);
    eng::world().advance(0.5, 0.25);
    EXPECT_FALSE(map->scrolViews[0]->activeSelf());
    EXPECT_TRUE(map->scrolViews[1]->activeSelf());
    EXPECT_FALSE(ui->loading->activeSelf());
    EXPECT_FLOAT_EQ(ui->fillLoadingImage->fillAmount, 0.0f);
}

TEST_F(LevelMapTest, TheNewWorldRewardPaysFiveGemsOnce) {
    build();
    openMap();
    store(GC::totalGems, 3);
    built.worlds->unlockWorld();
    // The second call must pay nothing: 3 gems become 8, not 13.
    built.worlds->unlockWorld();
    EXPECT_EQ(gems(), 8);
    EXPECT_EQ(stored(GC::unlockNewWorld), 1);
}

TEST_F(LevelMapTest, TheLastFinishedLevelChoosesTheViewAndItsNextWorldButtonShows) {
    build();
    store(GC::keyValue, 1);
    for (int n = 1; n <= 4; ++n) won(n, 1);
    openMap();
    EXPECT_FALSE(map->scrolViews[0]->activeSelf());
    EXPECT_TRUE(map->scrolViews[1]->activeSelf());
    EXPECT_EQ(map->worldNumber, 1);
    EXPECT_FLOAT_EQ(map->scrollValueBar[1]->value, 0.25f);
    // A finished bonus level leaves the views alone.
    won(5, 1);
    refresh();
    EXPECT_TRUE(map->scrolViews[1]->activeSelf());
    map->updateKeys();
    EXPECT_EQ(map->newEateryText[0]->text, "1");
}

TEST_F(LevelMapTest, ComingUpPagePopsOpenAndClosesToHidden) {
    build();
    openMap();
    eng::Object* button = map->gameObject()->findChild("MapBar")->findChild("ComingUpButton");
    auto* page = button->getComponent<ComingUpThings>();
    page->tapOnOpenPage();
    EXPECT_TRUE(page->pageToOpen->activeInHierarchy());
    eng::world().advance(0.5);
    EXPECT_FLOAT_EQ(page->pageToOpen->localScale().x, 1.0f);
    page->clickOnCrossButtonOfPage();
    // The page stays active while it shrinks and is hidden only when the animation has ended, so
    // it is still there at 0.3 seconds and gone at 0.5.
    eng::world().advance(0.3);
    EXPECT_TRUE(page->pageToOpen->activeSelf());
    eng::world().advance(0.2);
    EXPECT_FALSE(page->pageToOpen->activeInHierarchy());
    EXPECT_FLOAT_EQ(page->pageToOpen->localScale().x, 0.3f);
}

// --- what waits on the map: boosts, downloads

TEST_F(LevelMapTest, TheBoostsStandUnderTheTargetScreenAndStartAtItsFirstShow) {
    store(GC::key(GC::levelNumber, 10), 1);
    store(GC::noBurnBoostFirstUse, 1);
    store(GC::autoOfStoves, 1);   // armed and never played: lost
    build();
    openMap();
    Boosts* noBurn = built.boosts->boosts[0].get();
    // The boosts sit two levels below the target screen, which is hidden until a level is chosen.
    // Their start therefore waits for the first tap, and the armed boost is still stored after the
    // map has opened.
    EXPECT_EQ(noBurn->gameObject()->parent()->parent(), map->targetScreen.get());
    EXPECT_EQ(stored(GC::autoOfStoves), 1);
    tap(button(1));
    EXPECT_EQ(stored(GC::autoOfStoves), 0);
    EXPECT_TRUE(noBurn->unlocked);
    // Short of gems, the boost's dialogue leads to the map's shop.
    store(GC::totalGems, 0);
    ASSERT_TRUE(eng::world().tap(noBurn->gameObject()));
    built.boosts->clickOnOkButton();
    EXPECT_TRUE(shop->activeInHierarchy());
}

TEST_F(LevelMapTest, ALevelOfARestaurantFromItsServerOpensTheDownloadFirst) {
    // Keeps the test off the network, so the download window opens but nothing is fetched.
    eng::net::forceReachability(false);
    AssetsLoadingScript::Config config;
    config.versionUrl = "https://cdn.invalid/manifest.bundle";
    config.backupVersionUrl = "https://backup.invalid/manifest.bundle";
    // These lists go together by index. Level 1 plays in GamePlay, which is at index 1, so the
    // download must pick 1 rather than the first entry.
    config.assetBundleNames = {"restaurant3", "restaurant1"};
    config.urls = {"https://cdn.invalid/restaurant3.bundle", "https://cdn.invalid/restaurant1.bundle"};
    config.backupUrl = config.urls;
    config.sceneNamesToAsseign = {"GamePlayBakery", "GamePlay"};
    build();
    AssetsLoadingScript* dl = AssetsLoadingScript::create(config);
    ASSERT_NE(dl, nullptr);
    int opened = 0;
    // The hook is static and refers to a local counter, so it has to be cleared before the test
    // ends.
    AssetsLoadingScript::showTargetScreen = [&] { ++opened; };
    openMap();
    tap(button(1));
    EXPECT_EQ(dl->counter, 1);
    EXPECT_TRUE(dl->DLC_canvas->activeSelf());
    EXPECT_FALSE(targetShown());
    // The chosen level is stored before the download is finished, so the choice is not lost while
    // the player waits.
    EXPECT_EQ(stored(GC::levelNumber), 1);
    // Once in, the level goes straight to its target screen.
    dl->DLC_canvas->setActive(false);
    dl->isDownloaded[1] = true;
    tap(button(1));
    EXPECT_TRUE(targetShown());
    AssetsLoadingScript::showTargetScreen = nullptr;
    // Gives the reachability check back its normal behaviour, since the forced value would
    // otherwise stay in force for later tests.
    eng::net::forceReachability(std::nullopt);
    eng::world().destroy(dl->gameObject());
    eng::world().runFrames(1);
}

} // namespace
