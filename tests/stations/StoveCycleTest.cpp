// The cook-and-burn cycle of the patty grill, fish pan and egg pan on the hand
// clock: the cross-fade, the power-ups, the tutorial level, pause, release by
// a plate or the bin (the per-kind timeline is in StoveKindsTest).
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Tween.h"
#include "tests/stations/StationsFixture.h"

using namespace eng;
using namespace stations_test;

namespace {

// Builds the default counter for every test here: stove 0 of each kind is open, 1 and 2 are
// locked. The first frame has already run, so a tap at the start of a test is time zero.
class StoveCycleTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        build();
    }

    // Reads the live record, not the file, so the count is current without a save.
    int burned() const { return k.record->data.statistics.items_burned; }
    int trashed() const { return k.record->data.statistics.items_trashed; }
};

// Both items are tapped at time zero and both need 5 s. At 4.25 s the patty's cooked layer is full
// over a raw one that still shows, and at 5.25 s the raw one is gone. The egg's fade does not
// depend on the cooking time and is complete by 7.75 s.
TEST_F(StoveCycleTest, CrossFadeFollowsTheCookingTimeOnTheGrillAndTakesFixedTimeOnTheEggPan) {
    Object* patty = tapRaw(k.rawPatty);
    Object* egg = tapRaw(k.rawEgg);
    // The raw picture is the item's own image and the cooked one is its first child, so a
    // cross-fade is two alphas that move separately.
    auto raw = [](Object* o) { return o->getComponent<Image>()->color.a; };
    auto cooked = [](Object* o) { return o->child(0)->getComponent<Image>()->color.a; };
    EXPECT_EQ(patty->getComponent<Image>()->sprite.name, "PattyRaw");
    world().advance(0.2 + 4.0 + 0.05);   // the cooked picture is fully in one second early
    EXPECT_FLOAT_EQ(cooked(patty), 1.0f);
    EXPECT_GT(raw(patty), 0.0f);
    world().advance(1.0);
    EXPECT_FLOAT_EQ(raw(patty), 0.0f);
    // The egg is cooked at 5.2 s while its pictures are still crossing.
    EXPECT_TRUE(itemOn(k.egg[0])->isCooked);
    EXPECT_GT(raw(egg), 0.0f);
    EXPECT_LT(cooked(egg), 1.0f);
    world().advance(2.5);
    EXPECT_FLOAT_EQ(raw(egg), 0.0f);
    EXPECT_FLOAT_EQ(cooked(egg), 1.0f);
}

TEST_F(StoveCycleTest, InstantCookCooksOneFrameAfterTheRoutineStartsAndStillBurns) {
    // Has to come before the tap, because the cooking time is fixed when the item is placed.
    k.stoves->activeInstantCooking();
    Object* clone = tapRaw(k.rawPatty);
    EXPECT_FLOAT_EQ(k.patty[0]->timeOfStoveForCook, 0.0f);
    // 0.2 s of pops and a little more than one frame. The burning time is untouched by the
    // power-up, so the burn still needs its full 4 s.
    world().advance(0.22);
    EXPECT_TRUE(itemOn(k.patty[0])->isCooked);
    // The pictures switch at once; the burn ring stays up for the burn.
    EXPECT_FLOAT_EQ(clone->getComponent<Image>()->color.a, 0.0f);
    EXPECT_FLOAT_EQ(clone->child(0)->getComponent<Image>()->color.a, 1.0f);
    EXPECT_TRUE(k.patty[0]->timer->activeSelf());
    world().advance(4.05);
    EXPECT_TRUE(itemOn(k.patty[0])->isBurnt);
}

TEST_F(StoveCycleTest, NoBurnKeepsACookedItemCookedWithSmokeOnAndNoTimer) {
    k.stoves->saveBurntPowerUp();
    tapRaw(k.rawFish);
    world().advance(0.25 + 6);
    ASSERT_TRUE(itemOn(k.fish[0])->isCooked);
    // The burn would be over 3 s after the cook, so a minute leaves no doubt that it never
    // started.
    world().advance(60);
    EXPECT_TRUE(itemOn(k.fish[0])->isCooked);
    EXPECT_FALSE(itemOn(k.fish[0])->isBurnt);
    EXPECT_FALSE(k.fish[0]->timer->activeSelf());
    EXPECT_TRUE(k.fish[0]->smoke[0]->activeSelf());
}

