// The stations wired into the real kitchen scenes: every kitchen's stove
// kinds, their raw items and their unlock keys.
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "tests/stations/RealKitchenFixture.h"
#include "tests/stations/StationsFixture.h"

using namespace eng;
using namespace stations_test;

namespace {

// Level 2 plays in kitchen 0, level 3 in kitchen 3, level 4 in kitchen 1 and
// level 5 in kitchen 2; customers wait long.
const char* kTable = R"([[
  [],
  [],
  [ [{"Time":600,"Dishes":0,"Thumbs Up":0,"Coins":100,"Key":1,"Customer Time":600,"Side Target Number":0,"GP_NO":0,
      "Unlock Items":[],"Customers":[{"Order 1":"A1"},{"Order 1":"B1"}]}] ],
  [ [{"Time":600,"Dishes":0,"Thumbs Up":0,"Coins":100,"Key":1,"Customer Time":600,"Side Target Number":0,"GP_NO":3,
      "Unlock Items":[],"Customers":[{"Order 1":"E1"}]}] ],
  [ [{"Time":600,"Dishes":0,"Thumbs Up":0,"Coins":100,"Key":1,"Customer Time":600,"Side Target Number":0,"GP_NO":1,
      "Unlock Items":[],"Customers":[{"Order 1":"A1_2"}]}] ],
  [ [{"Time":600,"Dishes":0,"Thumbs Up":0,"Coins":100,"Key":1,"Customer Time":600,"Side Target Number":0,"GP_NO":2,
      "Unlock Items":[],"Customers":[{"Order 1":"A1_0"}]}] ]
]])";

// Fixture that plays the real scenes with the level table above, where a level's GP_NO decides
// which kitchen is used. Store unlock keys and cooking times before play(), as the tests here do,
// because set-up opens the stoves from the stored keys.
class KitchenStationsTest : public RealKitchenTest {
protected:
    KitchenStationsTest() : RealKitchenTest(kTable) {}

    // The kitchen's counter item of one class.
    template <class T> T* counterItem() const {
        // Empty references are skipped and the first item with the component is returned. A
        // kitchen without that class gives null, so callers assert on the result before using it.
        for (auto& item : gm->cookingItemManager->cookingItems)
            if (auto* t = item ? item->gameObject()->getComponent<T>() : nullptr) return t;
        return nullptr;
    }
};

TEST_F(KitchenStationsTest, FirstKitchenGrillsPattiesAndFriesFishOnThreeStovesEach) {
    // The number in the key is the stove's index, counted from 0: "2" opens pattyStove[2], the
    // third one. Index 0 is open without a key.
    Settings::setInt(GameConstants::unlockPattyStoves + "2", 1);
    Settings::setInt(GameConstants::timerOfCookingPattyStove, 5);
    play("GamePlay", 2);
    StoveManager* stoves = gm->stoveManager.get();
    ASSERT_NE(stoves, nullptr);
    ASSERT_EQ(stoves->pattyStove.size(), 3u);
    ASSERT_EQ(stoves->fishStove.size(), 3u);
    // Set-up unlocked the stove whose key is stored; the middle one waits.
    EXPECT_FALSE(stoves->pattyStove[0]->isLocked);
    EXPECT_TRUE(stoves->pattyStove[1]->isLocked);
    EXPECT_FALSE(stoves->pattyStove[2]->isLocked);
    EXPECT_TRUE(stoves->fishStove[1]->isLocked);
    EXPECT_FALSE(stoves->fishStove[1]->byDelfaultStove->activeSelf());

    auto* patty = counterItem<Patty>();
    auto* fish = counterItem<Fish>();
    ASSERT_NE(patty, nullptr);
    ASSERT_NE(fish, nullptr);
    Object* first = tapRaw(patty);
    // The first stove is busy and the middle one locked, so this second patty passes over index 1
    // and goes to index 2.
    Object* second = tapRaw(patty);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(stoves->pattyStove[0]->itemOnStove.get(), first);
    EXPECT_EQ(stoves->pattyStove[2]->itemOnStove.get(), second);
    EXPECT_NE(tapRaw(fish), nullptr);
    EXPECT_FALSE(stoves->fishStove[0]->isFree);

    // The 5 s cooking time stored above, plus 0.3 s of slack.
    world().advance(5.3);
    EXPECT_TRUE(first->getComponent<Patty>()->isCooked);
    // The kitchen's first burger plate takes the cooked patty and frees the grill.
    EXPECT_TRUE(world().tap(first));
    EXPECT_TRUE(stoves->pattyStove[0]->isFree);
}

TEST_F(KitchenStationsTest, BreakfastKitchenCooksEggsOnItsPans) {
    play("GamePlayBakery", 3);
    StoveManager* stoves = gm->stoveManager.get();
    ASSERT_NE(stoves, nullptr);
    ASSERT_EQ(stoves->eggStove.size(), 2u);
    // This kitchen has no grills, and the manager shows that as an empty list, not as locked
    // stoves.
    EXPECT_TRUE(stoves->pattyStove.empty());
    auto* egg = counterItem<Egg>();
    ASSERT_NE(egg, nullptr);
    EXPECT_NE(tapRaw(egg), nullptr);
    EXPECT_FALSE(stoves->eggStove[0]->isFree);
    // A raw tap that finds no open and free stove makes no clone and gives null.
    EXPECT_EQ(tapRaw(egg), nullptr);   // the second pan is not bought
}

