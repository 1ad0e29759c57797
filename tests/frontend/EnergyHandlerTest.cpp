/*
 * Follows the energy countdown through counting, saving, restoring and buying. A test opens the
 * menu, lets seconds pass, closes it so that the handler saves, moves the clock and opens it
 * again. Only the settings connect one menu start with the next, so tests set up a situation by
 * storing values between closing and opening. Full energy is 5, and each missing point adds ten
 * minutes to the countdown. When it runs out the energy is filled up completely, not by one point.
 */
#include <string>

#include "frontend/EnergyHandler.h"
#include "scenes/MenuPanels.h"
#include "tests/frontend/MenuFixture.h"

namespace {

using H = EnergyHandler;

class EnergyTest : public menutest::MenuTest {
protected:
    EnergyHandler* h = nullptr;

    // A menu start: the bar is built and its first frame restores the energy.
    void openMenu() {
        {
            eng::BuildScope b;
            h = menu::buildEnergy(nullptr, {300, 60, 0});
        }
        // One frame with no time passing, so a countdown still shows its starting value
        // afterwards.
        eng::world().runFrames(1, 0);
    }
    // The menu scene ends (the handler saves).
    void closeMenu() {
        // Removing the object is what makes the handler save. The frame after it lets the removal
        // finish, and h is cleared because line(), bar() and the other helpers read through it.
        eng::world().destroy(h->gameObject());
        eng::world().runFrames(1, 0);
        h = nullptr;
    }
    std::string line() const { return h->textForEnergyRefillTimer->text; }
    std::string bar() const { return h->textForEnergyTimer->text; }
    bool timerShown() const { return h->textForEnergyTimer->gameObject()->parent()->activeSelf(); }
    bool numberShown() const { return h->textForEnergy->gameObject()->parent()->activeSelf(); }

