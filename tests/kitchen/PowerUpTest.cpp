// The in-level power-ups on the hand-driven clock: the armed power-ups on the
// bar, their end with every way out of a level, the auto-serve button's free
// use, lock and gems, auto-serve of a plate that waited for its customer, and
// the cupcake.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/GameConstants.h"
#include "kitchen/CupCakes.h"
#include "kitchen/PowerUp.h"
#include "kitchen/UiMAnager.h"
#include "platform/Analytics.h"
#include "serving/Bun.h"
#include "serving/PattyPlate.h"
#include "serving/PlateManager.h"
#include "services/CustomAnalytics.h"
#include "stations/CookingItem.h"
#include "tests/kitchen/LevelFixture.h"
#include "tests/support/Analytics.h"

namespace {

using namespace levelfixture;
using eng::analytics::Event;

// Levels (both jobs alike):
//  1 two customers (A1), 10 coins         2 clock of 10 s, 100 coins
//  3 clock of 60 s, no burnt item          4 two customers (A1), patience 30
//  18 three customers: two hot dogs (B1), then a burger (A1)
// Levels 5 to 17 are copies of 1.
std::string powerUpTable() {
    // An order is a JSON object from a dish slot to a product id. The tests compare a customer's
    // orderID with these same ids, "A1" for the burger and "B1" for the hot dog.
    const std::string a1 = "{\"Order 1\": \"A1\"}";
    const std::string b1 = "{\"Order 1\": \"B1\"}";
    // Wraps one job as both jobs of a level, so a test can play job 2 as the "next level" under
    // the same conditions as job 1.
    auto both = [](const std::string& j) { return level(j, j); };
    std::string levels[19];
    levels[1] = both(job(fields(0, 0, 0, 10, 300), customers(a1, 2)));
    levels[2] = both(job(fields(10, 0, 0, 100, 300), customers(a1, 5)));
    // The trailing 1 is the side target: the burnt-item report, setSideTargetStatus(1), must match
    // it for the side-target case to fail this level.
    levels[3] = both(job(fields(60, 0, 0, 100, 300, 0, "", 1), customers(a1, 5)));
    levels[4] = both(job(fields(0, 0, 0, 10, 30), customers(a1, 2)));
    // The fillers exist so that levels 17 and 18 can be played, the two sides of the auto-serve
    // button's lock.
    for (int i = 5; i < 18; ++i) levels[i] = levels[1];
    levels[18] = both(job(fields(0, 0, 0, 10, 300), b1 + ", " + b1 + ", " + a1));
    // A dummy entry takes index 0, so that level n sits at index n. The text opens four brackets
    // and closes two; the two left open hold the level list and are closed by the return.
    std::string s = "[[[[{\"Time\": 0}]]";
    for (int i = 1; i < 19; ++i) s += ", " + levels[i];
    return s + "]]";
}

// The order here is a contract: Case::armed, events, counters and states in the bar test are all
// indexed by it, so a reordering must be made in every one of them. The list is built on the first
// call, not at program start, and so does not depend on when the GameConstants strings are
// initialised.
const std::vector<std::string>& armedFlags() {
    static const std::vector<std::string> flags = {GameConstants::autoOfCustomer, GameConstants::autoOfStoves,
                                                   GameConstants::instantOfStoves, GameConstants::doubleCoins};
    return flags;
}

// Plays levels of the table above and reads the power-up objects through gm. Tests that loop over
// cases call SetUp() themselves to get a new game per case, so whatever is added to SetUp() must
// bear being run several times in one test.
class PowerUps : public LevelPlay {
protected:
    // The base goes first because it provides the economy that takes the table. The one-object
    // menu scene gives leaving a level somewhere to arrive. Case loops expect counts of exactly 1
    // in each round, so settings and recorded analytics have to start afresh here.
    void SetUp() override {
        LevelPlay::SetUp();
        ASSERT_TRUE(economy->loadLevelTable(powerUpTable()));
        eng::world().registerScene(UiMAnager::menuScene, 1, [] { eng::newObject("Menu"); });
        krtest::recordAnalyticsInMemory();
    }
    // The buy dialogue sets the time scale to 0 on the shared world. A test that stops at a failed
    // assertion with the dialogue open would otherwise hand a standing clock to the next test.
    void TearDown() override { eng::world().setTimeScale(1); }

