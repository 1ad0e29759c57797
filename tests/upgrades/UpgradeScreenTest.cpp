// The upgrade screen: the confirmation and the locked notice, the coin check
// and the shop, the per-restaurant counters and their achievement, the
// recommendation markers, the map's questions, the racks, and the guards that
// keep one opening to one purchase.
#include <gtest/gtest.h>

#include <string>

#include "foundation/achievementManager.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "services/CustomAnalytics.h"
#include "tests/support/Analytics.h"
#include "tests/upgrades/UpgradeFixture.h"

namespace {

// Plays the upgrade screen by its own clicks and reads the result from dialogues, settings,
// achievement rows and recorded events. A click on a card opens a dialogue and sets okStatus; OK
// then acts on that status, once for each opening, and the dialogue goes away only as the clock
// advances. Tests that need the moment in between call the clicks themselves, and the others use
// buy(), which also lets the closing finish. Each test starts with twenty levels open and the map
// on level 20, past the tutorial prices and where coins drive the markers.
class UpgradeScreen : public upgradetest::UpgradeScreenTest {
protected:
    void SetUp() override {
        UpgradeScreenTest::SetUp();
        krtest::recordAnalyticsInMemory();
        openMapTo(20);
        map->levelNumber = 20;
        screen->gameObject()->setActive(true);   // the screen is up; its windows stay hidden
    }
    // Matches by name over everything recorded since SetUp, so it tells that an event was sent,
    // not how often or in what order.
    static bool sent(const std::string& name) {
        for (const auto& e : eng::analytics::recorded())
            if (e.name == name) return true;
        return false;
    }
    // Asks for the whole chain of parents, so a dialogue that is active under a hidden parent
    // counts as not shown, and so does an empty reference.
    static bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }
    // Gives the live row, not a copy: a test may write to it, and the next purchase sees the
    // change. A bad index throws instead of reading past the end.
    Achievement& row(size_t i) { return record->data.achievements.at(i); }
    // Refreshes at the map's present level, so a test that changes levelNumber must ask again
    // before it reads a price or a marker.
    UpgradeItems* ready(const std::string& name) { return onLevel(name, map->levelNumber); }
};

// The price is 150 and so are the coins: the check must accept equality and leave 0.
TEST_F(UpgradeScreen, EqualCoinsBuyAndThePurchaseIsCountedAndReported) {
    economy->gpNumber = 2;
    UpgradeItems* c = ready("PlatesUpgrade");
    setCoins(150);
    c->clickOnUpgrade();
    EXPECT_TRUE(sent("PlatesUpgrade_Upgraded"));
    // Status 1 makes OK buy; status 2, in the next test, makes it open the shop.
    EXPECT_EQ(screen->okStatus, 1);
    EXPECT_TRUE(shown(screen->unlockItemDialogue));
    EXPECT_FALSE(screen->dialogueInformationPart->activeSelf());
    EXPECT_TRUE(screen->quatityInformationPart->activeSelf());
    EXPECT_EQ(screen->textQuantityOfDialogue[0]->text, "1");
    EXPECT_EQ(screen->textQuantityOfDialogue[1]->text, "2");
    screen->clickOnOkButton();
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(stored("UNLOCK_PLATE_1"));
    // The key counts kitchens from 1 and gpNumber from 0, so kitchen 2 adds to table3.
    EXPECT_EQ(eng::Settings::getInt("table3UpgradeCounts", 0), 1);   // by the kitchen, not the card's window
    EXPECT_EQ(row(2).status, 2);
    EXPECT_EQ(row(2).bar_filling, 1.0f);
    EXPECT_TRUE(sent("item_updrade"));
    EXPECT_EQ(map->showCoinsCalls, 1);
    eng::world().advance(0.5);
    EXPECT_FALSE(shown(screen->unlockItemDialogue));
    EXPECT_FALSE(screen->quatityInformationPart->activeSelf());
}

