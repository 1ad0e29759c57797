// A burger job of the shipped level table played in the first kitchen from
// the first customer to the last, with taps only, on the hand-driven clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/ItemsEconomy.h"
#include "foundation/achievementManager.h"
#include "kitchen/Combo.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameComplete.h"
#include "kitchen/GameManager.h"
#include "kitchen/PowerUp.h"
#include "kitchen/UiMAnager.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "serving/Bun.h"
#include "serving/PattyPlate.h"
#include "serving/PlateManager.h"
#include "stations/CookingItem.h"
#include "stations/StoveManager.h"
#include "tests/kitchen/KitchenServices.h"

using namespace eng;

namespace {

class BurgerLevel : public krtest::KitchenSceneTest {
protected:
    CustomerManager* cm = nullptr;
    PlateManager* plates = nullptr;
    CookingItem* rawPatty = nullptr;
    Bun* bunStore = nullptr;

    void SetUp() override { startServices(11); }   // reads the shipped "GameData"

    void open(int levelNumber, int jobNumber) {
        openJob(levelNumber, jobNumber);
        ASSERT_NE(gm, nullptr);
        ASSERT_EQ(economy->gpNumber, 0);   // the burger kitchen
        cm = gm->customerManager.get();
        plates = gm->plateManager.get();
        ASSERT_NE(plates, nullptr);
        ASSERT_NE(gm->cookingItemManager.get(), nullptr);
        for (auto& item : gm->cookingItemManager->cookingItems)
            if (item && item->gameObject()->has<Patty>()) rawPatty = item.get();
        ASSERT_NE(rawPatty, nullptr);
        ASSERT_NE(gm->bunManager.get(), nullptr);
        ASSERT_FALSE(gm->bunManager->buns.empty());
        bunStore = gm->bunManager->buns[0].get();
    }

    bool advanceUntil(const std::function<bool()>& cond, double maxSeconds) { return krtest::advanceUntil(cond, maxSeconds); }

    // The first seated customer still waiting for an "A1".
    Customer* waitingForBurger() const {
        for (auto& ref : cm->customerOnTableList) {
            Customer* c = ref.get();
            if (!c || !c->isWaiting) continue;
            for (auto& id : c->orderID)
                if (id == "A1") return c;
        }
        return nullptr;
    }

    // Patty on the grill, cooked patty on a plate, bun on top: returns the plate.
    PattyPlate* makeBurger() {
        Object* before = rawPatty->itemClone.get();
        world().tap(rawPatty->gameObject());
        Object* clone = rawPatty->itemClone.get();
        EXPECT_NE(clone, before);
        if (!clone || clone == before) return nullptr;
        auto* cooking = clone->getComponent<CookingItem>();
        EXPECT_TRUE(advanceUntil([&] { return cooking->isCooked; }, 10));
        world().tap(clone);
        PattyPlate* plate = nullptr;
        for (auto& p : plates->pattyPlates)
            if (clone->isChildOf(p->gameObject())) plate = p.get();
        EXPECT_NE(plate, nullptr);
        world().tap(bunStore->gameObject());
        return plate;
    }
};

TEST_F(BurgerLevel, AnAllBurgerJobPlayedFromTheFirstCustomerToTheLast) {
    // Level 1, job 2: four customers who each order one "A1", dishes task.
    open(1, 2);
    ASSERT_EQ(gm->totalCustomersOfLevel, 4);
    ASSERT_EQ(gm->currentTask, 1);
    const int coinsBefore = economy->SET_GET_TOTAL_COINS_OF_GAME();
    const int pattyPrice = economy->PRICE_OF_PATTY();

    for (int served = 0; served < 4; ++served) {
        SCOPED_TRACE(served);
        Customer* customer = nullptr;
        ASSERT_TRUE(advanceUntil([&] { return (customer = waitingForBurger()) != nullptr; }, 40));
        PattyPlate* plate = makeBurger();
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->orderNames,
                  (std::vector<std::string>{ItemNames::PattyPlate, ItemNames::Patty, ItemNames::PattyBun}));
        EXPECT_EQ(plate->idOfProduct, "A1");
        EXPECT_EQ(plate->PRICE_OF_SERVING_ITEM(), pattyPrice);

        world().tap(plate->gameObject());
        EXPECT_TRUE(plate->isSentToCustomer);
        // A second tap during the flight neither serves nor bins it.
        world().runFrames(3);
        world().tap(plate->gameObject());
        EXPECT_EQ(plate->doubleTap, 0);
        ASSERT_TRUE(advanceUntil([&] { return plate->isFree() && plate->gameObject()->activeSelf(); }, 2));
        EXPECT_EQ(customer->rewardOfItems, pattyPrice);
    }
    ASSERT_TRUE(advanceUntil([&] { return gm->isGameCompleted; }, 30));

