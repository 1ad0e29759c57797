// The flow of a level on the hand-driven clock: the clock and the customers
// count, the end checks and the decision, the continue offers and the shop
// detour, the rate dialogue, the combo, the pause, the exit and the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/GameConstants.h"
#include "frontend/Shop.h"
#include "kitchen/Combo.h"
#include "kitchen/UiMAnager.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"
#include "stations/CookingItem.h"
#include "tests/kitchen/LevelFixture.h"
#include "tests/support/Analytics.h"

namespace {

using namespace levelfixture;

// Levels (job 2 of each is played; job 1 is the same):
//  2 clock of 10 s, no target       3 clock of 10 s, 100 coins
//  4 two customers, 10 coins        5 two customers (lists A1, B1), 100 coins, short patience
//  6 six customers, 100 coins, short patience
//  7 clock of 60 s, 100 coins       8 clock of 60 s, 100 coins, no burnt item
//  9 as 4 in the breakfast kitchen
std::string flowTable() {
    const std::string a1 = "{\"Order 1\": \"A1\"}";
    const std::string b1 = "{\"Order 1\": \"B1\"}";
    auto both = [](const std::string& j) { return level(j, j); };
    std::string levels[10];
    levels[1] = both(job(fields(0, 0, 0, 10, 300), customers(a1, 2)));
    levels[2] = both(job(fields(10, 0, 0, 0, 300), customers(a1, 5)));
    levels[3] = both(job(fields(10, 0, 0, 100, 300), customers(a1, 5)));
    levels[4] = both(job(fields(0, 0, 0, 10, 300), customers(a1, 2)));
    // The two lists differ, so a test can tell from the order read which customer's list was sent.
    levels[5] = both(job(fields(0, 0, 0, 100, 3), a1 + ", " + b1));
    levels[6] = both(job(fields(0, 0, 0, 100, 3), customers(a1, 6)));
    levels[7] = both(job(fields(60, 0, 0, 100, 300), customers(a1, 5)));
    levels[8] = both(job(fields(60, 0, 0, 100, 300, 0, "", 1), customers(a1, 5)));
    levels[9] = both(job(fields(0, 0, 0, 10, 300, 3), customers(a1, 2)));
    std::string s = "[[[[{\"Time\": 0}]]";
    for (int i = 1; i < 10; ++i) s += ", " + levels[i];
    return s + "]]";
}

// Replaces the default table with one made for endings and gives the exits an empty menu scene to
// land in. Tests call the dialogue handlers directly or tap the buttons, then read the result from
// the scene, the stored settings and the recorded events.
class LevelFlow : public LevelPlay {
protected:
    void SetUp() override {
        LevelPlay::SetUp();
        ASSERT_TRUE(economy->loadLevelTable(flowTable()));
        // The exits and the menu load that a kitchen holds ready need a scene to load. An empty
        // one at build index 1 is enough, as these tests check only its name.
        eng::world().registerScene(UiMAnager::menuScene, 1, [] { eng::newObject("Menu"); });
        krtest::recordAnalyticsInMemory();
        // The list is static and keeps its entries between tests, while the rate dialogue test
        // expects exactly one address.
        AdsUtility::openedUrls.clear();
    }
    void TearDown() override {
        eng::random::setSource({});
        // Some tests end on a frozen face or dialogue, for example the exit question after the
        // pause. The clock has to run again for whatever comes next.
        eng::world().setTimeScale(1);
    }

    UiMAnager* ui() const { return gm->uiManager.get(); }
    // An object that is active itself but sits under an inactive parent counts as not shown, and
    // so does an empty reference.
    static bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }
    bool offerShown() const { return shown(gm->warningDialogue); }
    // An empty name means that no end face has opened yet. The placeholder keeps a vanished screen
    // from passing for that state.
    std::string face() const { return gm->gameComplete ? gm->gameComplete->shownFace : "(gone)"; }
    static int gems() { return eng::Settings::getInt(GameConstants::totalGems, 0); }
    static int energy() { return eng::Settings::getInt(GameConstants::totalEnergy, 0); }
    static bool sent(const std::string& event) {
        for (auto& e : eng::analytics::recorded())
            if (e.name == event) return true;
        return false;
    }
    // The press is taken up in a frame, so one has to run before the result can be checked.
    static void backKey() {
        eng::world().pressBack();
        eng::world().runFrames(1);
    }
    // Serves two guests, which fits level 4 with its two A1 orders. A failed assertion ends only
    // this helper, not the test that called it, so the caller's next check then fails as well.
    void serveEveryone(int price) {
        for (int served = 0; served < 2; ++served) {
            ASSERT_TRUE(advanceUntil([&] { return seated(0) && seated(0)->isWaiting; }, 30));
            gm->clickedOnItemForServing(dish("A1", price));
            eng::world().advance(0.5);
        }
    }
    static bool armedFlagsClear() {
        for (const std::string& k : {GameConstants::autoOfCustomer, GameConstants::autoOfStoves,
                                     GameConstants::instantOfStoves, GameConstants::doubleCoins})
            if (eng::Settings::getInt(k, 0) != 0) return false;
        return true;
    }
    // Has to be called before play(), as the controller picks the flag up when it starts.
    static void armDoubleCoins() { eng::Settings::setInt(GameConstants::doubleCoins, 1); }
};

