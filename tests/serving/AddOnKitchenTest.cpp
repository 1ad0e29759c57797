// The first kitchen's burgers and hot dogs and the breakfast kitchen's eggs and pancakes,
// each order ID served from taps alone in the real kitchen scene: raw item,
// stove, plate, add-on stations and buns, then the plate to its customer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/GameConstants.h"
#include "foundation/ItemNames.h"
#include "foundation/ItemsEconomy.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameManager.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "serving/Bun.h"
#include "serving/EggPlate.h"
#include "serving/FishPlate.h"
#include "serving/PattyPlate.h"
#include "serving/PlateManager.h"
#include "serving/Sauce.h"
#include "serving/Vegitables.h"
#include "stations/CookingItem.h"
#include "tests/kitchen/KitchenServices.h"
#include "tests/serving/KitchenFixture.h"

using namespace eng;
namespace N = ItemNames;
using Names = std::vector<std::string>;

namespace {

// Level kFirstLevel + i orders the i-th dish of `kDishes` in the kitchen
// that serves it.
const std::vector<servingtest::Dish> kDishes = {
    {"A1", 0}, {"A2", 0}, {"A3", 0}, {"B1", 0}, {"B2", 0}, {"B3", 0}, {"E1", 3}, {"E2", 3}, {"E3", 3},
    {"P1", 3}, {"P2", 3},
};
// The eleven dishes take levels 10 to 20 in table order, so "B3" at index 5 is level 15.
constexpr int kFirstLevel = 10;   // clear of the tutorial and hint levels

// What a tap adds and what the plate must show after it.
struct Step {
    char what;          // 'C' cook the raw item and tap it, 'S' tap a station, 'B' tap a bun store
    const char* name;   // the station's or bun's ingredient name (the cooked item's for 'C')
    const char* id;     // the plate's order ID afterwards
};

struct Case {
    const char* order;
    std::vector<Step> steps;
};

// Plays whole orders in the real kitchen scene, with a level table that gives each dish its own
// level and a single customer. A test opens a level, waits for the customer, cooks and taps
// through the stations found by store(), and checks the plate's names, order ID and price on the
// way. Unlock and upgrade settings have to be stored before open(), because the scene takes them
// up as it is set up.
class AddOnKitchen : public servingtest::OrderKitchen {
protected:
    void SetUp() override {
        startServices(5);
        ASSERT_TRUE(economy->loadLevelTable(servingtest::oneCustomerTable(kFirstLevel, kDishes)));
        // Every add-on of the first kitchen was unlocked on earlier levels.
        for (const char* name : {"AdOn1_Tomato", "AdOn2_Lettuce", "AdOn3_Ketchup", "AdOn4_HotDogSauce"})
            Settings::setInt(std::string("UnlockItemWithName_") + name, 1);
    }

    // The ASSERT leaves only this function, so a failure is recorded but the calling test goes on.
    void open(int level) {
        openLevel(level);
        ASSERT_NE(plates, nullptr);
    }

    bool advanceUntil(const std::function<bool()>& cond, double maxSeconds) { return krtest::advanceUntil(cond, maxSeconds); }

    // The station (or bun store) of the scene that hands out this ingredient.
    TappingItems* store(const char* name) const {
        for (auto& v : gm->vegitableManager->vegitables)
            if (v && v->nameOfItem == name) return v.get();
        for (auto& s : gm->sauceManager->sauces)
            if (s && s->nameOfItem == name) return s.get();
        for (auto& b : gm->bunManager->buns)
            if (b && b->nameOfItem == name) return b.get();
        return nullptr;
    }

