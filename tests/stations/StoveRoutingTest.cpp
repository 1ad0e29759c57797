// Routing of tapped raw items to stoves, the unlock refresh, the stove
// power-ups and the burnt report reaching the level's side target.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "tests/stations/StationsFixture.h"

using namespace eng;
using namespace stations_test;

namespace {

using StoveRoutingTest = StationsTest;

// The flags given to build() lock stoves by list position, so here grill 1 is locked while grills
// 0 and 2 are open. Two taps fill both open grills and leave the third with nowhere to go.
TEST_F(StoveRoutingTest, TheFirstFreeUnlockedStoveInListOrderTakesTheItem) {
    build({false, true, false});
    Object* first = tapRaw(k.rawPatty);
    EXPECT_EQ(k.patty[0]->itemOnStove.get(), first);
    Object* second = tapRaw(k.rawPatty);
    EXPECT_EQ(k.patty[2]->itemOnStove.get(), second);   // the locked middle grill is skipped
    EXPECT_EQ(k.patty[1]->itemOnStove.get(), nullptr);

    // Both open grills busy: the third clone is destroyed, the counter item is untouched.
    Ref<Object> third = tapRaw(k.rawPatty);
    // The clone is held in a Ref, which reads as null once its object is gone. A raw pointer could
    // not show the destruction.
    EXPECT_FALSE(third);
    EXPECT_TRUE(k.rawPatty->isClickable);
    EXPECT_FALSE(k.rawPatty->isCooked);
    EXPECT_TRUE(k.rawPatty->gameObject()->activeSelf());
    EXPECT_EQ(k.counter->findChild("Patty"), k.rawPatty->gameObject());

    // A freed grill takes the next tap again.
    world().advance(0.25 + 5);
    // The wait is 5.25 s, 4 s short of the moment when the burn test below expects a burnt patty,
    // so the grill is freed from an unburnt item.
    itemOn(k.patty[0])->doFreeStove();
    EXPECT_NE(tapRaw(k.rawPatty), nullptr);
    // Grill 2 still holds the second patty and grill 1 is locked, so the new clone can only have
    // gone to grill 0.
    EXPECT_TRUE(k.patty[0]->itemOnStove);
}

TEST_F(StoveRoutingTest, TheCloneCarriesThePriceOfTheMomentAndTheCounterItemStays) {
    build({false, false, false});
    // The price changes between two taps. The first clone must keep 12 when the economy moves to
    // 15, which shows the price is stored when the clone is made and not looked up later.
    k.economy->PRICE_OF_PATTY(12);
    Object* a = tapRaw(k.rawPatty);
    k.economy->PRICE_OF_PATTY(15);
    Object* b = tapRaw(k.rawPatty);
    EXPECT_EQ(a->getComponent<CookingItem>()->priceOfItem, 12);
    EXPECT_EQ(b->getComponent<CookingItem>()->priceOfItem, 15);
    // The price is written to the clone alone; the counter item still holds 0.
    EXPECT_EQ(k.rawPatty->priceOfItem, 0);
    // Egg is paid at the patty price.
    EXPECT_EQ(tapRaw(k.rawEgg)->getComponent<CookingItem>()->priceOfItem, 15);

    CookingItem* clone = a->getComponent<CookingItem>();
    EXPECT_FALSE(clone->isClickable);
    EXPECT_FLOAT_EQ(a->localScale().x, 0.7f);   // until the stove's pops settle it
    EXPECT_EQ(a->getComponent<Image>()->sprite.name, "PattyRaw");
    EXPECT_EQ(a->child(0)->getComponent<Image>()->sprite.name, "PattyCooked");
    // Still cooking: taps do nothing.
    world().advance(1);
    EXPECT_TRUE(world().tap(a));
    // The clone stays on its grill after the tap, so an early tap neither serves nor removes it.
    EXPECT_EQ(k.patty[0]->itemOnStove.get(), a);
}

TEST_F(StoveRoutingTest, KindsWithoutStovesAndObjectsOfNoKindAreDestroyed) {
    build({false});
    // Refs again, so that each destruction can be seen after placeItemOnStove() returns.
    Ref<Object> stray;
    Ref<Object> cake;
    Ref<Object> cooked;
    {
        BuildScope b;
        stray = newObject("Stray", k.counter);
        cake = newObject("Cake", k.counter);
        cake->addComponent<Cakes>();
        cooked = newObject("CookedPatty", k.counter);
        cooked->addComponent<Patty>()->isCooked = true;
    }
    // With the list emptied, the cake has a kind but no stove for it. The stray object takes the
    // other route, having no kind at all.
    k.stoves->cakeStoves.clear();
    k.stoves->placeItemOnStove(stray.get());
    k.stoves->placeItemOnStove(cake.get());       // a kitchen without an oven
    k.stoves->placeItemOnStove(cooked.get());     // never placed, even on a free grill
    EXPECT_FALSE(stray);
    EXPECT_FALSE(cake);
    EXPECT_FALSE(cooked);
    // The grill was free the whole time, so the cooked patty was refused for being cooked and not
    // for lack of room.
    EXPECT_TRUE(k.patty[0]->isFree);
}

TEST_F(StoveRoutingTest, ItemClassesAreTestedInTheirRoutingOrder) {
    using K = StoveManager::Kind;
    BuildScope b;
    auto with = [](auto* component) { return component->gameObject(); };
    EXPECT_EQ(StoveManager::kindOfItem(*newObject("Stray")), K::none);
    EXPECT_EQ(StoveManager::kindOfItem(*with(newObject("F")->addComponent<Fish>())), K::fish);
    EXPECT_EQ(StoveManager::kindOfItem(*with(newObject("E")->addComponent<Egg>())), K::egg);
    EXPECT_EQ(StoveManager::kindOfItem(*with(newObject("R")->addComponent<MandiRice>())), K::riceCooker);
    EXPECT_EQ(StoveManager::kindOfItem(*with(newObject("J")->addComponent<Jalaibi>())), K::jalaibi);
    EXPECT_EQ(StoveManager::kindOfItem(*with(newObject("S")->addComponent<ShawarmaMeat>())), K::shawarmaMachine);
    // An object carrying two kinds goes by the first row that matches.
    Object* both = newObject("Both");
    // Patty is added first and Fish still wins, so the order of the routing rows decides and not
    // the order in which components were attached.
    both->addComponent<Patty>();
    both->addComponent<Fish>();
    EXPECT_EQ(StoveManager::kindOfItem(*both), K::fish);
}

TEST_F(StoveRoutingTest, UnlockKeysOpenOnlyTheStoveOfThatNumber) {
    build({false, true, true});
    // The number at the end of a key is the stove's index in its list: "2" opens patty[2], and the
    // fish key "1" opens fish[1].
    Settings::setInt(GameConstants::unlockPattyStoves + "2", 1);
    Settings::setInt(GameConstants::unlockPattyStoves + "1", 2);   // only exactly 1 unlocks
    Settings::setInt(GameConstants::unlockFishStoves + "1", 1);
    FishStove* pan = k.fish[1];
    {
        BuildScope b;
        pan->byDelfaultStove = newObject("Pan", pan->gameObject());
        // Starts hidden, so finding it active after upgradeStoves() shows that the unlock turned
        // it on.
        pan->byDelfaultStove->setActive(false);
    }
    k.stoves->upgradeStoves();

    // Three things must agree on each stove: isLocked, isFree and whether the lock object is
    // showing.
    EXPECT_TRUE(k.patty[1]->isLocked);
    EXPECT_FALSE(k.patty[1]->isFree);
    EXPECT_TRUE(k.patty[1]->lockOfStove->activeSelf());
    EXPECT_FALSE(k.patty[2]->isLocked);
    EXPECT_TRUE(k.patty[2]->isFree);
    EXPECT_FALSE(k.patty[2]->lockOfStove->activeSelf());
    EXPECT_FALSE(pan->isLocked);
    EXPECT_TRUE(pan->byDelfaultStove->activeSelf());
    EXPECT_TRUE(k.fish[2]->isLocked);
    EXPECT_TRUE(k.egg[1]->isLocked);   // egg keys are their own

    tapRaw(k.rawPatty);
    Object* second = tapRaw(k.rawPatty);
    // Grill 0 took the first tap and grill 1 is still locked, so the second clone lands on the
    // newly opened grill 2.
    EXPECT_EQ(k.patty[2]->itemOnStove.get(), second);
}

TEST_F(StoveRoutingTest, PowerUpsReachEveryStoveOfEveryList) {
    build({false, true, false});
    k.stoves->saveBurntPowerUp();
    k.stoves->activeInstantCooking();
    // The loop stops at Kind::none, so a new kind is covered only if it is declared before none.
    for (auto kind = 0; kind < static_cast<int>(StoveManager::Kind::none); ++kind) {
        const auto list = k.stoves->stovesOf(static_cast<StoveManager::Kind>(kind));
        // Without this check an empty list would skip the inner loop and pass unnoticed.
        EXPECT_FALSE(list.empty()) << "kind " << kind;
        for (Stove* s : list) {
            EXPECT_TRUE(s->isAutoOn);
            EXPECT_TRUE(s->isInstantCook);
        }
    }
    // Grill 1 was built locked, and the power-up reaches it as well.
    EXPECT_TRUE(k.patty[1]->isInstantCook);
}

TEST_F(StoveRoutingTest, ABurntItemFailsALevelWhoseSideTargetIsBurning) {
    build({false});
    k.gm->sideTarget = 1;
    tapRaw(k.rawPatty);
    // 9.25 s in all: the same 0.25 + 5 as in the first test, then 4 more until the patty is burnt.
    world().advance(0.25 + 5 + 4);
    ASSERT_TRUE(itemOn(k.patty[0])->isBurnt);
    EXPECT_TRUE(k.gm->sideTargetStatus);
    EXPECT_TRUE(k.complete->shownFace.empty());
    // The status is set at the burn, but the failed screen comes about 4 s later: nothing after
    // 3.9 s, shown after 4.1 s.
    world().advance(3.9);
    EXPECT_TRUE(k.complete->shownFace.empty());
    world().advance(0.2);
    EXPECT_EQ(k.complete->shownFace, "failed");
    EXPECT_FALSE(k.gm->gamePlayUI->activeSelf());
}

TEST_F(StoveRoutingTest, ABurnInALevelWithAnotherSideTargetChangesNothing) {
    build({false});
    // Side target 2 is the disposal one used in the last test, so a burn must leave its status
    // alone.
    k.gm->sideTarget = 2;
    tapRaw(k.rawEgg);
    world().advance(0.25 + 5 + 4);
    ASSERT_TRUE(itemOn(k.egg[0])->isBurnt);
    EXPECT_FALSE(k.gm->sideTargetStatus);
    // Longer than the 4 s or so that a failed screen takes to appear, so its absence here means
    // that none was scheduled.
    world().advance(5);
    EXPECT_TRUE(k.complete->shownFace.empty());
}

TEST_F(StoveRoutingTest, AThrownAwayItemFailsALevelWhoseSideTargetIsDisposal) {
    build({false});
    k.gm->sideTarget = 2;
    Object* clone = tapRaw(k.rawFish);
    // Fish is given 6 and 3 where the patty has 5 and 4; both come to 9.25 s.
    world().advance(0.25 + 6 + 3);
    world().tap(clone);
    // The status is read 0.35 s after the tap, leaving time for the throw to finish.
    world().advance(0.35);
    EXPECT_TRUE(k.gm->sideTargetStatus);
    world().advance(4);
    EXPECT_EQ(k.complete->shownFace, "failed");
}

} // namespace