// --- the end checks and the decision

TEST_F(LevelFlow, ClockLevelIsDecidedFiveSecondsAfterTheClockShowsZeroAndOnlyOnce) {
    armDoubleCoins();
    play(2, 2);
    ASSERT_TRUE(advanceUntil([&] { return clock()->textOfTask->text == "0"; }, 11));
    EXPECT_TRUE(gm->isTimeOut);
    EXPECT_TRUE(cm->customerOnTableList.empty());
    // The two advances, 4.9 s and then 0.2 s, put the checks on either side of the five-second
    // mark.
    eng::world().advance(4.9);
    EXPECT_FALSE(gm->isGameCompleted);
    eng::world().advance(0.2);
    EXPECT_TRUE(gm->isGameCompleted);
    EXPECT_EQ(face(), "completed");
    EXPECT_FALSE(shown(gm->gamePlayUI));
    EXPECT_TRUE(armedFlagsClear());
    EXPECT_EQ(eng::Settings::getInt(GameConstants::dialogueCounter, 0), 1);
    // The end checks still pending find the level decided.
    eng::world().advance(30);
    EXPECT_EQ(eng::Settings::getInt(GameConstants::dialogueCounter, 0), 1);
    EXPECT_FALSE(offerShown());
}

TEST_F(LevelFlow, CustomersLevelIsDecidedTwoSecondsAfterTheLastCustomerStartsToLeave) {
    play(4, 2);
    // Two dishes at 10 coins make 20, above the level's target of 10, so the decision is a win and
    // no continue offer comes first.
    serveEveryone(10);
    ASSERT_TRUE(advanceUntil([&] { return gm->customersInOut == 2; }, 10));
    // The wait above stops in the frame that counts the second departure, so 1.9 s and then 0.2 s
    // more enclose the two-second delay.
    eng::world().advance(1.9);
    EXPECT_FALSE(gm->isGameCompleted);
    eng::world().advance(0.2);
    EXPECT_TRUE(gm->isGameCompleted);
    EXPECT_TRUE(gm->isSucceeded);
    EXPECT_EQ(face(), "completed");
}

// --- the continue offers

TEST_F(LevelFlow, TimeOfferWithEnoughGemsRestartsTheClockAndTheCustomersAtMostTwice) {
    // Enough for both offers: the price is checked below to be 30 to 39, and two purchases at 39
    // cost 78.
    eng::Settings::setInt(GameConstants::totalGems, 100);
    play(3, 2);
    ASSERT_TRUE(advanceUntil([&] { return offerShown(); }, 20));
    EXPECT_TRUE(face().empty());
    EXPECT_EQ(gm->warningHeading->text, "Out of Time!");
    EXPECT_EQ(gm->warningdialogueText->text, "Want 40 Seconds More?");
    const int price = gm->randomGemNumber;
    EXPECT_GE(price, 30);
    EXPECT_LT(price, 40);
    EXPECT_EQ(gm->priceOfWarningDialogue->text, std::to_string(price));
    EXPECT_EQ(gm->imageOfAlertDialogue->sprite, eng::Sprite("timer"));
    EXPECT_EQ(gm->shopStatus, 0);
    EXPECT_TRUE(sent("more_time_offer_shown"));
    EXPECT_EQ(eng::world().timeScale(), 1.0f);   // the offer leaves the clock alone

    gm->clickOnBuyButtonOfWarningDialogue();
    gm->clickOnBuyButtonOfWarningDialogue();   // a double tap buys once
    EXPECT_EQ(gems(), 100 - price);
    EXPECT_FALSE(offerShown());
    EXPECT_TRUE(shown(gm->gamePlayUI));
    EXPECT_FALSE(gm->isGameCompleted);
    EXPECT_FALSE(gm->isTimeOut);
    EXPECT_EQ(gm->customerCounter, 0);
    EXPECT_EQ(gm->customersInOut, 0);
    EXPECT_EQ(clock()->totalToDecrease, 40);   // the schedule's later sends left the clock at 0
    EXPECT_TRUE(clock()->isTimeRunning);
    EXPECT_EQ(eng::Settings::getInt(GameConstants::wantMoreTimeCounter, 0), 1);
    EXPECT_TRUE(sent("get_more_time_offer_purchased"));
    // The customers start again from the first list on the 3-second schedule.
    eng::world().advance(3.1);
    EXPECT_GE(gm->customerCounter, 1);
    EXPECT_EQ(gm->idsOfOrders, economy->levelDataList.at(0));
    // The bought time is 40 s, and three full seconds have passed: 40 - 3 = 37.
    EXPECT_EQ(clock()->textOfTask->text, "37");

    // Out of time again: the second offer.
    ASSERT_TRUE(advanceUntil([&] { return offerShown(); }, 50));
    EXPECT_EQ(gm->warningDialogueCounter, 2);
    gm->clickOnBuyButtonOfWarningDialogue();
    EXPECT_EQ(eng::Settings::getInt(GameConstants::wantMoreTimeCounter, 0), 2);
    // A third would be one too many: the level fails instead.
    ASSERT_TRUE(advanceUntil([&] { return !face().empty(); }, 50));
    EXPECT_EQ(face(), "failed");
    EXPECT_FALSE(offerShown());
    EXPECT_EQ(gm->warningDialogueCounter, 2);
}