// The dialogue names the shortage, not the price: 300 - 270 = 30. OK then leads to the shop, and
// coins, key, counter and achievement must all stay as they were.
TEST_F(UpgradeScreen, ThirtyCoinsShortOpenTheShopAndChangeNothing) {
    UpgradeItems* c = ready("SteakUpgrade");
    setCoins(270);
    c->clickOnUpgrade();
    EXPECT_EQ(screen->okStatus, 2);
    EXPECT_EQ(screen->textOfInformation->text, "30");
    EXPECT_TRUE(screen->dialogueInformationPart->activeSelf());
    EXPECT_TRUE(screen->coinImageForShop->gameObject()->activeSelf());
    screen->clickOnOkButton();
    EXPECT_TRUE(shown(screen->shop));
    EXPECT_TRUE(sent("shop_opened_upgrades"));
    EXPECT_EQ(coins(), 270);
    EXPECT_FALSE(stored("UPGRADED_MEAT_PATTY_1"));
    EXPECT_EQ(eng::Settings::getInt("table1UpgradeCounts", 0), 0);
    EXPECT_EQ(row(2).status, 0);
}

TEST_F(UpgradeScreen, TheTwentyEighthPurchaseOfTheFirstKitchenReachesStageOneAndAFinishedRowStays) {
    economy->gpNumber = 0;
    setCoins(100000);
    // Stored directly to stand one purchase below the threshold of 28.
    eng::Settings::setInt("table1UpgradeCounts", 27);
    buy(ready("SteakStoveUpgrade"));
    EXPECT_EQ(eng::Settings::getInt("table1UpgradeCounts", 0), 28);
    EXPECT_EQ(row(10).status, 1);
    EXPECT_EQ(row(10).stage, 1);
    EXPECT_EQ(row(10).bar_filling, 0.25f);
    EXPECT_EQ(row(10).no_collection, 1);

    // Every threshold reached in one pass: the last row wins; then nothing changes it.
    eng::Settings::setInt("table4UpgradeCounts", 34);
    buy(ready("SteakStoveUpgrade"));
    EXPECT_EQ(row(10).status, 2);
    EXPECT_EQ(row(10).bar_filling, 1.0f);
    // Cleared as if collected. A pass that still handled the finished row would set it again.
    // Another card is bought because two purchases have completed the steak stove.
    row(10).no_collection = 0;
    buy(ready("FishStoveUpgrade"));
    EXPECT_EQ(row(10).no_collection, 0);
}

TEST_F(UpgradeScreen, MarkersFollowTheCoinsFromLevelNineOnOnly) {
    setCoins(120);
    map->levelNumber = 8;
    // Both cards are refreshed first so that they hold their prices, 100 and 300, when the 120
    // coins are compared with them.
    UpgradeItems* steakStove = ready("SteakStoveUpgrade");   // 100: affordable
    UpgradeItems* steak = ready("SteakUpgrade");             // 300: not
    EXPECT_FALSE(markerShown(steakStove));
    steak->marker()->setActive(true);   // as a tutorial left it
    ready("FishStoveUpgrade");
    EXPECT_TRUE(markerShown(steak));

    map->levelNumber = 9;
    // Refreshing one card updates the markers of others. On level 8 it left them alone, even the
    // one set by hand; on level 9 it shows the affordable card's and hides the other.
    ready("FishStoveUpgrade");
    EXPECT_TRUE(markerShown(steakStove));
    EXPECT_FALSE(markerShown(steak));
    // Locked and complete cards never show it.
    EXPECT_FALSE(markerShown(card("JalaibiStoveUpgrade")));
}