    EXPECT_EQ(gm->serveDishes, 4);
    EXPECT_EQ(gm->currentCoins, 4 * pattyPrice);
    EXPECT_EQ(gm->thumbsUp, 0);   // happy customers count only in their own task
    EXPECT_TRUE(gm->isSucceeded);
    EXPECT_EQ(gm->gameComplete->shownFace, "completed");
    // The payouts and the combo's bonus go to the stored total.
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), coinsBefore + gm->currentCoins + gm->getComboCoins());

    const auto& stats = record->data.statistics;
    EXPECT_EQ(stats.customer_served, 4);
    EXPECT_EQ(stats.angry_customers, 0);
    EXPECT_EQ(stats.items_trashed, 0);
    EXPECT_EQ(stats.levels_tried, 1);
    EXPECT_EQ(Settings::getInt("DishServingCounter", 0), 4);
    EXPECT_EQ(Settings::getInt("dishServingCounterForAchive", 0), 4);
    EXPECT_EQ(Settings::getInt("DRinkServingCounter", 0), 0);
    EXPECT_EQ(record->data.achievements.at(0).status, 2);
}

TEST_F(BurgerLevel, AKitchenWithThreeBurgerPlatesTheFirstOpen) {
    open(1, 2);
    ASSERT_EQ(plates->pattyPlates.size(), 3u);
    EXPECT_FALSE(plates->pattyPlates[0]->isLocked);
    EXPECT_TRUE(plates->pattyPlates[1]->isLocked);
    EXPECT_TRUE(plates->pattyPlates[2]->isLocked);

    // A bun with no patty waiting for it is thrown away at once.
    world().tap(bunStore->gameObject());
    EXPECT_EQ(bunStore->bunObjects.get(), nullptr);
}

TEST_F(BurgerLevel, BoughtPlatesOpenAtTheKitchenStart) {
    Settings::setInt("UNLOCK_PLATE_1", 1);
    open(1, 2);
    EXPECT_FALSE(plates->pattyPlates[1]->isLocked);
    EXPECT_FALSE(plates->pattyPlates[1]->lockOfPlate->activeSelf());
    EXPECT_TRUE(plates->pattyPlates[2]->isLocked);
}

TEST_F(BurgerLevel, AutoServeHandsAReadyBurgerOverHalfASecondAfterItsLastAddition) {
    open(1, 2);
    Customer* customer = nullptr;
    ASSERT_TRUE(advanceUntil([&] { return (customer = waitingForBurger()) != nullptr; }, 40));
    gm->autoServePowerUpisActive();
    PattyPlate* plate = plates->pattyPlates[0].get();
    EXPECT_TRUE(plate->isAutoServeOn);
    EXPECT_FALSE(plate->isClickable);

    Object* before = rawPatty->itemClone.get();
    world().tap(rawPatty->gameObject());
    Object* clone = rawPatty->itemClone.get();
    ASSERT_NE(clone, before);
    auto* cooking = clone->getComponent<CookingItem>();
    ASSERT_TRUE(advanceUntil([&] { return cooking->isCooked; }, 10));
    world().tap(clone);
    ASSERT_EQ(plate->idOfProduct, "A1");
    world().advance(0.3);
    world().tap(bunStore->gameObject());   // a bun only names itself: the wait goes on
    EXPECT_EQ(plate->orderNames.size(), 3u);
    world().advance(0.15);
    EXPECT_FALSE(plate->isSentToCustomer);
    world().advance(0.1);
    EXPECT_TRUE(plate->isSentToCustomer);
    ASSERT_TRUE(advanceUntil([&] { return customer->rewardOfItems > 0; }, 2));
}

TEST_F(BurgerLevel, DoubleCoinsPayTwiceIntoTheLevelAndTheStoredTotal) {
    open(1, 2);
    const int coinsBefore = economy->SET_GET_TOTAL_COINS_OF_GAME();
    gm->activePowerUp(3);
    EXPECT_EQ(Settings::getInt("doubleCoinsBoostCounter", 0), 1);
    EXPECT_EQ(record->data.statistics.boosts_used, 1);
    gm->getAndSetTargetesThing(25, 1, false);
    EXPECT_EQ(gm->currentCoins, 50);
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), coinsBefore + 50);
    EXPECT_EQ(gm->serveDishes, 1);

    // Dishes are counted for an angry leaver too; an unknown power-up changes nothing.
    gm->getAndSetTargetesThing(0, 2, true);
    EXPECT_EQ(gm->serveDishes, 3);
    gm->activePowerUp(4);
    EXPECT_EQ(record->data.statistics.boosts_used, 1);
}