TEST_F(LevelFlow, TooFewGemsSendTheBuyToTheShopAndItsCloseCountsAsAnOffer) {
    // Below the lowest price of 30, so whatever price is drawn, the buy button has to lead to the
    // shop.
    eng::Settings::setInt(GameConstants::totalGems, 20);
    play(3, 2);
    ASSERT_TRUE(advanceUntil([&] { return offerShown(); }, 20));
    EXPECT_EQ(gm->shopStatus, 1);
    EXPECT_TRUE(sent("more_time_offer_shown_nogems"));

    gm->clickOnBuyButtonOfWarningDialogue();
    EXPECT_EQ(gems(), 20);
    EXPECT_FALSE(offerShown());
    EXPECT_TRUE(shown(gm->shopDialogue));
    EXPECT_TRUE(sent("open_shop_levelfail_warning"));
    // The level stays decided while the shop is open, so nothing in the kitchen can decide it
    // again behind the dialogue.
    EXPECT_TRUE(gm->isGameCompleted);

    gm->clickOnCrossButtonOfShop();
    // The second tap must not count another offer: the counter is expected at 2 afterwards, and 3
    // would use up the player's last chance.
    gm->clickOnCrossButtonOfShop();   // tapped again while it closes
    eng::world().advance(0.5);
    EXPECT_TRUE(shown(gm->shopDialogue));
    eng::world().advance(0.2);
    EXPECT_FALSE(shown(gm->shopDialogue));
    EXPECT_TRUE(offerShown());
    EXPECT_EQ(gm->warningDialogueCounter, 2);
    EXPECT_EQ(gm->priceOfWarningDialogue->text, std::to_string(gm->randomGemNumber));

    gm->clickOnBuyButtonOfWarningDialogue();
    ASSERT_TRUE(shown(gm->shopDialogue));
    gm->clickOnCrossButtonOfShop();
    // Two offers have been made by now, so closing the shop this time leads to the failed face
    // instead of a third offer.
    eng::world().advance(0.7);
    EXPECT_FALSE(offerShown());
    EXPECT_EQ(face(), "failed");
    EXPECT_EQ(gems(), 20);
}

TEST_F(LevelFlow, TheKitchensShopIsTheMenusShopAndItsFreeCoinsShowOnTheKitchensBar) {
    play(3, 2);
    gm->openShopDialogue();
    ASSERT_TRUE(shown(gm->shopDialogue));
    Shop* shop = gm->shopDialogue->getComponent<Shop>();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(eng::world().tap(gm->shopDialogue->findChild("CoinsTab")));
    ASSERT_TRUE(shop->freeCoinsButton && shown(shop->freeCoinsButton));
    const int before = eng::Settings::getInt(GameConstants::totalCoins, 0);
    // The video the shop asked for has been watched.
    GameConstants::checkForWatchVideo = Shop::shopCheck;
    // This fixture sets up no ads, so the callback is called by hand. The marker set above names
    // the shop as the one that asked for the video.
    shop->onRewardedVideoCompleted();
    EXPECT_EQ(eng::Settings::getInt(GameConstants::totalCoins, 0), before + Shop::kFreeCoins);
    EXPECT_EQ(gm->textForCoins->text, std::to_string(before + Shop::kFreeCoins));
    EXPECT_FALSE(shown(shop->freeCoinsButton));
}