    // Covers the four plate kinds that the dishes in `kDishes` are put on; a dish on another kind
    // of plate needs its list added here.
    std::vector<Plate*> dishPlates() const override {
        std::vector<Plate*> out;
        for (auto& p : plates->pattyPlates) out.push_back(p.get());
        for (auto& p : plates->fishPlates) out.push_back(p.get());
        for (auto& p : plates->eggPlates) out.push_back(p.get());
        for (auto& p : plates->panCakePlates) out.push_back(p.get());
        return out;
    }
};

// Gives the expected price from the economy's own values instead of fixed numbers, so a change of
// prices does not break the tests. An "A3" adds up to patty + tomato + ketchup, and a bun in
// between changes nothing. An unknown name also gives 0.
int priceOf(const ItemsEconomy& e, const std::string& name) {
    // The egg and the pancake are paid as a patty.
    if (name == N::Patty || name == N::FriedEgg || name == N::Pancake) return e.PRICE_OF_PATTY();
    if (name == N::Fish) return e.PRICE_OF_FISH();
    if (name == N::Tomato || name == N::Bread) return e.PRICE_OF_VEGITABLE_TOMATO_SALAD();
    if (name == N::Lettuce || name == N::Butter) return e.PRICE_OF_VEGITABLE_LETTUCE_SALAD();
    if (name == N::Ketchup || name == N::Chicken) return e.PRICE_OF_KITCHUP();
    if (name == N::HotDogSauce || name == N::PancakeTopping) return e.PRICE_OF_SAUCE();
    return 0;   // buns add no price
}

TEST_F(AddOnKitchen, EveryDishOfTheFirstAndBreakfastKitchensIsServedFromTaps) {
    // The buns come at different points or not at all: "A3" is reached without one, and a bun step
    // leaves the ID as it was. A fried egg alone is "Garbage" until the bread turns it into "E1".
    const std::vector<Case> cases = {
        {"A1", {{'C', N::Patty, "A1"}, {'B', N::PattyBun, "A1"}}},
        {"A2", {{'C', N::Patty, "A1"}, {'B', N::PattyBun, "A1"}, {'S', N::Tomato, "A2"}}},
        {"A3", {{'C', N::Patty, "A1"}, {'S', N::Tomato, "A2"}, {'S', N::Ketchup, "A3"}}},
        {"B1", {{'C', N::Fish, "B1"}, {'B', N::SausageBun, "B1"}}},
        {"B2", {{'C', N::Fish, "B1"}, {'S', N::Lettuce, "B2"}, {'B', N::SausageBun, "B2"}}},
        {"B3", {{'C', N::Fish, "B1"}, {'B', N::SausageBun, "B1"}, {'S', N::Lettuce, "B2"}, {'S', N::HotDogSauce, "B3"}}},
        {"E1", {{'C', N::FriedEgg, "Garbage"}, {'S', N::Bread, "E1"}}},
        {"E2", {{'C', N::FriedEgg, "Garbage"}, {'S', N::Bread, "E1"}, {'S', N::Butter, "E2"}}},
        {"E3", {{'C', N::FriedEgg, "Garbage"}, {'S', N::Bread, "E1"}, {'S', N::Butter, "E2"}, {'S', N::Chicken, "E3"}}},
        {"P1", {{'C', N::Pancake, "P1"}}},
        {"P2", {{'C', N::Pancake, "P1"}, {'S', N::PancakeTopping, "P2"}}},
    };
    ASSERT_EQ(cases.size(), kDishes.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.order);
        // The level is worked out from the index, so both tables must keep the same order; this
        // stops a mismatch before the wrong dish is played.
        ASSERT_STREQ(kDishes[i].id, c.order);
        // Called again for each dish, on top of the call the test framework makes, so that every
        // order starts with fresh services and its own first customer.
        SetUp();
        open(kFirstLevel + static_cast<int>(i));
        Customer* customer = awaitWaitingCustomer();
        ASSERT_NE(customer, nullptr);

        Plate* plate = nullptr;
        Names names;
        int price = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.name);
            if (s.what == 'C') {
                int itemPrice = 0;
                plate = cookAndPlate(s.name, itemPrice);
                ASSERT_NE(plate, nullptr);
                EXPECT_EQ(itemPrice, priceOf(*economy, s.name));
                // The plate's own name comes first in its order list, then the ingredients in the
                // order they were added. For "A2" that is plate, patty, bun, tomato.
                names = {plate->nameOfItem, s.name};
                price = itemPrice;
            } else {
                TappingItems* station = store(s.name);
                ASSERT_NE(station, nullptr);
                ASSERT_TRUE(station->gameObject()->activeInHierarchy());
                EXPECT_TRUE(world().tap(station->gameObject()));
                names.push_back(s.name);
                price += priceOf(*economy, s.name);
                // Bun stores are left out of the station price check; that buns cost nothing shows
                // in the plate's total below.
                if (s.what == 'S') {
                    EXPECT_EQ(station->priceOfItem, priceOf(*economy, s.name));
                }
            }
            EXPECT_EQ(plate->orderNames, names);
            EXPECT_EQ(plate->idOfProduct, s.id);
            EXPECT_EQ(plate->PRICE_OF_SERVING_ITEM(), price);
        }

        // By now `price` is the sum over all steps, and that is what the customer has to pay.
        serve(plate, customer, price);
    }
}