TEST_F(StoveCycleTest, NoBurnSetDuringTheBurnComesTooLate) {
    tapRaw(k.rawPatty);
    // The clock is 1 s into the 4 s burn here. Whether an item may burn is settled when burning
    // starts, so the burn still ends at 9.2 s, before the 9.35 s reached below.
    world().advance(0.25 + 5 + 1);
    k.stoves->saveBurntPowerUp();
    world().advance(3.1);
    EXPECT_TRUE(itemOn(k.patty[0])->isBurnt);
}

TEST_F(StoveCycleTest, TheTutorialLevelKeepsCookedItemsOnEveryKindEvenOnLockedStoves) {
    k.gm->levelNumber = 1;
    // Setting the level alone is not enough: upgradeStoves() passes it on to the stoves, here and
    // again for level 2 below.
    k.stoves->upgradeStoves();
    EXPECT_TRUE(k.patty[1]->isTutorialLevel);   // locked, flag set all the same
    for (CookingItem* raw : std::vector<CookingItem*>{k.rawPatty, k.rawFish, k.rawEgg}) tapRaw(raw);
    world().advance(60);
    for (Stove* s : std::vector<Stove*>{k.patty[0], k.fish[0], k.egg[0]}) {
        EXPECT_TRUE(itemOn(s)->isCooked);
        EXPECT_FALSE(s->timer->activeSelf());
    }
    k.gm->levelNumber = 2;
    k.stoves->upgradeStoves();
    EXPECT_FALSE(k.patty[0]->isTutorialLevel);
}

TEST_F(StoveCycleTest, AChangedTimerAppliesFromTheNextItemOrPhase) {
    // Placed with 5 s to cook, so it is cooked at 5.2 s although the setting changes to 2 at 1 s.
    // The burn then reads 8 and ends at 13.2 s: not burnt at 13.15 s, burnt at 13.35 s.
    tapRaw(k.rawPatty);
    world().advance(1);
    // Cooking time fixed at placement; burning time read when burning starts.
    Settings::setInt(GameConstants::timerOfCookingPattyStove, 2);
    Settings::setInt(GameConstants::timerOfBurningPattyStove, 8);
    world().advance(4.25);
    ASSERT_TRUE(itemOn(k.patty[0])->isCooked);
    world().advance(7.9);
    EXPECT_FALSE(itemOn(k.patty[0])->isBurnt);
    world().advance(0.2);
    EXPECT_TRUE(itemOn(k.patty[0])->isBurnt);

    // The next grill cooks on the new time.
    Settings::setInt(GameConstants::unlockPattyStoves + "1", 1);
    // Opens the second grill. The first still holds the burnt patty, so the next one has to go to
    // patty[1].
    k.stoves->upgradeStoves();
    tapRaw(k.rawPatty);
    EXPECT_FLOAT_EQ(k.patty[1]->timeOfStoveForCook, 2.0f);
}

TEST_F(StoveCycleTest, TimeScaleZeroFreezesTheWholeCycle) {
    tapRaw(k.rawPatty);
    world().advance(2);
    const float fill = k.patty[0]->timerFill()->fillAmount;
    world().setTimeScale(0);
    // These 30 s count for nothing. The cycle stands at 2 s before and after, and 3.3 s more bring
    // it to 5.3 s, past the cook at 5.2 s and well short of the burn.
    world().advance(30);
    EXPECT_FLOAT_EQ(k.patty[0]->timerFill()->fillAmount, fill);
    EXPECT_FALSE(itemOn(k.patty[0])->isCooked);
    world().setTimeScale(1);
    world().advance(3.3);
    EXPECT_TRUE(itemOn(k.patty[0])->isCooked);
    EXPECT_FALSE(itemOn(k.patty[0])->isBurnt);
}