TEST_F(LevelFlow, NoOnTheOfferFailsTheLevel) {
    play(3, 2);
    ASSERT_TRUE(advanceUntil([&] { return offerShown(); }, 20));
    gm->clickOnNoButtonOdWarningDialogue();
    EXPECT_FALSE(offerShown());
    EXPECT_EQ(face(), "failed");
}

TEST_F(LevelFlow, CustomersOfferRewindsTheCountersAndCountsFourMore) {
    eng::Settings::setInt(GameConstants::totalGems, 100);
    // Nobody is served here. The short patience makes all six customers leave by themselves, which
    // ends the level below its 100 coins.
    play(6, 2);
    ASSERT_TRUE(advanceUntil([&] { return offerShown(); }, 120));
    EXPECT_EQ(gm->warningHeading->text, "Out of Customers!");
    EXPECT_EQ(gm->warningdialogueText->text, "Want 4 Customers More?");
    EXPECT_EQ(gm->imageOfAlertDialogue->sprite, eng::Sprite("customer"));
    EXPECT_TRUE(sent("more_customer_offer_shown"));
    const int departures = gm->customersInOut;

    const std::string countBefore = clock()->textOfTask->text;
    // For six customers the counter goes to 6 - 4 = 2, so the lists of the last four are read
    // again. The departures go back by four as well, so the end check needs four new ones.
    gm->clickOnBuyButtonOfWarningDialogue();
    // The last four lists come again, however many attempts were made before.
    EXPECT_EQ(gm->customerCounter, gm->totalCustomersOfLevel - 4);
    EXPECT_EQ(gm->customersInOut, departures - 4);
    EXPECT_EQ(eng::Settings::getInt(GameConstants::wantMoreCustomersCounter, 0), 1);
    EXPECT_TRUE(sent("get_more_customers_offer_purchased"));

    // The count shows 3, 2, 1, 0 at the next four send attempts, and exactly
    // four customers come.
    std::vector<std::string> shownCounts;
    int arrivals = 0;
    std::vector<uint64_t> visits;   // a new visit with a spot is an arrival (a reset has none)
    // Remembers each customer object's visit number, because the same objects are used for several
    // visits and cannot simply be counted.
    for (auto& c : cm->customer) visits.push_back(c->visit);
    for (int frame = 0; frame < 60 * 40 && !offerShown(); ++frame) {
        eng::world().runFrames(1);
        const std::string& t = clock()->textOfTask->text;
        // Keeps a text only when it differs from the last one, so the list holds the sequence of
        // counts and not one entry per frame. Its first entry is the count from before the
        // purchase.
        if (shownCounts.empty() || shownCounts.back() != t) shownCounts.push_back(t);
        for (size_t i = 0; i < cm->customer.size(); ++i) {
            Customer* c = cm->customer[i].get();
            arrivals += c->visit != visits[i] && c->customerStayPosition;
            visits[i] = c->visit;
        }
    }
    EXPECT_EQ(shownCounts, (std::vector<std::string>{countBefore, "3", "2", "1", "0"}));
    EXPECT_EQ(arrivals, 4);
    // Four more departures decide it again: the second offer.
    EXPECT_TRUE(offerShown());
    EXPECT_EQ(gm->warningDialogueCounter, 2);
}

TEST_F(LevelFlow, CustomersOfferOnTwoCustomersSendsTheFirstListFirst) {
    // The level has fewer customers than the four that an offer adds. The counter therefore goes
    // to 2 - 4 = -2, and the attempts before the first list must not read any list.
    eng::Settings::setInt(GameConstants::totalGems, 100);
    play(5, 2);
    ASSERT_TRUE(advanceUntil([&] { return offerShown(); }, 60));
    ASSERT_LT(gm->customerCounter - 8, 0);   // rewound before the first list
    gm->clickOnBuyButtonOfWarningDialogue();
    eng::LogCapture log;
    std::vector<std::string> orders;   // the list read at each send attempt that sends
    int lastCounter = gm->customerCounter;
    for (int frame = 0; frame < 60 * 30 && orders.size() < 4; ++frame) {
        eng::world().runFrames(1);
        // The counter moves at each send attempt, so an unchanged counter means there is nothing
        // new to read in this frame.
        if (gm->customerCounter == lastCounter) continue;
        lastCounter = gm->customerCounter;
        // Attempts beyond the last customer still raise the counter but send nobody, and
        // idsOfOrders would then repeat an old list.
        if (lastCounter <= gm->totalCustomersOfLevel && !gm->idsOfOrders.empty()) orders.push_back(gm->idsOfOrders[0]);
    }
    ASSERT_FALSE(orders.empty());
    for (auto& id : orders) EXPECT_TRUE(id == "A1" || id == "B1") << id;
    EXPECT_EQ(orders.front(), "A1");
    for (auto& line : log.lines()) EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
}