TEST_F(AddOnKitchen, TheFirstKitchenShowsItsAddOnsOnlyOnceTheirLevelUnlockedThem) {
    // A fresh store drops the unlock keys that SetUp() wrote. It has to come before open(), which
    // decides from those keys what is shown.
    Settings::openInMemory();   // nothing unlocked yet
    open(kFirstLevel);
    for (auto& v : gm->vegitableManager->vegitables) EXPECT_FALSE(v->gameObject()->activeSelf()) << v->gameObject()->name;
    for (auto& s : gm->sauceManager->sauces) EXPECT_FALSE(s->gameObject()->activeSelf()) << s->gameObject()->name;
    // The level table shows them by these positions of the kitchen's list.
    ASSERT_GE(gm->unlockItemsbyLevel.size(), 6u);
    EXPECT_EQ(gm->unlockItemsbyLevel[1]->name, "AdOn1_Tomato");
    EXPECT_EQ(gm->unlockItemsbyLevel[2]->name, "AdOn2_Lettuce");
    EXPECT_EQ(gm->unlockItemsbyLevel[3]->name, "AdOn3_Ketchup");
    EXPECT_EQ(gm->unlockItemsbyLevel[5]->name, "AdOn4_HotDogSauce");
    EXPECT_EQ(plates->fishPlates.size(), 3u);
    EXPECT_FALSE(plates->fishPlates[0]->isLocked);
    EXPECT_TRUE(plates->fishPlates[1]->isLocked);
}

TEST_F(AddOnKitchen, AutoServeHandsOverAFinishedHotDogHalfASecondAfterItsLastAddition) {
    open(kFirstLevel + 5);   // "B3"
    Customer* customer = awaitWaitingCustomer();
    ASSERT_NE(customer, nullptr);
    // Switched on before anything is cooked; the plate must then wait until its order is finished
    // and not leave with the bare sausage.
    gm->autoServePowerUpisActive();
    EXPECT_TRUE(plates->fishPlates[0]->isAutoServeOn);
    int price = 0;
    Plate* plate = cookAndPlate(N::Fish, price);
    ASSERT_NE(plate, nullptr);
    world().tap(store(N::Lettuce)->gameObject());
    // The last addition, which starts the half second. No bun was tapped, yet the ID is already
    // "B3".
    world().tap(store(N::HotDogSauce)->gameObject());
    EXPECT_EQ(plate->idOfProduct, "B3");
    // The two steps look at 0.4 s and 0.6 s, a tenth on either side of the delay, so the check
    // does not hang on the exact frame.
    world().advance(0.4);
    EXPECT_FALSE(plate->isSentToCustomer);
    world().advance(0.2);
    EXPECT_TRUE(plate->isSentToCustomer);
    // The hot-dog halves leave with the plate.
    auto* hotDog = static_cast<FishPlate*>(plate);
    EXPECT_FALSE(hotDog->hotdog->activeSelf());
    EXPECT_FALSE(hotDog->hotdogBase->activeSelf());
}

} // namespace

TEST_F(AddOnKitchen, TheUpgradedSausageMakesTheHotDogPlatesLongAndLeavesTheBunsAlone) {
    // The normal look has to come first: the upgrade key is stored in the second round and nothing
    // in the loop takes it back.
    for (const bool upgraded : {false, true}) {
        SCOPED_TRACE(upgraded);
        // Stored before open(), since the plates pick their picture while the scene is set up.
        if (upgraded) Settings::setInt(GameConstants::key(GameConstants::meatFishUpgraded, "2"), 1);
        open(kFirstLevel);
        ASSERT_EQ(plates->fishPlates.size(), 3u);
        for (auto& ref : plates->fishPlates) {
            FishPlate* p = ref.get();
            // The picture is expected as the plate's first child; the name check makes a changed
            // child order show up as such.
            Object* picture = p->gameObject()->child(0);
            ASSERT_NE(picture->getComponent<Image>(), nullptr);
            EXPECT_EQ(picture->name, "PlatePicture");
            const char* want = upgraded ? "hotdog_plate_long" : "hotdog_plate";
            EXPECT_EQ(picture->getComponent<Image>()->sprite.name, want);
            EXPECT_EQ(p->defaultPlate->sprite.name, want);
            EXPECT_EQ(picture->size().x, upgraded ? 280.0f : 190.0f) << "the long plate is wider";
            EXPECT_EQ(p->gameObject()->size().x, upgraded ? 280.0f : 190.0f) << "and so is its tap area";
            // Checked in both rounds: the upgrade changes the plate, not the two bun halves lying
            // on it.
            EXPECT_EQ(p->hotdogBase->getComponent<Image>()->sprite.name, "bun_bottom");
            EXPECT_EQ(p->hotdog->getComponent<Image>()->sprite.name, "bun_top");
        }
    }
}
