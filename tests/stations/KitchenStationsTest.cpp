// The stations wired into the real kitchen scenes: patty and fish stoves in
// kitchen 0 of "GamePlay", the egg pans in kitchen 3 of "GamePlayBakery".
#include <gtest/gtest.h>

#include "foundation/ProductsGame.h"
#include "scenes/KitchenScene.h"
#include "tests/stations/StationsFixture.h"

using namespace eng;
using namespace stations_test;

namespace {

// Level 2 plays in kitchen 0, level 3 in kitchen 3; customers wait long.
const char* kTable = R"([[
  [],
  [],
  [ [{"Time":600,"Dishes":0,"Thumbs Up":0,"Coins":100,"Key":1,"Customer Time":600,"Side Target Number":0,"GP_NO":0,
      "Unlock Items":[],"Customers":[{"Order 1":"A1"},{"Order 1":"B1"}]}] ],
  [ [{"Time":600,"Dishes":0,"Thumbs Up":0,"Coins":100,"Key":1,"Customer Time":600,"Side Target Number":0,"GP_NO":3,
      "Unlock Items":[],"Customers":[{"Order 1":"E1"}]}] ]
]])";

class KitchenStationsTest : public ::testing::Test {
protected:
    krtest::TempDir dataDir;
    GameManager* gm = nullptr;

    void SetUp() override {
        world().reset();
        Settings::openInMemory();
        files::setDataDir(dataDir.path());
        {
            BuildScope b;
            Object* services = newObject("Services");
            services->addComponent<ItemsEconomy>();
            services->addComponent<ProductsGame>();
            services->addComponent<achievementManager>();
        }
        world().frame(kFrame);   // the services start (the economy reads the shipped table)
    }
    void TearDown() override { world().reset(); }

    void play(const std::string& scene, int level) {
        ASSERT_TRUE(ItemsEconomy::instance->loadLevelTable(kTable));
        ASSERT_TRUE(ItemsEconomy::instance->initializeData(level, 1));
        {
            BuildScope b;
            buildKitchenScene(scene);
        }
        world().frame(kFrame);
        gm = GameManager::instance.get();
        ASSERT_NE(gm, nullptr);
    }
    // The kitchen's counter item of one class.
    template <class T> T* counterItem() const {
        for (auto& item : gm->cookingItemManager->cookingItems)
            if (auto* t = item ? item->gameObject()->getComponent<T>() : nullptr) return t;
        return nullptr;
    }
};

TEST_F(KitchenStationsTest, FirstKitchenGrillsPattiesAndFriesFishOnThreeStovesEach) {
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
    Object* second = tapRaw(patty);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(stoves->pattyStove[0]->itemOnStove.get(), first);
    EXPECT_EQ(stoves->pattyStove[2]->itemOnStove.get(), second);
    EXPECT_NE(tapRaw(fish), nullptr);
    EXPECT_FALSE(stoves->fishStove[0]->isFree);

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
    EXPECT_TRUE(stoves->pattyStove.empty());
    auto* egg = counterItem<Egg>();
    ASSERT_NE(egg, nullptr);
    EXPECT_NE(tapRaw(egg), nullptr);
    EXPECT_FALSE(stoves->eggStove[0]->isFree);
    EXPECT_EQ(tapRaw(egg), nullptr);   // the second pan is not bought
}

} // namespace