// --- the rate dialogue

TEST_F(LevelFlow, RateDialogueComesOnTheSixthWinThenEveryFifth) {
    // The counter reaches 5 after five wins, and the sixth asks and sets it back to 1. Wins 7 to
    // 10 bring it to 5 again, so win 11 asks next.
    std::vector<int> asked;
    for (int win = 1; win <= 11; ++win) {
        // No new SetUp() in this loop: the stored counter has to survive from one win to the next.
        play(4, 2);
        gm->levelCompleted();
        if (!shown(gm->rateDialogue)) {
            EXPECT_EQ(face(), "completed") << "win " << win;
            continue;
        }
        asked.push_back(win);
        EXPECT_TRUE(face().empty());
        EXPECT_EQ(eng::world().timeScale(), 0.0f);
        EXPECT_EQ(eng::Settings::getInt(GameConstants::dialogueCounter, 0), 1);
        gm->clickOnNotNow();
        EXPECT_FALSE(shown(gm->rateDialogue));
        EXPECT_EQ(face(), "completed");
        EXPECT_EQ(eng::world().timeScale(), 1.0f);
        EXPECT_TRUE(sent("Not Now Button Pressed from Rate Dialogue_gameplay"));
    }
    EXPECT_EQ(asked, (std::vector<int>{6, 11}));
}