// isUnlocked is false until a card's first refresh, so it shows here how far the question went.
// The first card's keys are written directly to make it complete without buying.
TEST_F(UpgradeScreen, TheAllCompleteQuestionStopsAtTheFirstUnfinishedCard) {
    ASSERT_GE(screen->upgradeItems.size(), 3u);
    UpgradeItems* first = screen->upgradeItems[0].get();
    UpgradeItems* second = screen->upgradeItems[1].get();
    UpgradeItems* third = screen->upgradeItems[2].get();
    for (int n = 1; n <= first->row->purchases; ++n) eng::Settings::setInt(first->row->key + std::to_string(n), 1);
    EXPECT_FALSE(screen->checkIsAllItemsUpgraded());
    EXPECT_TRUE(first->isUpgradedComplete);
    EXPECT_TRUE(second->isUnlocked);    // refreshed
    EXPECT_FALSE(third->isUnlocked);    // never reached
}

// The cheapest card in both kitchens asks 100, so 100 coins give yes and 99 give no. No card is
// refreshed by the test itself: the answer is right only if the question does that before it
// compares prices.
TEST_F(UpgradeScreen, TheRecommendationQuestionRefreshesTheCurrentKitchensCardsFirst) {
    economy->gpNumber = 0;
    setCoins(100);
    // Nothing shown yet: no card has started.
    EXPECT_TRUE(screen->isAnyRecomendationAvailabe());
    setCoins(99);
    EXPECT_FALSE(screen->isAnyRecomendationAvailabe());
    // Only the current kitchen's cards count: the breakfast kitchen's cheapest asks 100.
    economy->gpNumber = 3;
    EXPECT_FALSE(screen->isAnyRecomendationAvailabe());
    setCoins(100);
    EXPECT_TRUE(screen->isAnyRecomendationAvailabe());
}

TEST_F(UpgradeScreen, WindowsRacksAndContinue) {
    screen->showUpgradeWindow(1);
    eng::Object* window = screen->upgradeWindows[1].get();
    EXPECT_TRUE(shown(screen->upgradeWindows[1]));
    ASSERT_GE(window->childCount(), 2);
    EXPECT_TRUE(window->child(0)->activeSelf());
    EXPECT_FALSE(window->child(1)->activeSelf());
    // One frame lets the newly shown window's components start before the tap.
    eng::world().runFrames(1);
    eng::Object* next = window->child(0)->findChild("NextRack");
    ASSERT_NE(next, nullptr);
    eng::world().tap(next);
    EXPECT_FALSE(window->child(0)->activeSelf());
    EXPECT_TRUE(window->child(1)->activeSelf());
    EXPECT_TRUE(sent("upgrades_back_forth"));
    // Leaving happens on the second rack, so that opening the window again has something to reset.
    screen->clickOnContineuButton();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(sent("shop_closed_upgrades"));
    // Opened again: the first rack.
    screen->showUpgradeWindow(1);
    EXPECT_TRUE(window->child(0)->activeSelf());
    EXPECT_FALSE(window->child(1)->activeSelf());
    screen->showUpgradeWindow(7);   // no such kitchen: logged, nothing read out of range
}

// --- one opening, one purchase

TEST_F(UpgradeScreen, ADoubleTapOnOkBuysOnce) {
    setCoins(1000);
    UpgradeItems* c = ready("SteakStoveUpgrade");
    c->clickOnUpgrade();
    screen->clickOnOkButton();
    screen->clickOnOkButton();
    EXPECT_EQ(coins(), 900);
    EXPECT_TRUE(stored("UNLOCK_PATTY_STOVE_1"));
    EXPECT_FALSE(stored("UNLOCK_PATTY_STOVE_2"));
    // Closing also answers the opening.
    c->clickOnUpgrade();
    screen->clickOnCrossButtn();
    screen->clickOnOkButton();
    EXPECT_EQ(coins(), 900);
}

