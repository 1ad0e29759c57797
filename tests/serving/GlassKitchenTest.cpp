// The poured drinks in the real kitchen scenes on the hand-driven clock: the
// jug cycle pours the open glasses of a row, a served glass resets at home
// and is poured again, a waffle cooks on a tap, soda glasses find their
// holders, and the auto-serve power-up offers what is filled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "serving/GlassManagers.h"
#include "serving/HolderManagers.h"
#include "serving/Pourer.h"
#include "stations/DrinkMachine.h"
#include "stations/JugFiller.h"
#include "tests/kitchen/KitchenServices.h"
#include "tests/serving/KitchenFixture.h"

using namespace eng;

namespace {

constexpr int kPour = 2;   // seconds of every pour here

// Level n orders one drink in its kitchen.
const std::vector<servingtest::Order> kDrinks = {
    {2, 0, "D1"}, {3, 2, "D1_0"}, {4, 2, "W1"}, {5, 2, "D2"}, {6, 3, "D1_1"}, {7, 3, "D3"}, {8, 3, "D4"},
};

class GlassKitchen : public servingtest::OrderKitchen {
protected:
    GlassHolderManager* glasses = nullptr;
    LogCapture log;

    void SetUp() override {
        startServices(4);
        ASSERT_TRUE(economy->loadLevelTable(servingtest::eightCustomerTable(kDrinks)));
        for (const std::string* key : {&GameConstants::timerOfJuicer, &GameConstants::timerOfTeaMaker,
                                       &GameConstants::timerOfWafle, &GameConstants::timerOfSodaMachine})
            Settings::setInt(*key, kPour);
    }
    void open(int level) {
        openLevel(level);
        glasses = gm->glassHolderManager.get();
        ASSERT_NE(glasses, nullptr);
    }
    static bool filled(const PouredGlass* g) { return g->isFilled; }
    static float levelOf(const PouredGlass* g) { return g->level() ? g->level()->fillAmount : -1; }
};

TEST_F(GlassKitchen, ThreeOpenJuiceGlassesPourTogetherAndAServedOneIsBackAtHomeAndPouredAgain) {
    Settings::setInt(GameConstants::coinsUpgraded + GameConstants::unlockJuiceGlasses + "1", 1);
    Settings::setInt(GameConstants::coinsUpgraded + GameConstants::unlockJuiceGlasses + "2", 1);
    open(2);
    ASSERT_EQ(glasses->glasses.size(), 3u);
    for (auto& g : glasses->glasses) EXPECT_FALSE(g->isLocked);
    advance(0.5);
    for (auto& g : glasses->glasses) EXPECT_GT(levelOf(g.get()), 0.0f);   // all three pour at once
    advance(kPour - 0.5 + 0.3);
    for (auto& g : glasses->glasses) EXPECT_TRUE(filled(g.get()));

    Customer* c = awaitCustomer("D1");
    ASSERT_NE(c, nullptr);
    Glass* second = glasses->glasses[1].get();
    const Vec3 home = second->glassPosition->position();
    tap(second->gameObject());
    EXPECT_EQ(served(c), 1);
    advance(0.45);   // on the customer
    EXPECT_EQ(c->rewardOfItems, economy->PRICE_OF_COLD_DRINK());
    EXPECT_FALSE(filled(second));
    EXPECT_EQ(second->gameObject()->position().x, home.x);
    EXPECT_EQ(second->gameObject()->position().y, home.y);
    advance(0.3);
    EXPECT_GT(levelOf(second), 0.0f);   // poured again
}

TEST_F(GlassKitchen, ASecondPourReplacesTheFirstSoAStalePourNeverFillsTheGlass) {
    open(2);
    Glass* first = glasses->glasses[0].get();
    advance(kPour + 0.5);
    ASSERT_TRUE(filled(first));
    // Served and reset, then asked again while a stale pour would still run.
    first->isFilled = false;
    first->level()->fillAmount = 0;
    gm->juicer->jugFillGlass(first->gameObject());
    advance(1.0);
    gm->juicer->jugFillGlass(first->gameObject());
    advance(kPour - 0.6);   // the first pour's end
    EXPECT_FALSE(filled(first));
    advance(1.0);
    EXPECT_TRUE(filled(first));
}

TEST_F(GlassKitchen, ALockedJuiceGlassIsNeverPouredOrPaid) {
    open(2);
    Glass* locked = glasses->glasses[2].get();
    ASSERT_TRUE(locked->isLocked);
    EXPECT_TRUE(locked->gameObject()->activeInHierarchy());   // stands there from the start
    gm->autoServePowerUpisActive();
    advance(kPour + 0.5);
    EXPECT_FALSE(filled(locked));
    EXPECT_EQ(levelOf(locked), 0.0f);
    locked->isFilled = true;   // even filled by hand, a locked glass is neither offered nor tapped
    locked->serveDrinkAuto();
    locked->onTap();
    EXPECT_FALSE(locked->isSentToCustomer);
    EXPECT_EQ(locked->priceOfServingItem, 0);
}

TEST_F(GlassKitchen, UnderAutoServeAJuiceGlassIsOfferedAsItFillsWhileTheNextPours) {
    Settings::setInt(GameConstants::coinsUpgraded + GameConstants::unlockJuiceGlasses + "1", 1);
    Settings::setInt(GameConstants::timerOfJuicer, 12);   // the first fill comes once a customer waits
    open(2);
    Customer* c = awaitCustomer("D1");
    ASSERT_NE(c, nullptr);
    gm->autoServePowerUpisActive();
    krtest::advanceUntil([&] { return served(c) > 0; }, 15);
    EXPECT_EQ(served(c), 1);
}

TEST_F(GlassKitchen, TheTeaPotIgnoresARequestWhilePouringAndPoursThatCupAfterItsReport) {
    Settings::setInt(GameConstants::unlockTeaCups + "1", 0);
    open(6);
    ASSERT_TRUE(gm->teamaker && glasses->Cups.size() == 3);
    TeaCup* first = glasses->Cups[0].get();
    TeaCup* second = glasses->Cups[1].get();
    advance(0.5);
    EXPECT_TRUE(gm->teamaker->isWorking);
    gm->teamaker->FillTeaCup(second->gameObject());
    advance(0.3 + 0.1 + kPour);
    EXPECT_TRUE(filled(first));
    EXPECT_FALSE(filled(second));
    // After its report the cycle sends the pot to the next empty cup.
    advance(0.4 + kPour + 0.3);
    EXPECT_TRUE(filled(second));
    // The third, then every cup filled: the pot goes back to its rest place.
    advance(2 * (0.4 + kPour + 0.3));
    EXPECT_TRUE(filled(glasses->Cups[2].get()));
    advance(0.5);
    const Vec3 rest = gm->teamaker->positions[1]->position();
    EXPECT_NEAR(gm->teamaker->originalmaker()->position().x, rest.x, 0.5f);
    EXPECT_NEAR(gm->teamaker->originalmaker()->position().y, rest.y, 0.5f);
}

TEST_F(GlassKitchen, AWaffleCooksOnATapUnderItsLidAndACookedOneServes) {
    open(4);
    WafleHolderManager* wafles = gm->wafleHolderManager.get();
    ASSERT_TRUE(wafles && !wafles->wafles.empty());
    Wafle* w = wafles->wafles[0].get();
    WafleJuicer* machine = gm->waflejuicer1.get();
    Customer* c = awaitCustomer("W1");
    ASSERT_NE(c, nullptr);
    tap(w->gameObject());
    EXPECT_TRUE(machine->isWorking);
    Image* lid = machine->gameObject()->parent()->getComponent<Image>();
    EXPECT_EQ(lid->sprite, machine->CloseWafleImage);
    tap(w->gameObject());   // only the lid again
    EXPECT_EQ(served(c), 0);
    krtest::advanceUntil([&] { return w->isFilled; }, kPour + 3);
    ASSERT_TRUE(w->isFilled);
    advance(0.3);
    tap(w->gameObject());
    EXPECT_EQ(served(c), 1);
    advance(0.5);
    EXPECT_FALSE(w->isFilled);
    EXPECT_EQ(w->gameObject()->child(0)->getComponent<Image>()->sprite, w->WafleKAchaImage);
    EXPECT_FALSE(machine->isWorking);   // a served waffle starts nothing

    // Under auto-serve waffles go on cooking (on a tap) and serving by themselves.
    gm->autoServePowerUpisActive();
    Customer* next = awaitCustomer("W1");
    ASSERT_NE(next, nullptr);
    tap(w->gameObject());
    EXPECT_TRUE(machine->isWorking);
    krtest::advanceUntil([&] { return served(next) > 0; }, kPour + 4);
    EXPECT_EQ(served(next), 1);
}

TEST_F(GlassKitchen, ABreakfastJuiceTapSendsTheCoffeeHintLaterEvenWithNoCustomer) {
    open(7);
    ASSERT_FALSE(glasses->juiceGlasses.empty());
    JuiceGlass* g = glasses->juiceGlasses[0].get();
    g->onTap();
    advance(3.4);
    EXPECT_EQ(Settings::getInt(GameConstants::BreakfastD4Toturial, 0), 0);
    advance(0.2);
    EXPECT_EQ(Settings::getInt(GameConstants::BreakfastD4Toturial, 0), 1);   // the hint was sent
}

TEST_F(GlassKitchen, WithTheFirstSodaHolderTakenOrLockedAGlassGoesToTheNextOpenOne) {
    Settings::setInt(GameConstants::unlockSodaGlasses + "1", 1);
    open(3);
    ASSERT_EQ(glasses->sodaGlassHolders.size(), 3u);
    GlassHolder_Soda* first = glasses->sodaGlassHolders[0].get();
    GlassHolder_Soda* second = glasses->sodaGlassHolders[1].get();
    EXPECT_FALSE(second->isLocked);   // opened by the coffee and waffle managers
    first->isLocked = true;
    first->isFree = true;
    krtest::advanceUntil([&] { return second->onPlace.get() != nullptr; }, kPour + 2);
    EXPECT_TRUE(second->onPlace);
    EXPECT_FALSE(first->onPlace);
}

TEST_F(GlassKitchen, ThePowerUpOffersFilledGlassesAndHeldSodaButNotCoffee) {
    open(5);   // D2 orders: the coffee glass is not offered
    WafleHolderManager* wafles = gm->wafleHolderManager.get();
    CoffeHolderManager* coffees = gm->coffeeHolderManager.get();
    ASSERT_TRUE(wafles && coffees && !coffees->coffees.empty());
    Coffee* coffee = coffees->coffees[0].get();
    Customer* c = awaitCustomer("D2");
    ASSERT_NE(c, nullptr);
    krtest::advanceUntil([&] { return coffee->isFilled; }, 10);
    ASSERT_TRUE(coffee->isFilled);
    GlassHolder_Soda* holder = glasses->sodaGlassHolders[0].get();
    ASSERT_TRUE(holder->onPlace);   // the first soda glass waits
    gm->autoServePowerUpisActive();
    EXPECT_EQ(served(c), 0);
    EXPECT_TRUE(coffee->isClickable);
    tap(coffee->gameObject());
    EXPECT_EQ(served(c), 1);
}

// Every drink from taps alone in its kitchen.
struct Road {
    int level;
    const char* id;
    PouredGlass* (*glass)(GameManager*);   // null: a soda glass on its holder
    int32_t (ItemsEconomy::*price)() const;
};
const Road kRoads[] = {
    {2, "D1", [](GameManager* g) -> PouredGlass* { return g->glassHolderManager->glasses[0].get(); },
     &ItemsEconomy::PRICE_OF_COLD_DRINK},
    {3, "D1_0", nullptr, &ItemsEconomy::PRICE_OF_SODA_COLD_DRINK},
    {4, "W1", [](GameManager* g) -> PouredGlass* { return g->wafleHolderManager->wafles[0].get(); },
     &ItemsEconomy::PRICE_OF_COLD_DRINK},
    {5, "D2", [](GameManager* g) -> PouredGlass* { return g->coffeeHolderManager->coffees[0].get(); },
     &ItemsEconomy::PRICE_OF_COLD_DRINK},
    {6, "D1_1", [](GameManager* g) -> PouredGlass* { return g->glassHolderManager->Cups[0].get(); },
     &ItemsEconomy::PRICE_OF_Hot_Tea},
    {7, "D3", [](GameManager* g) -> PouredGlass* { return g->glassHolderManager->juiceGlasses[0].get(); },
     &ItemsEconomy::PRICE_OF_BREAKFAST_COLD_DRINK},
    {8, "D4", [](GameManager* g) -> PouredGlass* { return g->glassHolderManager->coffeeGlassesBreakfast[0].get(); },
     &ItemsEconomy::PRICE_OF_BREAKFAST_COLD_DRINK},
};

class DrinkRoads : public GlassKitchen, public ::testing::WithParamInterface<Road> {};

TEST_P(DrinkRoads, FromTapsAloneToAPaidCustomer) {
    const Road& road = GetParam();
    open(road.level);
    Customer* c = awaitCustomer(road.id);
    ASSERT_NE(c, nullptr);
    Object* target = nullptr;
    if (road.glass) {
        PouredGlass* g = road.glass(gm);
        ASSERT_NE(g, nullptr);
        if (road.id == std::string("W1")) tap(g->gameObject());   // a waffle cooks on a tap
        krtest::advanceUntil([&] { return g->isFilled; }, kPour + 4);
        ASSERT_TRUE(g->isFilled);
        target = g->gameObject();
    } else {
        GlassHolder_Soda* h = gm->glassHolderManager->sodaGlassHolders[0].get();
        krtest::advanceUntil([&] { return h->onPlace.get() != nullptr; }, kPour + 4);
        ASSERT_TRUE(h->onPlace);
        advance(0.6);
        target = h->onPlace.get();
    }
    advance(0.3);
    tap(target);
    EXPECT_EQ(served(c), 1);
    tap(target);   // a second tap while it flies pays nothing more
    advance(0.6);
    EXPECT_EQ(c->rewardOfItems, (economy->*road.price)());
}

INSTANTIATE_TEST_SUITE_P(EveryDrink, DrinkRoads, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string("Level") + std::to_string(info.param.level); });

} // namespace