TEST_F(LevelFlow, AnsweringTheRateDialogueEndsThePrompts) {
    struct Case {
        void (*button)(GameManager&);
        const char* event;
        const char* urlStart;
    };
    const Case cases[] = {
        {[](GameManager& g) { g.clickOnLikeButton(); }, "Like Button Pressed from Rate Dialogue_gameplay", "https://"},
        {[](GameManager& g) { g.clickOnDontLikeButton(); }, "Don't Like Button Pressed from Rate Dialogue_gameplay",
         "mailto:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        SetUp();
        // Stands for five earlier wins, so the next one brings up the dialogue.
        eng::Settings::setInt(GameConstants::dialogueCounter, 5);
        play(4, 2);
        gm->levelCompleted();
        ASSERT_TRUE(shown(gm->rateDialogue));
        c.button(*gm);
        EXPECT_EQ(eng::Settings::getInt("callRateDialogue", 0), 1);
        ASSERT_EQ(AdsUtility::openedUrls.size(), 1u);
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // prefix.
        EXPECT_EQ(AdsUtility::openedUrls[0].rfind(c.urlStart, 0), 0u);
        // A mail link takes a plus sign literally, so spaces in its subject or text must not be
        // encoded that way.
        EXPECT_EQ(AdsUtility::openedUrls[0].find('+'), std::string::npos);
        EXPECT_TRUE(sent(c.event));
        EXPECT_EQ(face(), "completed");
        // Answered: a later fifth win goes straight to the screen.
        eng::Settings::setInt(GameConstants::dialogueCounter, 5);
        play(4, 2);
        gm->levelCompleted();
        EXPECT_FALSE(shown(gm->rateDialogue));
        EXPECT_EQ(face(), "completed");
        // The win still counts, from 5 to 6, but the counter no longer goes back to 1 because no
        // dialogue comes.
        EXPECT_EQ(eng::Settings::getInt(GameConstants::dialogueCounter, 0), 6);
    }
}

// --- the target bar and the combo

TEST_F(LevelFlow, TargetBarFillStaysANumberBetweenEmptyAndFull) {
    play(4, 2);
    struct Case { int target; int amount; float fill; };
    // A target of 0 would make the fraction a division by zero: the bar has to show empty for 0
    // and full for 5. With a target of 100, an amount of 150 is capped at full, 25 gives a quarter
    // and -5 stays empty.
    const Case cases[] = {{0, 0, 0.0f}, {0, 5, 1.0f}, {100, 150, 1.0f}, {100, 25, 0.25f}, {100, -5, 0.0f}};
    for (const Case& c : cases) {
        // Starts the bar afresh, so the amounts of earlier cases do not add up.
        bar()->setTargetIconAndText(0, c.target, 0);
        bar()->addToTarget(c.amount);
        eng::world().advance(0.3);
        EXPECT_NEAR(bar()->fillBar->fillAmount, c.fill, 1e-4) << c.target << " " << c.amount;
        EXPECT_EQ(bar()->targetCurrentText->text, std::to_string(c.amount));
    }
}

TEST_F(LevelFlow, ComboWindowGrowsWithTheStreakAndPaysUpToTheStreakLength) {
    play(4, 2);
    Combo* combo = ui()->combo.get();
    ASSERT_EQ(combo->comboCounterImages.size(), 4u);
    // With the highest draw the bonus is predictable, and each step below shows the most that a
    // streak of that length can pay.
    eng::random::setSource([](int lo, int hi) { return hi > lo ? hi - 1 : lo; });   // the highest draw
    const int storedBefore = eng::Settings::getInt(GameConstants::totalCoins, 0);
    struct Step { int counter; float window; int bonusSoFar; };
    // The window grows by 2 s per serve and stops at 13 s with the fourth. The 10-coin serves pay
    // 0, 10, 20, 30 and again 30, so the running sum ends at 90.
    const Step steps[] = {{1, 7, 0}, {2, 9, 10}, {3, 11, 30}, {4, 13, 60}, {4, 13, 90}};
    for (const Step& s : steps) {
        gm->adComboCoins(10);
        EXPECT_EQ(combo->comboCounter, s.counter);
        EXPECT_FLOAT_EQ(combo->timeToIncrease, s.window);
        EXPECT_EQ(gm->getComboCoins(), s.bonusSoFar);
        eng::world().advance(1.0);
    }
    for (auto& img : combo->comboCounterImages) EXPECT_TRUE(img->gameObject()->activeSelf());
    // The bonus goes to the stored total only, never to the level's coins.
    EXPECT_EQ(eng::Settings::getInt(GameConstants::totalCoins, 0), storedBefore + 90);
    EXPECT_EQ(gm->currentCoins, 0);

    // A serve just before the circle empties keeps the streak going.
    eng::world().advance(11.8);
    EXPECT_EQ(combo->comboCounter, 4);
    gm->adComboCoins(10);
    // Half of the renewed 13 s window, so the circle must stand at about 0.5. The 6.6 s that
    // follow bring it to 13.1 s, just past the end of the streak.
    eng::world().advance(6.5);
    EXPECT_NEAR(combo->animateCircle->fillAmount, 0.5f, 0.02f);
    EXPECT_EQ(combo->comboCounter, 4);
    eng::world().advance(6.6);
    EXPECT_EQ(combo->comboCounter, 0);
    EXPECT_FLOAT_EQ(combo->timeToIncrease, combo->comboTimer);
    for (auto& img : combo->comboCounterImages) EXPECT_FALSE(img->gameObject()->activeSelf());
    // A new streak starts from nothing: its first serve pays no bonus.
    const int bonus = gm->getComboCoins();
    gm->adComboCoins(10);
    EXPECT_EQ(gm->getComboCoins(), bonus);
}

TEST_F(LevelFlow, TheLaterKitchensShowTheSecondTableSet) {
    struct Case { int level; const char* scene; bool second; };
    for (const Case c : {Case{4, "GamePlay", false}, Case{9, "GamePlayBakery", true}}) {
        SCOPED_TRACE(c.scene);
        SetUp();
        open(c.level, 2, c.scene);
        // open() only loads the scene; the controller starts in this frame, and the right table
        // set is expected after it.
        eng::world().runFrames(1);
        eng::Object* first = nullptr;
        eng::Object* second = nullptr;
        for (auto& o : eng::world().sceneRoot()->children()) {
            if (o->name == "Counter") first = o.get();
            if (o->name == "Counter 2") second = o.get();
        }
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->activeSelf(), !c.second);
        EXPECT_EQ(second->activeSelf(), c.second);
    }
}

// --- pause, back key and exit