// The locked card's click must withdraw the confirmation opened before it. The coins would cover
// the steak stove's 100, so an OK that still remembered it would buy it after the notice closes.
TEST_F(UpgradeScreen, ALockedCardsNoticeNeverBringsBackTheConfirmation) {
    setCoins(10000);
    UpgradeItems* open = ready("SteakStoveUpgrade");
    UpgradeItems* locked = ready("JalaibiStoveUpgrade");
    ASSERT_FALSE(locked->isUnlocked);
    open->clickOnUpgrade();
    locked->clickOnUpgrade();
    EXPECT_EQ(screen->infoDialogueText->text, "Unlock after Level 81");
    EXPECT_TRUE(shown(screen->infoDialogue));
    // With different parents, either dialogue can be shown or hidden through its parent without
    // carrying the other along.
    EXPECT_NE(screen->infoDialogue->parent(), screen->unlockItemDialogue->parent());
    screen->clickOnCrossButtonOfInfo();
    eng::world().advance(0.5);
    EXPECT_FALSE(shown(screen->infoDialogue));
    screen->clickOnOkButton();
    EXPECT_EQ(coins(), 10000);
    EXPECT_FALSE(stored("UNLOCK_JALAIBI_STOVE_1"));
    EXPECT_FALSE(stored("UNLOCK_PATTY_STOVE_1"));
}

// No frame runs after the second showing, so the new price must come from showUpgradeWindow itself
// and not from the cards' start. The price goes from 58 - 8 = 50 on level 3 to 100 on level 4.
TEST_F(UpgradeScreen, AWindowShownAgainAsksTheCurrentLevelsPrice) {
    economy->gpNumber = 0;
    setCoins(58);
    map->levelNumber = 3;
    screen->showUpgradeWindow(0);
    eng::world().runFrames(1);   // the window's cards start
    UpgradeItems* c = card("SteakStoveUpgrade");
    EXPECT_EQ(c->priceOfUpgrade, 50);
    screen->clickOnContineuButton();
    map->levelNumber = 4;
    screen->showUpgradeWindow(0);
    EXPECT_EQ(c->priceOfUpgrade, 100);
}

TEST_F(UpgradeScreen, ADialogueOpenedWhileTheLastOneClosesStaysOpen) {
    setCoins(1000);
    UpgradeItems* c = ready("SteakStoveUpgrade");
    c->clickOnUpgrade();
    screen->clickOnCrossButtn();
    // Halfway through the wait that the other tests allow for closing. The hiding still due from
    // the first dialogue must not hit the second one, which must also still accept its OK.
    eng::world().advance(0.25);
    c->clickOnUpgrade();
    eng::world().advance(0.5);
    EXPECT_TRUE(shown(screen->unlockItemDialogue));
    screen->clickOnOkButton();
    EXPECT_EQ(coins(), 900);
}

TEST_F(UpgradeScreen, ACardWithTooFewPicturesIsLoggedAndNeverReadOutOfRange) {
    // Must exist before the card is built, since both messages are expected before the first
    // refresh.
    eng::LogCapture log;
    eng::Object* o = nullptr;
    UpgradeItems* c = nullptr;
    {
        eng::BuildScope b;
        // The name is that of a real table row, so the card finds its row and lacks only pictures
        // and marker.
        o = eng::newObject("SteakStoveUpgrade");
        o->addComponent<eng::Image>();
        c = o->addComponent<UpgradeItems>();
        c->upgradeImages = {"only"};
        c->upgradeItemsManager = screen;
    }
    EXPECT_FALSE(c->isConfigured());
    EXPECT_TRUE(log.contains("pictures"));
    EXPECT_TRUE(log.contains("marker"));
    // Both keys lead to the third state, whose picture would be index 2 in a list of one. The card
    // still becomes complete and keeps the picture it has.
    eng::Settings::setInt("UNLOCK_PATTY_STOVE_1", 1);
    eng::Settings::setInt("UNLOCK_PATTY_STOVE_2", 1);
    c->updateStatusOfUpgrade();
    EXPECT_TRUE(c->isUpgradedComplete);
    EXPECT_EQ(o->getComponent<eng::Image>()->sprite, eng::Sprite("only"));
}

} // namespace