using K = StoveManager::Kind;

struct KitchenCase {
    const char* name;
    const char* scene;
    int level;
    std::vector<K> kinds;   // the stove kinds the kitchen holds
};
// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// KitchenCase. Failures then print the kitchen's name instead of raw bytes.
void PrintTo(const KitchenCase& c, std::ostream* os) { *os << c.name; }

class KitchenStoveKinds : public KitchenStationsTest, public ::testing::WithParamInterface<KitchenCase> {};

TEST_P(KitchenStoveKinds, EachRawItemLandsOnItsKindsFirstOpenStoveAndAStoredKeyOpensStoveOne) {
    const KitchenCase& c = GetParam();
    // Loops over function pointers, each returning the row of one stove kind. Key "1" is stored
    // for every kind listed, whether or not the kitchen under test has it, so one body serves all
    // the cases.
    for (const StoveKindRow& (*row)() : {pattyStoveRow, fishStoveRow, eggStoveRow, panCakeStoveRow, cakeStoveRow,
                                         shashlikStoveRow, chiniesRiceStoveRow, kababStoveRow, prathaStoveRow,
                                         mandiMeatStoveRow, bhajiStoveRow, riceCookerStoveRow, dosaStoveRow,
                                         jalaibiStoveRow, pooriStoveRow, shawarmaStoveRow, shawarmaMachineStoveRow})
        Settings::setInt(*row().unlockKey + "1", 1);
    // Must exist before play(), so that messages logged while the kitchen is being set up are
    // caught as well.
    LogCapture log;
    play(c.scene, c.level);
    EXPECT_FALSE(log.contains("frame lists too short"));
    EXPECT_FALSE(log.contains("rice cooker"));
    StoveManager* stoves = gm->stoveManager.get();
    ASSERT_NE(stoves, nullptr);

    std::vector<K> found;
    for (auto& ref : gm->cookingItemManager->cookingItems) {
        CookingItem* raw = ref.get();
        ASSERT_NE(raw, nullptr);
        if (!raw->gameObject()->activeInHierarchy()) continue;   // the scene's other kitchen
        // The kind is worked out from the item's object and then used to fetch the stoves, so a
        // wrong match shows up as a clone under the wrong parent.
        const K kind = StoveManager::kindOfItem(*raw->gameObject());
        found.push_back(kind);
        const std::vector<Stove*> list = stoves->stovesOf(kind);
        // Guards the reads of list[0] and list[1] below; the third stove is optional and is
        // checked by size.
        ASSERT_GE(list.size(), 2u) << raw->gameObject()->name;
        EXPECT_FALSE(list[1]->isLocked) << raw->gameObject()->name;
        Object* first = tapRaw(raw);
        ASSERT_NE(first, nullptr) << raw->gameObject()->name;
        EXPECT_EQ(first->parent(), list[0]->gameObject());
        Object* second = tapRaw(raw);
        ASSERT_NE(second, nullptr) << raw->gameObject()->name;
        EXPECT_EQ(second->parent(), list[1]->gameObject());
        // Only key "1" was stored, so a third stove stays locked. With indexes 0 and 1 both taken,
        // a third tap has nowhere to go.
        if (list.size() > 2) {
            EXPECT_TRUE(list[2]->isLocked);
            EXPECT_EQ(tapRaw(raw), nullptr) << raw->gameObject()->name;   // both open stoves busy
        }
    }
    std::vector<K> expected = c.kinds;
    // Items are found in the manager's order, which need not match the case's list, so both are
    // sorted first. The comparison still catches a missing, extra or repeated kind: two egg items
    // against one expected egg differ in length.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    // Every kind of the kitchen cooks its item on its first stove.
    world().advance(20);
    for (K kind : c.kinds) {
        Stove* s = stoves->stovesOf(kind)[0];
        // Nothing has been tapped since the items were placed, so each first stove must still hold
        // its own after the wait.
        ASSERT_NE(s->cookingItemOnStove(), nullptr);
        EXPECT_TRUE(s->hasDoneCook) << static_cast<int>(kind);
    }
}

// Each level must agree with the GP_NO in the table: "Bakery" and "Breakfast" load the same scene,
// and only levels 5 and 3 make them kitchens 2 and 3. The lambda names the tests after the case,
// because test names allow just letters, digits and underscores, which "GamePlay (TableSecond)"
// would break.
INSTANTIATE_TEST_SUITE_P(
    Kitchens, KitchenStoveKinds,
    ::testing::Values(KitchenCase{"First", "GamePlay", 2, {K::patty, K::fish, K::cake}},
                      KitchenCase{"Second", "GamePlay (TableSecond)", 4,
                                  {K::jalaibi, K::pratha, K::kabab, K::shawarma, K::shawarmaMachine, K::riceCooker,
                                   K::mandiMeat}},
                      KitchenCase{"Bakery", "GamePlayBakery", 5, {K::shashlik, K::chiniesRice, K::cake}},
                      KitchenCase{"Breakfast", "GamePlayBakery", 3,
                                  {K::egg, K::panCake, K::dosa, K::poori, K::bhaji}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