TEST_F(LevelFlow, PauseFreezesClockPatienceAndStovesAndContinueGoesOn) {
    play(7, 2);
    ASSERT_TRUE(advanceUntil([&] { return seated(0) && seated(0)->isWaiting; }, 10));
    CookingItem* raw = nullptr;
    // The loop has no early exit, so with several raw patties on the counter the last one is used.
    for (auto& item : gm->cookingItemManager->cookingItems)
        if (item && item->gameObject()->has<Patty>()) raw = item.get();
    ASSERT_NE(raw, nullptr);
    // The tap makes a copy that does the cooking, while the raw item stays as the supply. The
    // checks below therefore follow the clone.
    eng::world().tap(raw->gameObject());
    ASSERT_TRUE(raw->itemClone);
    auto* cooking = raw->itemClone->getComponent<CookingItem>();
    const std::string clockText = clock()->textOfTask->text;
    const float patience = seated(0)->timeOfCustomer;

    ui()->clickOnPauseButton();
    EXPECT_EQ(eng::world().timeScale(), 0.0f);
    EXPECT_TRUE(shown(ui()->pauseDialogue));
    EXPECT_FALSE(shown(gm->gamePlayUI));
    EXPECT_TRUE(sent("pause_dialog_open"));
    // Longer than the 20 s allowed for cooking further down, so a stove that ignored the pause
    // would have finished by now.
    eng::world().advance(30);
    EXPECT_EQ(clock()->textOfTask->text, clockText);
    EXPECT_FLOAT_EQ(seated(0)->timeOfCustomer, patience);
    EXPECT_FALSE(cooking->isCooked);
    backKey();   // the pause holds the back key
    EXPECT_FALSE(shown(ui()->energyDialogue));

    ui()->clickOnContineuButton(ui()->pauseDialogue.get());
    EXPECT_EQ(eng::world().timeScale(), 1.0f);
    EXPECT_FALSE(shown(ui()->pauseDialogue));
    EXPECT_FALSE(ui()->pauseDialogue->parent()->activeSelf());
    EXPECT_TRUE(shown(gm->gamePlayUI));
    eng::world().advance(1.05);   // the clock goes on a full second later
    EXPECT_EQ(clock()->textOfTask->text, std::to_string(std::stoi(clockText) - 1));
    EXPECT_TRUE(advanceUntil([&] { return cooking->isCooked; }, 20));
    EXPECT_LT(seated(0)->timeOfCustomer, patience);
    backKey();   // and the back key works again
    EXPECT_TRUE(shown(ui()->energyDialogue));
}

TEST_F(LevelFlow, PauseButtonsByTapAndTheKitchenTakesNoTapsBehindTheDialogue) {
    play(7, 2);
    eng::world().advance(1.0);
    CookingItem* raw = nullptr;
    for (auto& item : gm->cookingItemManager->cookingItems)
        if (item && item->gameObject()->has<Patty>()) raw = item.get();
    ASSERT_NE(raw, nullptr);
    // Taps a place on the screen and not a given object, so whatever lies in front there takes the
    // tap. That is what lets the dialogue's backdrop be tested.
    auto tapAt = [](eng::Object* o) {
        eng::Vec3 p = o->position();
        eng::world().tapAt({p.x, p.y});
        eng::world().runFrames(1);
    };
    tapAt(eng::world().find("PauseButton"));
    ASSERT_TRUE(shown(ui()->pauseDialogue));
    tapAt(raw->gameObject());
    EXPECT_FALSE(raw->itemClone);   // the backdrop took it
    tapAt(ui()->pauseDialogue->findChild("ContinueButton"));
    EXPECT_FALSE(shown(ui()->pauseDialogue));
    EXPECT_EQ(eng::world().timeScale(), 1.0f);
    tapAt(raw->gameObject());
    EXPECT_TRUE(raw->itemClone);
}

TEST_F(LevelFlow, BackKeyOpensTheExitAndYesCostsOneEnergyAndReleasesTheMenu) {
    eng::Settings::setInt(GameConstants::totalEnergy, 5);
    armDoubleCoins();
    play(7, 2);
    eng::world().advance(1.0);
    ASSERT_TRUE(ui()->operation1);
    EXPECT_FLOAT_EQ(ui()->operation1->progress(), 0.9f);   // held back until the exit
    EXPECT_FALSE(ui()->operation1->isDone());

    backKey();
    EXPECT_TRUE(shown(ui()->energyDialogue));
    EXPECT_FALSE(shown(ui()->pauseDialogue));
    EXPECT_EQ(eng::world().timeScale(), 0.0f);
    EXPECT_FALSE(shown(gm->gamePlayUI));
    backKey();
    EXPECT_TRUE(ui()->isEscapedPressed);

    // No: back to play.
    ui()->clickOnContineuButton(ui()->energyDialogue.get());
    EXPECT_FALSE(shown(ui()->energyDialogue));
    EXPECT_EQ(eng::world().timeScale(), 1.0f);

    // Pause, Exit, Yes.
    ui()->clickOnPauseButton();
    ui()->clickOnExitButton();
    EXPECT_FALSE(shown(ui()->pauseDialogue));
    EXPECT_TRUE(shown(ui()->energyDialogue));
    EXPECT_EQ(eng::world().timeScale(), 0.0f);
    EXPECT_TRUE(sent("exit_from_pause"));
    ui()->clickOnYesEnergyButton();
    // The second press must not charge again: the energy goes from 5 to 4 and is still 4 once the
    // menu is open.
    ui()->clickOnYesEnergyButton();
    EXPECT_EQ(energy(), 4);
    EXPECT_TRUE(sent("exit_from_energylose"));
    EXPECT_EQ(eng::world().timeScale(), 1.0f);
    EXPECT_TRUE(shown(ui()->loading));
    EXPECT_TRUE(armedFlagsClear());
    // The overlay stays for about three seconds: 2.9 s is still too early, and 3.2 s in total is
    // enough.
    eng::world().advance(2.9);
    EXPECT_NE(eng::world().activeSceneName(), UiMAnager::menuScene);
    eng::world().advance(0.3);
    EXPECT_EQ(eng::world().activeSceneName(), UiMAnager::menuScene);
    EXPECT_EQ(energy(), 4);
}