TEST_F(StoveCycleTest, ACookedItemNoPlateTakesStaysAndBurns) {
    Object* clone = tapRaw(k.rawPatty);
    world().advance(0.25 + 5);
    ASSERT_TRUE(itemOn(k.patty[0])->isCooked);
    // The tap reports true because it hit the item, not because the item was taken. The burn runs
    // on as if nothing had happened.
    EXPECT_TRUE(world().tap(clone));   // no burger plate in this kitchen
    EXPECT_EQ(k.patty[0]->itemOnStove.get(), clone);
    world().advance(4.05);
    EXPECT_TRUE(itemOn(k.patty[0])->isBurnt);
}

TEST_F(StoveCycleTest, ReleaseDuringTheBurnStopsItAndFreesTheStove) {
    Object* clone = tapRaw(k.rawPatty);
    world().advance(0.25 + 5 + 1);
    CookingItem* item = clone->getComponent<CookingItem>();
    // Undoes the link from both ends, the stove's item and the item's stove, and stops the
    // routine. A routine left running would burn an item that is already on a plate.
    item->doFreeStove();   // what a plate does when it takes the item
    item->doFreeStove();   // a second call is harmless
    Stove* s = k.patty[0];
    EXPECT_TRUE(s->isFree);
    EXPECT_FALSE(s->hasDoneCook);
    EXPECT_EQ(s->itemOnStove.get(), nullptr);
    EXPECT_EQ(item->occupiesStove.get(), nullptr);
    EXPECT_FALSE(s->timer->activeSelf());
    // The timer goes back to its resting size of 0.7, so the pops of the next item start from
    // there.
    EXPECT_FLOAT_EQ(s->timer->localScale().x, 0.7f);
    EXPECT_FALSE(s->smoke[0]->activeSelf());
    // The burn would have ended at 9.2 s; this goes on to 16.25 s.
    world().advance(10);
    EXPECT_FALSE(item->isBurnt);
    EXPECT_EQ(burned(), 0);
}

TEST_F(StoveCycleTest, ABurntItemTappedTwiceOnItsWayToTheBinIsBookedAndDestroyedOnce) {
    Object* clone = tapRaw(k.rawFish);
    world().advance(0.25 + 6 + 3);
    ASSERT_TRUE(itemOn(k.fish[0])->isBurnt);
    auto* rec = sound::recording();
    // Remembers where the recording stands, so that just the sounds made after this point are
    // counted. Without a recording the sound check is left out.
    const size_t before = rec ? rec->events.size() : 0;
    // Turns false when the object is destroyed, which the plain pointer cannot show.
    Ref<Object> flying = clone;
    EXPECT_TRUE(world().tap(clone));
    EXPECT_TRUE(k.fish[0]->isFree);   // released at the tap, before the flight
    world().advance(0.1);
    EXPECT_TRUE(world().tap(clone));
    world().advance(0.1);
    world().tap(clone);
    // Adds up to 0.4 s since the first tap, by which time the flight is over and the item
    // destroyed.
    world().advance(0.2);
    EXPECT_FALSE(flying);
    EXPECT_EQ(trashed(), 1);
    if (rec) {
        int trashSounds = 0;
        for (size_t i = before; i < rec->events.size(); ++i) trashSounds += rec->events[i].clip == "trash";
        EXPECT_EQ(trashSounds, 1);
    }
}

TEST_F(StoveCycleTest, DoFreeStovesDestroysTheItemAndStopsBothRoutines) {
    // Held as a Ref because the call below destroys the item while the test still asks about it.
    Ref<Object> clone = tapRaw(k.rawEgg);
    world().advance(1);
    k.stoves->doFreeStoves();
    EXPECT_FALSE(clone);
    EXPECT_TRUE(k.egg[0]->isFree);
    EXPECT_FALSE(k.egg[0]->timer->activeSelf());
    // Cook and burn would both be over by 9.2 s, so a routine that survived would have set these
    // flags or the burn smoke by now.
    world().advance(20);
    EXPECT_FALSE(k.egg[0]->hasDoneCook);
    EXPECT_FALSE(k.egg[0]->smoke[1]->activeSelf());
}

} // namespace