    // A first run, then the energy the kitchen left, then a new menu start.
    void startWith(int e) {
        // This first opening uses up the grant of full energy. Without it the grant would replace
        // the stored e with 5.
        openMenu();
        closeMenu();
        store(GameConstants::totalEnergy, e);
        openMenu();
    }
};

TEST_F(EnergyTest, FirstStartGrantsFullEnergyAndRunsNoCountdown) {
    openMenu();
    EXPECT_EQ(energy(), 5);
    EXPECT_EQ(stored(H::firstTimeGiveAssets), 1);
    EXPECT_FALSE(h->energyRefillRoutine.isRunning());
    EXPECT_EQ(h->textForEnergy->text, "5");
    h->clickOnBuyEnergyDialogue();
    EXPECT_EQ(line(), " : ---");
    EXPECT_TRUE(h->fullEnergyText->enabled);
    EXPECT_FALSE(h->buyButtonOfBuyEnergy->activeSelf());
    closeMenu();
    openMenu();
    EXPECT_EQ(energy(), 5); // granted once
}

TEST_F(EnergyTest, OnePointCountsDownFromTenMinutesAndRefillsAfter601Steps) {
    startWith(4);
    // The seconds are not padded. A full minute M:0 is followed by (M-1):60 and then (M-1):59,
    // which costs one extra step: 10:0 needs 601 steps and not 600.
    EXPECT_EQ(line(), " : 10:0");
    seconds(1);
    EXPECT_EQ(line(), " : 9:60");
    seconds(1);
    EXPECT_EQ(line(), " : 9:59");
    // With the two steps above this is step 600, which shows the last second; step 601 refills.
    seconds(598);
    EXPECT_EQ(line(), " : 0:1");
    EXPECT_EQ(energy(), 4);
    seconds(1);
    EXPECT_EQ(energy(), 5);
    EXPECT_EQ(line(), " : ---");
    EXPECT_EQ(stored(H::isTimerRunningForEnergy), 0);
    EXPECT_EQ(stored(H::isEnergyTimeInMiliSecondsStoreForDifference), 0);
    EXPECT_EQ(h->textForEnergy->text, "5");
    EXPECT_FALSE(h->energyRefillRoutine.isRunning());
}

TEST_F(EnergyTest, ShortCountdownsRunOutOnTheStepTheirSecondsReach) {
    // M:S shown first runs out M*60+S steps later, M*60+1 when S is 0.
    struct Case { int m, s, steps; };
    for (const Case c : {Case{0, 5, 5}, Case{0, 0, 1}, Case{1, 0, 61}}) {
        SCOPED_TRACE(std::to_string(c.m) + ":" + std::to_string(c.s));
        startWith(3);
        // Overwrites the running countdown. showEnergy() then shows the new values without using
        // up a step.
        h->minForCountDown = c.m;
        h->secForCountDown = c.s;
        h->showEnergy();
        EXPECT_EQ(line(), " : " + std::to_string(c.m) + ":" + std::to_string(c.s));
        seconds(c.steps - 1);
        EXPECT_EQ(energy(), 3);
        seconds(1);
        // The energy goes from 3 straight to 5 when the countdown ends.
        EXPECT_EQ(energy(), 5);
        closeMenu();
    }
}

TEST_F(EnergyTest, EmptyEnergyShowsTheCountdownOnTheBarUntilItRunsOut) {
    startWith(0);
    EXPECT_TRUE(timerShown());
    EXPECT_FALSE(numberShown());
    // Five missing points at ten minutes each. By the M*60+1 rule the countdown runs out after
    // 3001 steps.
    EXPECT_EQ(bar(), "50:0");
    EXPECT_EQ(stored(H::isCurrentTimeSaveForEnergy), 1);
    seconds(3001);
    EXPECT_EQ(energy(), 5);
    // The text keeps its last value; it is the parent object that gets hidden.
    EXPECT_EQ(bar(), "0:0");
    EXPECT_EQ(line(), " : ---");
    EXPECT_TRUE(numberShown());
    EXPECT_FALSE(timerShown());
    EXPECT_EQ(stored(H::isCurrentTimeSaveForEnergy), 0);
}

TEST_F(EnergyTest, RestoreSubtractsTheTimeAwayFromTheSavedCountdown) {
    struct Case {
        const char* what;
        int energyBack;   // the energy at the next start
        int64_t awayMs;
        int64_t stampAgoMs; // recompute stamp, before leaving
        const char* first;  // the first step shown
    };
    // The saved countdown is 7:30, or 450 s. Unchanged energy: 450 - 200 = 250 s, shown as 4:10.
    // Lowered to 3: two points make 20 minutes, less the 3 whole minutes in 200 s, and the 10
    // seconds of 4:10 stay, giving 17:10. With the stamp 300 s older, 500 s hold 8 whole minutes,
    // giving 12:10. Away 451 s, the rest would be negative and stops at 0:0.
    const Case cases[] = {
        {"energy unchanged", 4, 200'000, 0, " : 4:10"},
        {"energy lowered: recomputed less whole minutes since the stamp", 3, 200'000, 0, " : 17:10"},
        {"older stamp", 3, 200'000, 300'000, " : 12:10"},
        {"away beyond the save", 4, 451'000, 0, " : 0:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startWith(4);
        h->minForCountDown = 7;
        h->secForCountDown = 30;
        // Written before closing, so that the time away adds to the stamp's age.
        eng::Settings::setString(H::energyTimeInMiliSecondsDorDifference,
                                 std::to_string(eng::clock::nowMillis() - c.stampAgoMs));
        closeMenu();
        EXPECT_EQ(stored(H::SaveSecStatusForEnergy), 450);
        store(GameConstants::totalEnergy, c.energyBack);
        away(c.awayMs);
        openMenu();
        EXPECT_EQ(line(), c.first);
        closeMenu();
        // Puts the stored state back to full with no timer, so the next case does not restore this
        // one's countdown.
        store(GameConstants::totalEnergy, 5);
        store(H::isTimerRunningForEnergy, 0);
        store(H::EnergyDownStatus, 5);
    }
}

TEST_F(EnergyTest, CountdownGoesOnAcrossAnAppRestart) {
    startWith(4);
    seconds(100);
    EXPECT_EQ(line(), " : 8:21");
    closeMenu();
    eng::world().reset();
    away(60'000);
    openMenu();
    // After 100 steps the line shows 8:21 while the countdown already stands at the next value,
    // 8:20 or 500 s. Less 60 s away that leaves 440 s, which is 7:20.
    EXPECT_EQ(line(), " : 7:20");
}

TEST_F(EnergyTest, ShowingTwiceKeepsOneCountdown) {
    startWith(4);
    h->showEnergy();
    h->showEnergy();
    seconds(10);
    // Ten steps from 10:0. A second countdown running alongside would have brought the number down
    // faster.
    EXPECT_EQ(line(), " : 9:51");
}

TEST_F(EnergyTest, AnUnreadableSaveStampCountsAsNoTimeElapsed) {
    startWith(4);
    seconds(100);
    closeMenu();
    eng::Settings::setString(H::energyTimeInMiliSecondsToStore, "garbage");
    away(3'600'000);
    openMenu();
    // The hour away is ignored and the saved 500 s are used in full; had it counted, the countdown
    // would have been over.
    EXPECT_EQ(line(), " : 8:20");
}

TEST_F(EnergyTest, NoSavedSecondsRecomputesInsteadOfRunningOut) {
    startWith(4);
    seconds(100);
    closeMenu();
    eng::Settings::deleteKey(H::energyTimeInMiliSecondsToStore);
    eng::Settings::deleteKey(H::SaveSecStatusForEnergy);
    away(100'000);
    openMenu();
    EXPECT_EQ(line(), " : 9:0"); // ten minutes less the whole minute since the stamp
    seconds(2);
    // A missing value read as 0 seconds left would have refilled on the first of these steps.
    EXPECT_EQ(energy(), 4);
}

TEST_F(EnergyTest, BuyingTheMissingEnergyAtTwoOfFive) {
    startWith(2);
    int shopOpened = 0;
    h->openShop = [&] { ++shopOpened; };
    // Three missing points cost 9 gems, so 8 is one short: the button says Buy and leads to the
    // shop, with nothing taken.
    store(GameConstants::totalGems, 8);
    h->clickOnBuyEnergyDialogue();
    EXPECT_EQ(h->energyBuyInfo->text, "Buy");
    h->clickOnBuyEnergyButton();
    EXPECT_EQ(shopOpened, 1);
    EXPECT_TRUE(h->energyBuyDialogue->parent()->activeSelf()); // backdrop kept for the shop
    EXPECT_FALSE(h->energyBuyDialogue->activeSelf());
    EXPECT_EQ(energy(), 2);
    EXPECT_EQ(gems(), 8);

    // Exactly enough: the label now shows the price, and buying fills the energy, which also ends
    // the countdown.
    store(GameConstants::totalGems, 9);
    h->clickOnBuyEnergyDialogue();
    EXPECT_EQ(h->energyBuyInfo->text, "9");
    h->clickOnBuyEnergyButton();
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(energy(), 5);
    EXPECT_FALSE(h->energyBuyDialogue->parent()->activeSelf());
    EXPECT_FALSE(h->energyRefillRoutine.isRunning());
}

} // namespace