    // These accessors follow gm at each call instead of caching, so they stay right after a second
    // play() within one test. Pointers a test keeps for itself do not have that benefit.
    PowerUp* bar() const { return gm->powerUps.get(); }
    AutoServeCustomerBoost* boost() const { return bar()->autoServe.get(); }
    CupCakes* cupCake() const { return gm->cupCakes.get(); }
    UiMAnager* ui() const { return gm->uiManager.get(); }
    // Null counts as not shown, and so does an active object under an inactive parent. It
    // therefore cannot tell whether a dialogue's backdrop is gone; tests ask
    // parent()->activeSelf() for that.
    static bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }
    static bool shown(eng::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static int gems() { return eng::Settings::getInt(GameConstants::totalGems, 0); }
    static int cupCakes() { return eng::Settings::getInt(GameConstants::totalCupCakes, 0); }
    static float timeScale() { return eng::world().timeScale(); }
    // Compares whole events, so the name, the parameter and its value must match: a spending of 0
    // gems is not counted among those of 20.
    static int count(const Event& e) {
        int n = 0;
        for (auto& r : eng::analytics::recorded()) n += r == e;
        return n;
    }
    // Matches an event of this name recorded without a parameter.
    static int count(const std::string& name) { return count(Event{name, "", {}}); }
    // A flag that was never written reads as 0 and counts as clear, so a test must arm the flags
    // first for this to prove anything.
    static bool armedFlagsClear() {
        for (const auto& k : armedFlags())
            if (eng::Settings::getInt(k, 0) != 0) return false;
        return true;
    }
    // Writes the same setting that using the free offer writes. The tests call it before play(),
    // since isFreeForUse describes the level that is being started.
    static void spendFreeUse() { eng::Settings::setInt(GameConstants::autoServeBoostFirstUse, 1); }
    // Goes through the world's tap like a player's finger, whereas calls such as
    // boost()->clickOnOkButton() reach the handler directly, even when its button is hidden.
    void tapButton() { eng::world().tap(boost()->gameObject()); }
    // Requires the button to be visible before tapping, so a test cannot pass by pressing
    // something the player could not see. A failed ASSERT leaves this helper only; the calling
    // test runs on.
    void tapInDialogue(const char* name) {
        eng::Object* b = boost()->buyDialogue->findChild(name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->activeInHierarchy()) << name;
        eng::world().tap(b);
    }
    void closeBuyDialogue() { eng::world().tap(boost()->buyDialogue->findChild("CloseButton")); }
    // Auto-serve has to reach both sides, the plates and the customers. One plate without the flag
    // makes this false; of the customers, the first in the manager's list stands for the rest.
    bool servingSwitched() const {
        for (auto& p : gm->plateManager->pattyPlates)
            if (!p->isAutoServeOn) return false;
        return cm->customer[0]->isAutoServeOn;
    }
    // The level-end object can vanish with its scene, so its absence gets a text of its own that
    // equals none of the expected faces.
    std::string face() const { return gm->gameComplete ? gm->gameComplete->shownFace : "(gone)"; }
};

// --- the bar

TEST_F(PowerUps, ArmedPowerUpsTakeTheBarsSlotsInOrderAndCountTheirUse) {
    // The numbers in armed index armedFlags(). slotOf runs parallel to armed, not to the four
    // power-ups.
    struct Case {
        const char* name;
        std::vector<int> armed;
        size_t slots;
        std::vector<size_t> slotOf;   // by armed power-up
    };
    const char* const events[4] = {"HappyPowerUpActive", "NoBurnPowerUpActive", "QuickCookPowerUpActive",
                                   "2XCoinsPowerUpActive"};
    const char* const counters[4] = {"noAngryBoostCounter", "noBurnBoostCounter", "instantCookingBoostCounter",
                                     "doubleCoinsBoostCounter"};
    // In the last case four power-ups meet two slots: the first two take slots 0 and 1, and the
    // other two find none free and land on slot 0, hence {0, 1, 0, 0}.
    const Case cases[] = {
        {"none", {}, 4, {}},
        {"happy customers and double coins", {0, 3}, 4, {0, 1}},
        {"more power-ups than slots", {0, 1, 2, 3}, 2, {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Order matters: the flags are set before the level opens, and the slots are cut after the
        // bar exists but before the first frame, when the bar hands them out.
        for (int n : c.armed) eng::Settings::setInt(armedFlags()[static_cast<size_t>(n)], 1);
        open(1, 1);
        bar()->positions.resize(c.slots);
        bar()->positionStatus.assign(c.slots, false);
        eng::world().runFrames(1);   // the level starts
        eng::world().advance(1.1);   // the icons have flown

        // Listed in the order of armedFlags(), so that states[n] answers for flag n.
        const bool states[4] = {bar()->isHappyCustomers, bar()->isBurntSave, bar()->isInstantCooking,
                                bar()->isDoubleCoins};
        for (int n = 0; n < 4; ++n) {
            SCOPED_TRACE(n);
            // The position within armed is needed, not n. With {0, 3} armed, double coins is n = 3
            // but stands at position 1, so its slot is slotOf[1] = 1.
            const auto at = std::find(c.armed.begin(), c.armed.end(), n);
            const bool armed = at != c.armed.end();
            EXPECT_EQ(states[n], armed);
            EXPECT_EQ(count(events[n]), armed ? 1 : 0);
            EXPECT_EQ(eng::Settings::getInt(counters[n], 0), armed ? 1 : 0);
            eng::Object* icon = bar()->powerUpImages[static_cast<size_t>(n)].get();
            EXPECT_EQ(icon->activeSelf(), armed);
            if (armed) {
                const size_t slot = c.slotOf[static_cast<size_t>(at - c.armed.begin())];
                EXPECT_EQ(icon->position(), bar()->positions[slot]->position());
            }
        }
        // Counts slots, not icons. With four armed and two slots it is 2, while boosts_used in the
        // next check is still 4: a power-up without a slot of its own works and is counted all the
        // same.
        const size_t taken = static_cast<size_t>(std::count(bar()->positionStatus.begin(), bar()->positionStatus.end(), true));
        EXPECT_EQ(taken, std::min(c.armed.size(), c.slots));
        EXPECT_EQ(achievementManager::instance->data.statistics.boosts_used, static_cast<int>(c.armed.size()));
        // The bar's own states are not enough; double coins must have reached the game manager and
        // happy customers the customers themselves.
        EXPECT_EQ(gm->doubleCoinsOn, states[3]);
        EXPECT_EQ(cm->customer[0]->isAutoOn, states[0]);
    }
}

TEST_F(PowerUps, EveryWayALevelEndsOrIsLeftDisarmsThePowerUpsAndEndsAutoServe) {
    // Each way out has its own path through the code, and all must meet the same checks after the
    // switch. A new way of ending a level belongs in this list.
    enum class Way { Won, Failed, SideTarget, BonusEnd, EnergyExit, BonusPauseExit };
    struct Case { const char* name; Way way; int level; bool bonus; };
    const Case cases[] = {
        {"won", Way::Won, 1, false},
        {"failed", Way::Failed, 2, false},
        {"side-target failure", Way::SideTarget, 3, false},
        {"bonus end", Way::BonusEnd, 1, true},
        {"energy exit", Way::EnergyExit, 1, false},
        {"bonus pause exit", Way::BonusPauseExit, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        eng::Settings::setInt(GameConstants::totalEnergy, 5);
        eng::Settings::setInt(GameConstants::bunusLevelCheck, c.bonus ? 1 : 0);
        for (const auto& k : armedFlags()) eng::Settings::setInt(k, 1);
        // Set to 1 beforehand so that the 0 read at the end proves a write; the default of -1
        // there tells a missing key from a cleared one.
        eng::Settings::setInt(GameConstants::autoServeCustomers, 1);
        play(c.level, 2);
        ASSERT_TRUE(bar()->isDoubleCoins);
        // Started directly because the button is still locked on these low levels.
        boost()->boostItem();
        ASSERT_TRUE(boost()->isActive);
        ASSERT_TRUE(shown(boost()->Particles));

        switch (c.way) {
        // Two customers make up the level. The second round waits until whoever is at index 0 is
        // waiting, so the first customer, once served, is not served again.
        case Way::Won:
            for (int served = 0; served < 2; ++served) {
                ASSERT_TRUE(advanceUntil([&] { return seated(0) && seated(0)->isWaiting; }, 30));
                gm->clickedOnItemForServing(dish("A1", 10));
                eng::world().advance(0.5);
            }
            ASSERT_TRUE(advanceUntil([&] { return face() == "completed"; }, 30));
            break;
        // Nobody is served, so the 10 s clock runs out far below the 100 coins. The warning
        // dialogue comes first, and declining it shows the failed face without any further time.
        case Way::Failed:
            ASSERT_TRUE(advanceUntil([&] { return shown(gm->warningDialogue); }, 20));
            gm->clickOnNoButtonOdWarningDialogue();
            EXPECT_EQ(face(), "failed");
            break;
        // Level 3 forbids burnt items, so report 1 matches. The failed face follows with a delay,
        // which the 4.2 s cover.
        case Way::SideTarget:
            eng::world().advance(1);
            gm->setSideTargetStatus(1);
            eng::world().advance(4.2);
            EXPECT_EQ(face(), "failed");
            break;
        // Called directly; the face changes within the call, so no time is advanced before the
        // check.
        case Way::BonusEnd:
            eng::world().advance(1);
            gm->bunusLevelOver();
            EXPECT_EQ(face(), "bonusOver");
            break;
        // In an ordinary level Exit first asks about the energy, and the Yes takes one: 5 becomes
        // 4.
        case Way::EnergyExit:
            ui()->clickOnPauseButton();
            ui()->clickOnExitButton();
            ui()->clickOnYesEnergyButton();
            EXPECT_EQ(eng::Settings::getInt(GameConstants::totalEnergy, 0), 4);
            break;
        // In a bonus level Exit asks nothing and goes straight to the loading screen. The checks
        // below run at that moment, before the menu has loaded.
        case Way::BonusPauseExit:
            ui()->clickOnPauseButton();
            ui()->clickOnExitButton();
            EXPECT_TRUE(shown(ui()->loading));
            break;
        }
        EXPECT_TRUE(armedFlagsClear());
        EXPECT_FALSE(boost()->isActive);
        // Asks activeSelf() because shown() would also be false if merely a parent were hidden,
        // with the particles still switched on.
        EXPECT_FALSE(boost()->Particles->activeSelf());
        EXPECT_EQ(eng::Settings::getInt(GameConstants::autoServeCustomers, -1), 0);
        EXPECT_TRUE(std::none_of(bar()->positionStatus.begin(), bar()->positionStatus.end(), [](bool b) { return b; }));
    }
}

// --- the auto-serve button

TEST_F(PowerUps, LockedButtonShowsItsNoticeWhilePlayGoesOn) {
    // With the free use spent and 30 gems against a price of 20, the lock alone can keep the
    // purchase from being offered.
    spendFreeUse();
    eng::Settings::setInt(GameConstants::totalGems, 30);
    play(17, 1);
    ASSERT_FALSE(boost()->isUnlocked);
    tapButton();
    EXPECT_TRUE(shown(boost()->infoDialogue));
    EXPECT_EQ(boost()->infoText->text, "Unlocks at Level 18");
    EXPECT_FALSE(shown(boost()->buyDialogue));
    // Unlike the buy dialogue, which sets the scale to 0, the notice leaves the clock running.
    EXPECT_EQ(timeScale(), 1.0f);
    eng::world().tap(boost()->infoDialogue->findChild("CloseButton"));
    EXPECT_FALSE(shown(boost()->infoDialogue));
    EXPECT_FALSE(boost()->infoDialogue->parent()->activeSelf());   // nor its backdrop
    EXPECT_EQ(gems(), 30);
    EXPECT_FALSE(boost()->isActive);
}

TEST_F(PowerUps, TheFreeUseComesOncePerPlayerAndTheNextLevelAsksGems) {
    // Five gems would not pay the price of 20, so auto-serve can start here only through the free
    // use.
    eng::Settings::setInt(GameConstants::totalGems, 5);
    play(18, 1);
    ASSERT_TRUE(boost()->isUnlocked);
    ASSERT_TRUE(boost()->isFreeForUse);
    tapButton();
    EXPECT_TRUE(shown(boost()->buyDialogue));
    EXPECT_EQ(boost()->priceText->text, "0");
    EXPECT_TRUE(shown(boost()->priceText.get()));
    EXPECT_FALSE(shown(boost()->buyBoostButton));
    EXPECT_FALSE(shown(boost()->buyGemsButton));
    EXPECT_EQ(timeScale(), 0.0f);
    // Recorded on opening the offer, before FreeButton is tapped, with the price shown at that
    // time, 0.
    EXPECT_EQ(count(Event{"spend_virtual_currency", "gems", int64_t{0}}), 1);

    tapInDialogue("FreeButton");
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(boost()->buyDialogue->parent()->activeSelf());
    EXPECT_TRUE(boost()->isActive);
    EXPECT_TRUE(servingSwitched());
    EXPECT_EQ(gems(), 5);
    EXPECT_TRUE(shown(boost()->Particles));
    // The button's two children swap while auto-serve runs: the first is shown and the second
    // hidden.
    EXPECT_TRUE(boost()->gameObject()->child(0)->activeSelf());
    EXPECT_FALSE(boost()->gameObject()->child(1)->activeSelf());
    EXPECT_EQ(count("auto_customer_boost_purchased"), 1);
    // The flag is written by using the offer, not by opening it; the next test relies on that
    // difference.
    EXPECT_EQ(eng::Settings::getInt(GameConstants::autoServeBoostFirstUse, 0), 1);

    // The next level: the price in gems.
    eng::Settings::setInt(GameConstants::totalGems, 30);
    // Job 2 of the same level counts as the next level: the flag is read anew at its start and the
    // price of 20 applies. With 30 gems the buy button appears instead of the free one.
    play(18, 2);
    EXPECT_FALSE(boost()->isFreeForUse);
    EXPECT_EQ(boost()->priceOfPowerUp, 20);
    tapButton();
    EXPECT_EQ(boost()->priceText->text, "20");
    EXPECT_TRUE(shown(boost()->buyBoostButton));
    EXPECT_FALSE(shown(boost()->freeUseButton));
}

TEST_F(PowerUps, ClosingTheFreeOfferKeepsTheFreeUseForTheNextLevel) {
    // The free use is left unspent, so the dialogue opened here is the free offer.
    play(18, 1);
    tapButton();
    closeBuyDialogue();
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(boost()->buyDialogue->parent()->activeSelf());
    EXPECT_FALSE(boost()->isActive);
    EXPECT_EQ(eng::Settings::getInt(GameConstants::autoServeBoostFirstUse, 0), 0);
    play(18, 2);
    EXPECT_TRUE(boost()->isFreeForUse);
}

TEST_F(PowerUps, TooFewGemsShowWhatIsMissingAndTheConfirmOpensTheShopTakingNothing) {
    spendFreeUse();
    eng::Settings::setInt(GameConstants::totalGems, 12);
    play(18, 1);
    // A waiting customer is needed so that there is a patience to watch while the dialogue is
    // open.
    ASSERT_TRUE(advanceUntil([&] { return seated(0) && seated(0)->isWaiting; }, 30));
    tapButton();
    EXPECT_TRUE(shown(boost()->buyDialogue));
    // The text is what is missing, not the price: 20 - 12 = 8. With enough gems it is empty, as
    // the next test shows.
    EXPECT_EQ(boost()->textOfInformation->text, "8");
    EXPECT_TRUE(shown(boost()->moreCoinsRequiredObject));
    EXPECT_TRUE(shown(boost()->buyGemsButton));
    EXPECT_FALSE(shown(boost()->buyBoostButton));
    // 1 stands for too few gems and 0 for enough.
    EXPECT_EQ(boost()->buyStatus, 1);

    // Time stands still until the dialogue is closed.
    const float patience = seated(0)->timeOfCustomer;
    // With the time scale at 0 these 3 s add nothing to the level, so the patience can be compared
    // for exact equality.
    eng::world().advance(3);
    EXPECT_EQ(seated(0)->timeOfCustomer, patience);
    closeBuyDialogue();
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(boost()->buyDialogue->parent()->activeSelf());
    eng::world().advance(3);
    EXPECT_LT(seated(0)->timeOfCustomer, patience);

    tapButton();
    tapInDialogue("BuyGemsButton");
    // The same confirm that would buy now leads to the shop. The dialogue, its backdrop and the
    // stopped clock must all be undone on the way, or the kitchen would stay frozen behind it.
    EXPECT_TRUE(shown(gm->shopDialogue));
    EXPECT_EQ(count("open_shop_from_boost_ui"), 1);
    EXPECT_FALSE(boost()->buyDialogue->parent()->activeSelf());   // the kitchen takes taps again
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(gems(), 12);
    EXPECT_FALSE(boost()->isActive);
    EXPECT_FALSE(servingSwitched());
}

TEST_F(PowerUps, EnoughGemsBuyAutoServeOnceHoweverOftenTheyAreTapped) {
    spendFreeUse();
    eng::Settings::setInt(GameConstants::totalGems, 30);
    play(18, 1);
    tapButton();
    EXPECT_EQ(boost()->priceText->text, "20");
    EXPECT_EQ(boost()->textOfInformation->text, "");
    EXPECT_FALSE(shown(boost()->moreCoinsRequiredObject));
    EXPECT_EQ(boost()->buyStatus, 0);
    EXPECT_EQ(timeScale(), 0.0f);

    // The handler is called directly because the first call closes the dialogue, and a tap helper
    // would no longer find the button. The second call must see that auto-serve runs: 30 - 20 =
    // 10, and not a second 20 taken.
    boost()->clickOnOkButton();
    boost()->clickOnOkButton();   // a double tap on the confirm
    EXPECT_EQ(gems(), 10);
    EXPECT_EQ(gm->textForGems->text, "10");
    EXPECT_TRUE(boost()->isActive);
    EXPECT_TRUE(servingSwitched());
    // Reported by the gems store and by the purchase, as each does for any spending.
    EXPECT_EQ(count(Event{"spend_virtual_currency", "gems", int64_t{20}}), 2);
    EXPECT_EQ(timeScale(), 1.0f);

    // Running: a tap opens nothing and takes nothing.
    tapButton();
    EXPECT_FALSE(shown(boost()->buyDialogue));
    // Even with the dialogue closed and the handler reached directly, a running boost takes no
    // gems.
    boost()->clickOnOkButton();
    EXPECT_EQ(gems(), 10);
    EXPECT_EQ(count("auto_customer_boost_purchased"), 1);
}

TEST_F(PowerUps, TheBuyDialogueCannotStopTheClockOnceLeavingHasBegun) {
    spendFreeUse();
    eng::Settings::setInt(GameConstants::totalGems, 30);
    play(18, 1);
    // Leaving has begun but the kitchen is still there, so its handlers can still be called. If
    // the dialogue set the time scale to 0 now, it would do so in the middle of the scene change
    // that the 3.2 s below bring to its end.
    ui()->loadScene(1);
    boost()->clickOnPowerUp();
    EXPECT_EQ(timeScale(), 1.0f);
    eng::world().advance(3.2);
    EXPECT_EQ(eng::world().activeSceneName(), UiMAnager::menuScene);
}

// --- auto-serve of a plate that waited

TEST_F(PowerUps, ABurgerThatMetNoCustomerIsServedHalfASecondAfterItsCustomerStartsWaiting) {
    play(18, 1);   // two hot dogs first, then a burger
    // Switched on before anything is cooked, so the plate is completed with auto-serve already
    // running.
    boost()->boostItem();
    CookingItem* rawPatty = nullptr;
    for (auto& item : gm->cookingItemManager->cookingItems)
        if (item && item->gameObject()->has<Patty>()) rawPatty = item.get();
    ASSERT_NE(rawPatty, nullptr);
    ASSERT_TRUE(advanceUntil([&] { return seated(0) && seated(0)->isWaiting; }, 30));
    ASSERT_EQ(seated(0)->orderID, std::vector<std::string>{"B1"});

    // The raw item stays where it is; tapping it puts a clone on the stove, and it is the clone
    // that cooks and is later tapped onto the plate.
    eng::world().tap(rawPatty->gameObject());
    eng::Object* clone = rawPatty->itemClone.get();
    ASSERT_NE(clone, nullptr);
    auto* cooking = clone->getComponent<CookingItem>();
    ASSERT_TRUE(advanceUntil([&] { return cooking->isCooked; }, 10));
    eng::world().tap(clone);
    eng::world().tap(gm->bunManager->buns[0]->gameObject());
    PattyPlate* plate = gm->plateManager->pattyPlates[0].get();
    ASSERT_EQ(plate->idOfProduct, "A1");
    // The precondition of the test: the burger is finished while its customer has not come, and
    // those present want "B1".
    ASSERT_EQ(seated(2), nullptr);
    // One second is twice the serving delay, so a plate that had found a customer would have been
    // sent by now.
    eng::world().advance(1);
    EXPECT_FALSE(plate->isSentToCustomer);   // offered, and nobody wanted it
    eng::world().tap(plate->gameObject());   // under auto-serve a tap does not serve it
    EXPECT_FALSE(plate->isSentToCustomer);

    ASSERT_TRUE(advanceUntil([&] { return seated(2) && seated(2)->isWaiting; }, 30));
    Customer* burgerCustomer = seated(2);
    ASSERT_EQ(burgerCustomer->orderID, std::vector<std::string>{"A1"});
    // The two steps bracket the half second: at 0.45 s the plate must still be there, at 0.55 s it
    // must be gone.
    eng::world().advance(0.45);
    EXPECT_FALSE(plate->isSentToCustomer);
    eng::world().advance(0.1);
    EXPECT_TRUE(plate->isSentToCustomer);
    ASSERT_TRUE(advanceUntil([&] { return burgerCustomer->rewardOfItems > 0; }, 2));
    // Leaves time for a second serving to show up. The reward must then still be the price of one
    // patty; two servings would have doubled it.
    eng::world().advance(2);
    EXPECT_EQ(burgerCustomer->rewardOfItems, economy->PRICE_OF_PATTY());   // served once
}

// --- the cupcake

TEST_F(PowerUps, ALevelStartedWithoutCupcakesHasFive) {
    // Only an empty store is filled up: 0 becomes 5, while 3 stays 3. The new number is also
    // saved, not just displayed.
    for (int stored : {0, 3}) {
        SCOPED_TRACE(stored);
        SetUp();
        eng::Settings::setInt(GameConstants::totalCupCakes, stored);
        eng::Settings::setInt("UnlockItemWithName_CupCake", 1);   // an earlier level brought them
        play(1, 1);
        const int expected = stored == 0 ? 5 : stored;
        EXPECT_EQ(cupCakes(), expected);
        EXPECT_EQ(cupCake()->cupcakeText->text, std::to_string(expected));
        EXPECT_TRUE(cupCake()->gameObject()->activeSelf());
    }
}

TEST_F(PowerUps, TheCupcakeGoesToTheLeastPatientCustomerAndRefillsThem) {
    eng::Settings::setInt(GameConstants::totalCupCakes, 6);
    eng::Settings::setInt("UnlockItemWithName_CupCake", 1);
    play(4, 1);
    // Nobody waits yet: nothing is taken.
    eng::world().tap(cupCake()->gameObject());
    // Neither the count nor a flying copy may change when there is no one to give the cupcake to.
    EXPECT_EQ(cupCakes(), 6);
    EXPECT_EQ(cupCake()->parent->childCount(), 0);

    ASSERT_TRUE(advanceUntil([&] { return seated(1) && seated(1)->isWaiting; }, 30));
    Customer* first = seated(0);
    Customer* second = seated(1);
    // The second customer gets the lower patience on purpose: 4 against 6 selects index 1, so a
    // choice by seating order would be noticed.
    first->timeOfCustomer = 6;
    second->timeOfCustomer = 4;
    eng::world().tap(cupCake()->gameObject());
    EXPECT_EQ(cupCake()->waitingCustomerNumber, 1);
    // The count drops at the tap, 6 to 5, while the patience is refilled when the cupcake has
    // arrived.
    EXPECT_EQ(cupCakes(), 5);
    EXPECT_EQ(cupCake()->cupcakeText->text, "5");

    // The flying copy is a picture: a tap on it gives nothing.
    ASSERT_EQ(cupCake()->parent->childCount(), 1);
    eng::Object* flying = cupCake()->parent->child(0);
    // The copy must not carry the CupCakes component; with it, tapping the copy in flight would
    // spend another cupcake.
    EXPECT_FALSE(flying->has<CupCakes>());
    EXPECT_EQ(flying->localScale(), (eng::Vec3{1, 1, 1}));
    eng::world().tap(flying);
    EXPECT_EQ(cupCakes(), 5);

    // The flight is over within 0.6 s: the copy is gone and the second customer is back at the
    // level's full patience. The first customer, set to 6, may have lost some but must not have
    // gained.
    eng::world().advance(0.6);
    EXPECT_EQ(cupCake()->parent->childCount(), 0);
    EXPECT_EQ(second->timeOfCustomer, static_cast<float>(gm->targetLCustomerTime));
    EXPECT_LE(first->timeOfCustomer, 6.0f);
    EXPECT_FALSE(second->isAngery);
}

} // namespace
