// Cookable items: the tier refresh, the tutorial flag of counter items and
// the bin booking of burnt items, bonus level included.
#include <gtest/gtest.h>

#include "tests/stations/StationsFixture.h"

using namespace eng;
using namespace stations_test;

namespace {

// Fixture that runs before each test with the world reset and settings opened in memory. The tests
// store upgrade keys, call upgradeMeat() or tap counter items, and then read back pictures, flags
// and statistics.
class CookingItemTest : public ::testing::Test {
protected:
    StationsKitchen k;

    void SetUp() override {
        world().reset();
        Settings::openInMemory();
        // Fish cook in 2 s and burn 1 s later. binABurntFish() adds up these same numbers, so
        // change both together.
        StationsKitchen::setTimes(GameConstants::timerOfCookingFishStove, 2, GameConstants::timerOfBurningFishStove, 1);
        k.build({false, false, false});
        world().frame(kFrame);
    }

    template <class I> I* item(const std::string& name) {
        BuildScope b;
        return k.makeItem<I>(name, {100, 100});
    }
    // Reads the picture on the item's own Image, which is the counter look. A clone's cooked
    // picture sits on its first child instead.
    static std::string own(CookingItem* i) { return i->gameObject()->getComponent<Image>()->sprite.name; }

    // A fish cooked and burnt on a pan, then tapped into the bin.
    void binABurntFish() {
        Object* clone = tapRaw(k.rawFish);
        // A fatal assertion returns from this helper only, not from the calling test, and it
        // compiles only while the helper returns void.
        ASSERT_NE(clone, nullptr);
        // 3.25 s in all: 2 s to cook, 1 s to burn and 0.25 s on top.
        world().advance(0.25 + 2 + 1);
        ASSERT_TRUE(clone->getComponent<CookingItem>()->isBurnt);
        world().tap(clone);
        // Callers check the counts and bin the next fish right after this returns, so the wait has
        // to outlast the trip to the bin.
        world().advance(0.35);
    }
};

struct TierCase {
    // key1 and key2 are the values stored under the upgrade keys ending in "1" and "2"; tier is
    // the one expected to win.
    int key1, key2, tier;
};

class TierRefresh : public CookingItemTest, public ::testing::WithParamInterface<TierCase> {};

TEST_P(TierRefresh, TheHighestBoughtTierWinsForPicturesCounterAndPlate) {
    const TierCase c = GetParam();
    Settings::setInt(GameConstants::meatPattyUpgraded + "1", c.key1);
    Settings::setInt(GameConstants::meatPattyUpgraded + "2", c.key2);
    k.items->upgradeMeat();
    // Tier 0 pictures carry no number: tier 0 gives "PattyPlate", tier 2 gives "PattyPlate2".
    const std::string suffix = c.tier == 0 ? "" : std::to_string(c.tier);
    EXPECT_EQ(k.rawPatty->imagesTransforamtion[2].name, "PattyBurnt" + suffix);
    EXPECT_EQ(own(k.rawPatty), "PattyCounter" + suffix);
    EXPECT_EQ(k.rawPatty->plateCookingItemImage.name, "PattyPlate" + suffix);
    // The clone keeps the tier of the moment it was made.
    Object* clone = tapRaw(k.rawPatty);
    EXPECT_EQ(clone->child(0)->getComponent<Image>()->sprite.name, "PattyCooked" + suffix);
}

// {1, 1, 2} has both tiers bought and the higher wins. {0, 1, 2} shows that tier 2 does not need
// tier 1. {2, 0, 0} shows that a stored 2 does not count as bought.
INSTANTIATE_TEST_SUITE_P(Keys, TierRefresh,
                         ::testing::Values(TierCase{0, 0, 0}, TierCase{1, 0, 1}, TierCase{0, 1, 2}, TierCase{1, 1, 2},
                                           TierCase{2, 0, 0}));

TEST_F(CookingItemTest, CakesKeepTheScenePlatePictureAndShawarmaMeatFollowsTheBreadKey) {
    auto* cake = item<Cakes>("Cake");
    cake->plateCookingItemImage = "SceneCakePlate";
    auto* meat = item<ShawarmaMeat>("Meat");
    Settings::setInt(GameConstants::meatCakeUpgraded + "1", 1);
    // The two shawarma keys get different tiers so the checks can tell them apart: the raw and
    // counter pictures follow this one to tier 2, the plate picture follows the bread key to tier
    // 1.
    Settings::setInt(GameConstants::ShawarmaMeatUpgraded + "2", 1);
    Settings::setInt(GameConstants::ShawarmaMeatwithbreadUpgraded + "1", 1);
    k.items->upgradeMeat();
    EXPECT_EQ(own(cake), "CakeCounter1");
    EXPECT_EQ(cake->plateCookingItemImage.name, "SceneCakePlate");
    EXPECT_EQ(meat->imagesTransforamtion[0].name, "MeatRaw2");
    EXPECT_EQ(own(meat), "MeatCounter2");
    EXPECT_EQ(meat->plateCookingItemImage.name, "MeatPlate1");
}

TEST_F(CookingItemTest, AShortTierSetStopsOnlyThatItemsRefresh) {
    // One picture is too few for a tier set, so not even this entry is applied: index 0 stays
    // "PattyRaw".
    k.rawPatty->Upgraded1Images = {"only one"};
    Settings::setInt(GameConstants::meatPattyUpgraded + "1", 1);
    Settings::setInt(GameConstants::meatFishUpgraded + "1", 1);
    k.items->upgradeMeat();
    EXPECT_EQ(k.rawPatty->imagesTransforamtion[0].name, "PattyRaw");   // tier 0 applied, then stopped
    EXPECT_EQ(own(k.rawFish), "FishCounter1");                        // the next item refreshes
}

TEST_F(CookingItemTest, OnlyTheFirstTapOnACounterItemSwitchesTheHintOff) {
    EXPECT_FALSE(k.rawFish->HastutorialRun);
    Object* clone = tapRaw(k.rawFish);
    EXPECT_TRUE(k.rawFish->HastutorialRun);
    EXPECT_FALSE(clone->getComponent<CookingItem>()->HastutorialRun);
}

TEST_F(CookingItemTest, BinnedItemsReportTheSideTargetAndCountOnceEach) {
    k.gm->sideTarget = 0;
    binABurntFish();
    binABurntFish();
    EXPECT_EQ(k.record->data.statistics.items_trashed, 2);
    EXPECT_EQ(k.record->data.statistics.items_burned, 2);
    EXPECT_TRUE(k.fish[0]->isFree);
    // Outside a bonus level, binning burnt items brings up no closing face.
    EXPECT_TRUE(k.complete->shownFace.empty());
}

TEST_F(CookingItemTest, TheThirdThrownItemEndsABonusLevel) {
    Object* marks = nullptr;
    {
        BuildScope b;
        marks = newObject("TrashUI", k.counter);
        for (int i = 0; i < 3; ++i) newObject("Mark", marks)->addComponent<Image>()->sprite = "bin_on";
    }
    k.gm->trashUI = marks;
    k.gm->iconTrash_off = "bin_off";
    Settings::setInt(GameConstants::bunusLevelCheck, 1);
    binABurntFish();
    binABurntFish();
    // The marks go out from the first child on, one per binned item, so after two items child 1 is
    // off and child 2 is still on.
    EXPECT_EQ(marks->child(1)->getComponent<Image>()->sprite.name, "bin_off");
    EXPECT_EQ(marks->child(2)->getComponent<Image>()->sprite.name, "bin_on");
    EXPECT_TRUE(k.complete->shownFace.empty());
    binABurntFish();
    EXPECT_EQ(marks->child(2)->getComponent<Image>()->sprite.name, "bin_off");
    EXPECT_EQ(k.complete->shownFace, "bonusOver");
    // Both bin counters return to 0 when the bonus level ends, while the saved statistic keeps its
    // total of 3.
    EXPECT_EQ(k.gm->itemIsInBinCount, 0);
    EXPECT_EQ(k.gm->itemIsInBinIcon, 0);
    EXPECT_EQ(k.record->data.statistics.items_trashed, 3);
}

} // namespace