TEST_F(LevelFlow, BackKeyDoesNothingOnceTheLevelIsDecided) {
    play(3, 2);
    ASSERT_TRUE(advanceUntil([&] { return offerShown(); }, 20));
    backKey();
    // The offer has already decided the level, so the exit question, which freezes the clock and
    // can cost energy, has no place over it.
    EXPECT_FALSE(shown(ui()->energyDialogue));
    EXPECT_EQ(eng::world().timeScale(), 1.0f);
}

TEST_F(LevelFlow, BonusExitAndTheKitchenLeaveButtonLeaveWithoutTheEnergyCost) {
    struct Case { const char* name; bool bonus; };
    // Covers two ways out that skip the energy question: the exit button in the pause of a bonus
    // level, and the controller's own changeScene(). Both must still clear the bought helpers and
    // start the clock.
    for (const Case c : {Case{"bonus pause exit", true}, Case{"changeScene", false}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        eng::Settings::setInt(GameConstants::totalEnergy, 5);
        eng::Settings::setInt(GameConstants::totalGems, 50);
        eng::Settings::setInt(GameConstants::gemsForBunusLevelPlay, 1);   // a later bonus play: gems
        eng::Settings::setInt(GameConstants::bunusLevelCheck, c.bonus ? 1 : 0);
        armDoubleCoins();
        play(7, 2);
        eng::world().advance(1.0);
        if (c.bonus) {
            ui()->clickOnPauseButton();
            ui()->clickOnExitButton();
            EXPECT_FALSE(shown(ui()->energyDialogue));
        } else {
            gm->changeScene(1);
        }
        EXPECT_EQ(eng::world().timeScale(), 1.0f);
        EXPECT_TRUE(shown(ui()->loading));
        EXPECT_TRUE(armedFlagsClear());
        eng::world().advance(3.2);
        EXPECT_EQ(eng::world().activeSceneName(), UiMAnager::menuScene);
        EXPECT_EQ(energy(), 5);
    }
}

TEST_F(LevelFlow, LeavingNeverFreezes) {
    eng::Settings::setInt(GameConstants::totalEnergy, 5);
    play(8, 2);
    eng::world().advance(1.0);
    // A burnt item fails the level 4 s later; the player leaves after 2 s.
    gm->setSideTargetStatus(gm->sideTarget);
    eng::world().advance(2.0);
    ui()->clickOnPauseButton();
    ui()->clickOnExitButton();
    ui()->clickOnYesEnergyButton();
    // Once the player is leaving, a request to stop the clock is refused, and the return value
    // says so. A dialogue that opens late would otherwise freeze the scene change.
    EXPECT_FALSE(ui()->freezeTime());
    // A late dialogue cannot stop the clock either.
    gm->callRateDialogue();
    EXPECT_EQ(eng::world().timeScale(), 1.0f);
    // 2.0 s before the exit and 2.5 s after it make 4.5 s, past the failure due at 4 s. The
    // further 0.7 s bring the exit to 3.2 s, enough to reach the menu.
    eng::world().advance(2.5);   // past the failure's moment
    EXPECT_TRUE(face().empty());
    eng::world().advance(0.7);
    EXPECT_EQ(eng::world().activeSceneName(), UiMAnager::menuScene);
    EXPECT_EQ(energy(), 4);   // the exit's energy only, no failed level's
}

TEST_F(LevelFlow, ALevelEndScreenThatStopsTheClockWhileLeavingCannotHoldTheOverlay) {
    play(7, 2);
    eng::world().advance(1.0);
    gm->changeScene(1);
    eng::world().advance(0.5);
    gm->gameComplete->levelFailed();   // its face stops the clock after its pop
    // Stops the clock directly, without asking freezeTime(), on top of what the failed face does
    // after its pop. The scene change has to go through all the same.
    eng::world().setTimeScale(0);
    eng::world().advance(3.5);
    EXPECT_EQ(eng::world().activeSceneName(), UiMAnager::menuScene);
}

} // namespace
