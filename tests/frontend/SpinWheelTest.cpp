/*
 * Drives the daily wheel through opening, spinning, claiming and closing, with wall time moved by
 * away() and animation time by seconds(). Random draws are replaced by a fixed sequence, so the
 * resting sector and the prize are known in advance. A claim pays only after the spin has ended
 * and the claim dialogue has opened, so the tests let the clock run between the spin and
 * giveReward. Reminders and the random source outlive a single wheel, which is why SetUp and
 * TearDown clear them.
 */
#include <string>

#include "frontend/SpinWheel.h"
#include "platform/FakeAds.h"
#include "platform/Notifications.h"
#include "platform/Random.h"
#include "scenes/MenuPanels.h"
#include "services/AdsManagerWrapper.h"
#include "tests/frontend/MenuFixture.h"

namespace {

using W = SpinWheel;

class SpinWheelTest : public menutest::MenuTest {
protected:
    SpinWheel* w = nullptr;
    void SetUp() override {
        MenuTest::SetUp();
        eng::notify::reload();
        // Starts with no reminder pending, so the first test can expect exactly one.
        eng::notify::cancelAll();
        {
            eng::BuildScope b;
            w = menu::buildSpinWheel(nullptr);
        }
        eng::world().runFrames(1);
    }
    void TearDown() override {
        eng::random::setSource({});
        eng::notify::cancelAll();
        MenuTest::TearDown();
    }
    bool open() const { return w->dailySpin->activeSelf(); }
    // The draws of one spin: seconds, then sector, then the curve.
    static void draws(int seconds, int sector) {
        // The counter is held by shared pointer so that copies of the callback go on counting
        // together. Calls after the second get the lowest value allowed.
        auto n = std::make_shared<int>(0);
        eng::random::setSource([n, seconds, sector](int lo, int) {
            const int i = (*n)++;
            return i == 0 ? seconds : i == 1 ? sector : lo;
        });
    }
    void closeNow() {
        // Hides the panels directly, so nothing that clickOnCrossButton does, such as asking for a
        // banner, takes place.
        w->dailySpin->setActive(false);
        w->claimRewardDialogue->setActive(false);
    }
};

TEST_F(SpinWheelTest, FirstRunOpensOnceStampsTheTimeAndSchedulesTheReminder) {
    w->initializeSpin();
    EXPECT_TRUE(open());
    EXPECT_EQ(stored(W::isDailySpinForFirstTime), 1);
    EXPECT_EQ(eng::Settings::getString(W::dailySpinInMiliSecondsToStore), std::to_string(menutest::kNoon));
    auto p = eng::notify::pending();
    ASSERT_EQ(p.size(), 1u); // opened once, not twice
    EXPECT_EQ(p[0].title, "Tavolette");
    EXPECT_EQ(p[0].message, "You Daily Free Reward is Ready to be Collected.");
    // Due 24 hours after the opening: 24 * 3,600,000 ms = 86,400,000 ms.
    EXPECT_EQ(p[0].dueMillis, menutest::kNoon + 86'400'000);
    EXPECT_FLOAT_EQ(p[0].r, 0);
    EXPECT_FLOAT_EQ(p[0].g, 0.6f);
    EXPECT_FLOAT_EQ(p[0].b, 1);
    EXPECT_FLOAT_EQ(w->anglePerItem, 45);
    away(86'400'000);
    EXPECT_EQ(eng::notify::deliverDue(), 1);
}

TEST_F(SpinWheelTest, OpensAgainOnlyAfterAWholeDayFromTheOpening) {
    w->initializeSpin();
    closeNow();
    // One millisecond short of a day keeps the wheel shut; the single millisecond added below
    // makes exactly a day and opens it, so the limit is inclusive.
    away(86'399'999);
    w->initializeSpin();
    EXPECT_FALSE(open());
    away(1);
    w->initializeSpin();
    EXPECT_TRUE(open());
}

TEST_F(SpinWheelTest, SeededSpinRestsOnItsSectorAndPaysOnceWhateverTheTaps) {
    w->initializeSpin();
    draws(7, 3);
    w->clickOnSpinbutton();
    w->clickOnSpinbutton(); // ignored while turning
    seconds(3);
    w->clickOnSpinbutton();
    EXPECT_EQ(w->randomTime, 7);
    EXPECT_EQ(w->itemNumber, 3);
    // Seven whole turns plus three sectors: 7 * 360 + 3 * 45 = 2520 + 135 = 2655 degrees.
    EXPECT_FLOAT_EQ(W::restAngle(w->anglePerItem, 3, 7), 2655);
    // Together with the 3 seconds above this makes 7.25, just past the 7-second spin but before
    // the claim dialogue opens.
    seconds(4.25);
    EXPECT_TRUE(w->isSpinStopped);
    EXPECT_FLOAT_EQ(w->spin->rotationZ(), 2655 - 7 * 360); // read back in [0, 360)
    EXPECT_FALSE(w->claimRewardDialogue->activeSelf());
    EXPECT_EQ(w->claimRewardImage->sprite.name, "spin_prize_3");
    w->giveReward(); // before the claim dialogue: nothing
    EXPECT_EQ(stored("TotalNumberOFDoubleCoinsBoosts"), 0);
    seconds(1);
    EXPECT_TRUE(w->claimRewardDialogue->activeSelf());
    w->giveReward();
    w->giveReward();
    EXPECT_EQ(stored("TotalNumberOFDoubleCoinsBoosts"), 1);
    w->clickOnSpinbutton(); // no second spin in this opening
    seconds(2);
    EXPECT_FALSE(open());
    EXPECT_EQ(stored("TotalNumberOFDoubleCoinsBoosts"), 1);
}

TEST_F(SpinWheelTest, PrizeTablePaysEverySector) {
    struct Case { int sector; std::string key; int amount; };
    const Case cases[] = {
        {0, GameConstants::totalCoins, 300},        {1, GameConstants::totalGems, 30},
        {2, GameConstants::totalGems, 20},          {3, "TotalNumberOFDoubleCoinsBoosts", 1},
        {4, "TotalNumberOFNoBurnBoosts", 1},    {5, "TotalNumberOFInstantBoosts", 1},
        {6, GameConstants::totalCoins, 500},        {7, "TotalNumberOFCustomersBoosts", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sector);
        const int before = stored(c.key);
        // Opens a new round on each pass without waiting a day, since one opening allows only one
        // spin.
        w->schedualSpin();
        draws(6, c.sector);
        w->clickOnSpinbutton();
        // Covers the 6-second spin and the pause before the claim dialogue; a claim made earlier
        // would pay nothing.
        seconds(7.5);
        w->giveReward();
        EXPECT_EQ(stored(c.key) - before, c.amount);
        // Sector 6 also pays coins, yet only sector 0 carries the sound flag.
        EXPECT_EQ(W::prizes()[c.sector].coinsSound, c.sector == 0);
        seconds(2);
    }
}

TEST_F(SpinWheelTest, ClosingAsksForTheMediumRectangleBottomLeft) {
    auto fake = std::make_shared<eng::ads::FakeAds>();
    eng::ads::install(fake);
    AdsManagerWrapper::Instance = nullptr;
    {
        eng::BuildScope b;
        AdsManagerWrapper::create({});
    }
    eng::world().advance(2.5);
    ASSERT_TRUE(AdsManagerWrapper::Instance && AdsManagerWrapper::Instance->InitSucceded);
    w->initializeSpin();
    w->clickOnCrossButton();
    eng::world().advance(3);
    bool rect = false;
    // Size and position must match on the same banner; two banners with one match each would not
    // do.
    for (const auto& b : fake->liveBanners())
        rect |= b.size.type == eng::ads::AdSize::Type::MediumRectangle &&
                b.position == eng::ads::AdPosition::BottomLeft;
    EXPECT_TRUE(rect);
    EXPECT_FALSE(open());
    eng::world().reset();
    eng::ads::install(nullptr);
}

} // namespace