// A servable that keeps its order ID in flight, as a holder item would.
class FlyingDish : public Behaviour<FlyingDish, OrderServingScript> {
public:
    int servingActions = 0;
    void resetProductID() override {}
    void onServingAction() override { ++servingActions; }
};

TEST_F(BurgerLevel, AThingOnItsWayToACustomerIsNeverServedAgain) {
    open(1, 2);
    // Two customers wait for an "A1": a second offer of the same thing would find the other.
    auto waiting = [&] {
        int n = 0;
        for (auto& c : cm->customerOnTableList) n += c && c->isWaiting;
        return n;
    };
    ASSERT_TRUE(advanceUntil([&] { return waiting() == 2; }, 40));
    Customer* customer = waitingForBurger();
    Customer* other = cm->customerOnTableList[1].get();
    FlyingDish* dish = nullptr;
    {
        BuildScope b;
        dish = newObject("Dish")->addComponent<FlyingDish>();
        dish->idOfProduct = "A1";
        dish->priceOfServingItem = 7;
    }
    gm->clickedOnItemForServing(dish);
    ASSERT_TRUE(dish->isSentToCustomer);
    gm->clickedOnItemForServing(dish);   // same ID still on it: no second match
    ASSERT_TRUE(advanceUntil([&] { return dish->servingActions > 0; }, 2));
    world().advance(1);
    EXPECT_EQ(dish->servingActions, 1);
    EXPECT_EQ(customer->rewardOfItems, 7);
    EXPECT_EQ(other->orderID, std::vector<std::string>{"A1"});
    EXPECT_EQ(Settings::getInt("DishServingCounter", 0), 1);
}

TEST_F(BurgerLevel, FourBurgersInOneStreakPayTheComboBonusAndWinTheLevel) {
    open(1, 2);
    // A window long enough for the whole job, and the highest draw at every serve.
    Combo* combo = gm->uiManager->combo.get();
    ASSERT_NE(combo, nullptr);
    combo->comboTimer = combo->timeToIncrease = 60;
    random::setSource([](int lo, int hi) { return hi > lo ? hi - 1 : lo; });
    Settings::setInt("isDoubleCoinsOn", 0);
    const int coinsBefore = economy->SET_GET_TOTAL_COINS_OF_GAME();
    const int price = economy->PRICE_OF_PATTY();

    for (int served = 0; served < 4; ++served) {
        SCOPED_TRACE(served);
        ASSERT_TRUE(advanceUntil([&] { return waitingForBurger() != nullptr; }, 40));
        PattyPlate* plate = makeBurger();
        ASSERT_NE(plate, nullptr);
        world().tap(plate->gameObject());
        ASSERT_TRUE(advanceUntil([&] { return plate->isFree(); }, 2));
        EXPECT_EQ(combo->comboCounter, served + 1);
    }
    random::setSource({});
    // Draws of 0, 1, 2 and 3 times the price.
    EXPECT_EQ(gm->getComboCoins(), 6 * price);
    ASSERT_TRUE(advanceUntil([&] { return gm->isGameCompleted; }, 30));
    EXPECT_TRUE(gm->isSucceeded);
    EXPECT_EQ(gm->gameComplete->shownFace, "completed");
    EXPECT_EQ(Settings::getInt("DialogueCounter", 0), 1);
    // The bonus is in the stored total but not in the level's coins.
    EXPECT_EQ(gm->currentCoins, 4 * price);
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), coinsBefore + 4 * price + 6 * price);
}

TEST_F(BurgerLevel, HappyCustomersAreCountedInTheirTask) {
    open(1, 2);
    gm->currentTask = 2;
    const int likes = record->data.statistics.customer_likes;
    gm->getAndSetTargetesThing(10, 1, false);
    gm->getAndSetTargetesThing(10, 1, true);
    EXPECT_EQ(gm->thumbsUp, 1);
    EXPECT_EQ(record->data.statistics.customer_likes, likes + 1);
    EXPECT_EQ(gm->serveDishes, 0);
}

} // namespace
