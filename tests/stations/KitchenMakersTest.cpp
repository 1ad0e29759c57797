// The makers, machines and jugs in the real kitchen scenes: each maker tapped
// hands its products on, each machine starts with its kitchen, and a kitchen
// hidden by the level starts nothing.
#include <gtest/gtest.h>

#include "tests/stations/MakersFixture.h"
#include "tests/stations/RealKitchenFixture.h"

using namespace eng;
using makers_test::kFrame;

namespace {

// Level 2 in kitchen 1, 3 in kitchen 2, 4 in kitchen 3; customers wait long.
const char* kTable = R"([[
  [], [],
  [ [{"Time":600,"Dishes":0,"Thumbs Up":0,"Coins":100,"Key":1,"Customer Time":600,"Side Target Number":0,"GP_NO":1,
      "Unlock Items":[],"Customers":[{"Order 1":"D1_2"}]}] ],
  [ [{"Time":600,"Dishes":0,"Thumbs Up":0,"Coins":100,"Key":1,"Customer Time":600,"Side Target Number":0,"GP_NO":2,
      "Unlock Items":[],"Customers":[{"Order 1":"C1_0"}]}] ],
  [ [{"Time":600,"Dishes":0,"Thumbs Up":0,"Coins":100,"Key":1,"Customer Time":600,"Side Target Number":0,"GP_NO":3,
      "Unlock Items":[],"Customers":[{"Order 1":"D1_1"}]}] ]
]])";

class KitchenMakersTest : public stations_test::RealKitchenTest {
protected:
    LogCapture log;

    KitchenMakersTest() : RealKitchenTest(kTable) {}

    void SetUp() override {
        RealKitchenTest::SetUp();
        for (const std::string* key : {&GameConstants::timerOfTandoor, &GameConstants::timerOfHummusMachine,
                                       &GameConstants::timerOfPieMaking, &GameConstants::timerOfCakeMaking,
                                       &GameConstants::timerOfgolGappyMaking})
            Settings::setInt(*key, 2);
    }
    // The level's layout, shown at set-up, starts its stations on the second frame.
    void play(const std::string& scene, int level) { RealKitchenTest::play(scene, level, 2); }
    int handedTo(const std::string& entry) const { return makers_test::handedTo(log, entry); }
    // Taps a maker where it stands on screen, as the player would.
    static void tapOnScreen(Object* o) {
        world().tapAt({o->position().x, o->position().y});
        world().frame(kFrame);
    }
};

TEST_F(KitchenMakersTest, TableSecondBakesNaanAndHummusAndRunsItsDrinkMachines) {
    play("GamePlay (TableSecond)", 2);
    IndianDishesHolderManager* dishes = gm->indianDishesHolderManager.get();
    ASSERT_NE(dishes, nullptr);
    ASSERT_TRUE(dishes->tandoor && dishes->hummus && dishes->sugerCaneMachine && dishes->sugerCoffeeMachine);
    EXPECT_EQ(gm->hummuseMaker.get(), dishes->hummus.get());
    EXPECT_TRUE(dishes->tandoor->gameObject()->activeInHierarchy());
    EXPECT_TRUE(dishes->sugerCaneMachine->isWorking);
    EXPECT_TRUE(dishes->sugerCoffeeMachine->isWorking);

    tapOnScreen(dishes->tandoor->gameObject());
    tapOnScreen(dishes->hummus->gameObject());
    EXPECT_TRUE(dishes->tandoor->isWorking);
    EXPECT_TRUE(dishes->hummus->isWorking);
    world().advance(2.2);
    // The first holder of each kind took the product.
    ASSERT_FALSE(dishes->nanHolder.empty());
    ASSERT_FALSE(dishes->hummusHolder.empty());
    EXPECT_TRUE(dishes->nanHolder[0]->onPlace);
    EXPECT_TRUE(dishes->hummusHolder[0]->onPlace);
    // The fries station's smoke waits for level 125.
    Object* fries = gm->gplays[1]->findChild("FriesStation");
    ASSERT_NE(fries, nullptr);
    EXPECT_FALSE(fries->findChild("Smoke")->activeSelf());
}

TEST_F(KitchenMakersTest, KitchenTwoBakesPiesAndCakesAndPoursSodaAndCoffee) {
    play("GamePlayBakery", 3);
    ASSERT_TRUE(gm->pieMaker && gm->cakeMaker && gm->coffeejuicer && gm->waflejuicer3 && gm->juicer_Soda_Mangaer);
    Jicer_Soda_Manager* sodas = gm->juicer_Soda_Mangaer.get();
    ASSERT_EQ(sodas->juicerSoda.size(), 3u);
    EXPECT_TRUE(sodas->juicerSoda[0]->isWorking);
    EXPECT_FALSE(sodas->juicerSoda[1]->isWorking);   // locked
    EXPECT_TRUE(gm->coffeejuicer->isWorking);        // the glass asked for its fill at set-up

    tapOnScreen(gm->pieMaker->gameObject());
    tapOnScreen(gm->cakeMaker->gameObject());
    EXPECT_TRUE(gm->pieMaker->isWorking);
    EXPECT_TRUE(gm->cakeMaker->isWorking);
    world().advance(2.2);
    DessertHolderManager* desserts = gm->dessertHolderManager.get();
    ASSERT_TRUE(desserts && !desserts->pieHolders.empty() && !desserts->cakeHolders.empty());
    EXPECT_TRUE(desserts->pieHolders[0]->onPlace);
    EXPECT_TRUE(desserts->cakeHolders[0]->onPlace);   // a batch of one; the other holders are locked
}

TEST_F(KitchenMakersTest, KitchenThreeMakesGolGappaAndLassiAndKitchenTwoIsNotBuilt) {
    play("GamePlayBakery", 4);
    IndianDishesHolderManager* dishes = gm->indianDishesHolderManager.get();
    ASSERT_TRUE(dishes && dishes->golGappyMaker && dishes->chatti_Lassi);
    EXPECT_TRUE(dishes->chatti_Lassi->isWorking);
    // The scene builds only the level's kitchen: no soda machine, no pie oven.
    EXPECT_EQ(gm->juicer_Soda_Mangaer.get(), nullptr);
    EXPECT_EQ(gm->pieMaker.get(), nullptr);

    tapOnScreen(dishes->golGappyMaker->gameObject());
    EXPECT_TRUE(dishes->golGappyMaker->isWorking);
    world().advance(2.2);
    ASSERT_FALSE(dishes->golGappyHolders.empty());
    EXPECT_TRUE(dishes->golGappyHolders[0]->onPlace);
}

TEST_F(KitchenMakersTest, InstantCookingReachesTheDishManagersMakers) {
    play("GamePlayBakery", 4);
    gm->activePowerUp(2);
    IndianDishesHolderManager* dishes = gm->indianDishesHolderManager.get();
    ASSERT_TRUE(dishes && dishes->golGappyMaker);
    EXPECT_TRUE(dishes->golGappyMaker->isInstantCook);
    EXPECT_TRUE(dishes->chatti_Lassi->isInstantCook);
}

TEST_F(KitchenMakersTest, InstantCookingReachesThePieOvenButNotTheCakeMaker) {
    play("GamePlayBakery", 3);
    gm->activePowerUp(2);
    ASSERT_TRUE(gm->pieMaker && gm->cakeMaker);
    EXPECT_TRUE(gm->pieMaker->isInstantCook);
    EXPECT_FALSE(gm->cakeMaker->isInstantCook);
}

} // namespace
