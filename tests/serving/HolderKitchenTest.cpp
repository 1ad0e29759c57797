// The holders in the real kitchen scenes on the hand-driven clock: makers
// and machines hand their products to the first free holder, a tap or the
// auto-serve power-up serves them to the customer who ordered them, and a
// served holder is free again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameManager.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "serving/HolderManagers.h"
#include "serving/Holders.h"
#include "stations/DrinkMachine.h"
#include "stations/TapMaker.h"
#include "tests/kitchen/KitchenServices.h"
#include "tests/serving/KitchenFixture.h"
#include "upgrades/UnlockHummasHolder.h"

using namespace eng;

namespace {

using servingtest::kFrame;

// Level n orders one product kind in its kitchen.
const std::vector<servingtest::Order> kOrders = {
    {2, 1, "D1_2"}, {3, 1, "C1_2"}, {4, 1, "C1_3"}, {5, 1, "D1_3"},
    {6, 2, "C1_0"}, {7, 2, "F1"},   {8, 3, "D1_1"}, {9, 3, "C1_1"},
};

class HolderKitchen : public servingtest::OrderKitchen {
protected:
    IndianDishesHolderManager* dishes = nullptr;
    DessertHolderManager* desserts = nullptr;
    LogCapture log;

    void SetUp() override {
        startServices(3);
        ASSERT_TRUE(economy->loadLevelTable(servingtest::eightCustomerTable(kOrders)));
        for (const std::string* key : {&GameConstants::timerOfTandoor, &GameConstants::timerOfHummusMachine,
                                       &GameConstants::timerOfPieMaking, &GameConstants::timerOfCakeMaking,
                                       &GameConstants::timerOfgolGappyMaking})
            Settings::setInt(*key, 2);
        // The machines start with the kitchen: their first glass comes once customers wait.
        Settings::setInt(GameConstants::timerOfSugerCaneMachine, 12);
        Settings::setInt(GameConstants::timerOfChattiLasi, 12);
    }

    void open(int level) {
        openLevel(level);
        dishes = gm->indianDishesHolderManager.get();
        desserts = gm->dessertHolderManager.get();
    }

    int destroyedBy(const std::string& entry) const {
        int n = 0;
        for (auto& l : log.lines()) n += l.find(entry + ": no holder takes") != std::string::npos;
        return n;
    }
    // Waits until the holder holds a product and returns it.
    template <class H>
    Object* awaitProduct(H* h, double maxSeconds = 30) {
        krtest::advanceUntil([&] { return h->onPlace.get() != nullptr; }, maxSeconds);
        return h->onPlace.get();
    }
};

TEST_F(HolderKitchen, ANaanFliesToItsHolderAndATapServesItForItsPrice) {
    open(2);
    ASSERT_TRUE(dishes && dishes->tandoor && dishes->nanHolder.size() == 3);
    NanHolder* first = dishes->nanHolder[0].get();
    Customer* c = awaitCustomer("D1_2");
    ASSERT_NE(c, nullptr);

    tap(dishes->tandoor->gameObject());
    Object* naan = awaitProduct(first, 3);
    ASSERT_NE(naan, nullptr);
    EXPECT_FALSE(first->isFree);
    // 0.2 s to the waypoint, then `timeToReach` to the holder.
    const double flight = 0.2 + first->timeToReach;
    advance(flight - 0.05);
    EXPECT_NE(naan->parent(), first->gameObject());
    advance(0.1);
    ASSERT_EQ(naan->parent(), first->gameObject());
    EXPECT_EQ(naan->localScale().x, 1.0f);

    tap(naan);
    EXPECT_EQ(served(c), 1);
    // Busy while it flies to the customer (0.4 s), free and paid once it is there.
    advance(0.35);
    EXPECT_FALSE(first->isFree);
    EXPECT_EQ(c->rewardOfItems, 0);
    advance(0.1);
    EXPECT_TRUE(first->isFree);
    EXPECT_FALSE(first->onPlace);
    EXPECT_EQ(c->rewardOfItems, economy->PRICE_OF_NAN());   // paid once
}

TEST_F(HolderKitchen, TheHummusMakerCardsCountFreesItsHolderSlotsHalfASecondAfterTheStart) {
    // No purchase (count missing), one (2), two (3), and a count past the counter's three slots.
    struct Case { int count; int open; };
    for (const Case c : {Case{-1, 1}, Case{2, 2}, Case{3, 3}, Case{5, 3}}) {
        SCOPED_TRACE(c.count);
        SetUp();
        if (c.count >= 0) Settings::setInt(GameConstants::upgradeHummusMakingCount, c.count);
        const size_t linesBefore = log.lines().size();
        auto logged = [&](const std::string& line) {
            for (size_t i = linesBefore; i < log.lines().size(); ++i)
                if (log.lines()[i].find(line) != std::string::npos) return true;
            return false;
        };
        open(4);   // hummus orders
        ASSERT_EQ(dishes->hummusHolder.size(), 3u);
        auto opened = [&] {
            int n = 0;
            for (auto& h : dishes->hummusHolder) n += h->isFree && !h->isLocked;
            return n;
        };
        advance(UnlockHummasHolder::kDelay - 0.1);
        EXPECT_EQ(opened(), 1);   // only the first, as the counter is built
        EXPECT_FALSE(logged("value: "));
        advance(0.2);
        EXPECT_EQ(opened(), c.open);
        for (int i = 0; i < c.open; ++i) EXPECT_FALSE(dishes->hummusHolder[static_cast<size_t>(i)]->isLocked) << i;
        EXPECT_TRUE(logged("value: " + std::to_string(c.count < 0 ? 0 : c.count)));
    }
}

TEST_F(HolderKitchen, ABatchLargerThanTheFreeHoldersLosesItsLastNaanAtOnce) {
    // The top tandoor tier bakes three naans and opens holder 2; holder 1 stays locked.
    Settings::setInt(GameConstants::key(GameConstants::upgradeTandoor, 2), 1);
    open(2);
    ASSERT_EQ(dishes->nanHolder.size(), 3u);
    EXPECT_TRUE(dishes->nanHolder[2]->isFree);
    EXPECT_TRUE(dishes->nanHolder[1]->isLocked);
    EXPECT_FALSE(dishes->nanHolder[1]->isFree);

    tap(dishes->tandoor->gameObject());
    ASSERT_NE(awaitProduct(dishes->nanHolder[0].get(), 3), nullptr);
    EXPECT_TRUE(dishes->nanHolder[2]->onPlace);
    EXPECT_FALSE(dishes->nanHolder[1]->onPlace);
    EXPECT_EQ(destroyedBy("placeNanOnPlace"), 1);
}

TEST_F(HolderKitchen, AHomelessCakeFliesToTheBinWhileAHomelessPieVanishes) {
    open(6);
    ASSERT_TRUE(desserts && desserts->trash && desserts->cakeHolders.size() == 3 && desserts->pieHolders.size() == 3);
    // Every open holder busy: the two locked ones do not take a product either.
    desserts->cakeHolders[0]->isFree = false;
    desserts->pieHolders[0]->isFree = false;
    desserts->cakeHolders[1]->isFree = true;   // free but locked
    desserts->pieHolders[1]->isFree = true;

    tap(gm->pieMaker->gameObject());
    tap(gm->cakeMaker->gameObject());
    Ref<Object> cake;
    krtest::advanceUntil([&] { return (cake = gm->cakeMaker->lastClone).get() != nullptr; }, 3);
    ASSERT_TRUE(cake);
    EXPECT_FALSE(gm->pieMaker->lastClone);   // the pie is gone in the frame it was made
    EXPECT_EQ(destroyedBy("sendPieOnPositions"), 1);
    EXPECT_FALSE(desserts->cakeHolders[1]->onPlace);
    advance(0.25);
    ASSERT_TRUE(cake);
    advance(0.1);
    EXPECT_FALSE(cake);
}

TEST_F(HolderKitchen, UnderAutoServeFoodWaitsForItsWholeFlightAndAGlassGoesAtItsWaypoint) {
    open(3);   // sugar cane orders; the naan is served by no one here, only its timing matters
    Customer* c = awaitCustomer("C1_2");
    ASSERT_NE(c, nullptr);
    gm->autoServePowerUpisActive();

    GlassHolder_SugerCane* cane = dishes->holder_SugerCanes[0].get();
    Object* glass = awaitProduct(cane, 15);
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->parent(), cane->gameObject());   // a glass is parented at once
    advance(0.2 + 2 * kFrame);
    EXPECT_EQ(served(c), 1);
    EXPECT_NE(glass->position().y, cane->gameObject()->position().y);   // still on its way to the spot
    Ref<Object> kept = glass;
    advance(0.7);
    ASSERT_TRUE(kept);                    // hidden, not destroyed
    EXPECT_FALSE(kept->activeSelf());
    EXPECT_TRUE(cane->isFree);
}

TEST_F(HolderKitchen, UnderAutoServeANaanIsOfferedOnlyAtTheEndOfItsFlightAndThenHidden) {
    open(2);
    Customer* c = awaitCustomer("D1_2");
    ASSERT_NE(c, nullptr);
    gm->autoServePowerUpisActive();
    NanHolder* first = dishes->nanHolder[0].get();
    tap(dishes->tandoor->gameObject());
    Object* naan = awaitProduct(first, 3);
    ASSERT_NE(naan, nullptr);
    advance(0.2 + first->timeToReach - 0.05);
    EXPECT_EQ(served(c), 0);
    advance(0.1);
    EXPECT_EQ(served(c), 1);
    Ref<Object> kept = naan;
    advance(0.7);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->activeSelf());
    EXPECT_TRUE(first->isFree);
}

TEST_F(HolderKitchen, AfterTheSwitchNewNaanIgnoresTapsWhileCupsBowlsAndLassiStayTappable) {
    open(2);
    Customer* c = awaitCustomer("D1_2");
    ASSERT_NE(c, nullptr);
    // Switched with no customer for the naan's ID: it waits on its holder.
    c->orderID[0] = "X";
    gm->autoServePowerUpisActive();
    ASSERT_TRUE(dishes->nan && dishes->coffeeCup && dishes->hummusInts);
    EXPECT_FALSE(dishes->nan->isClickable);
    EXPECT_TRUE(dishes->nan->isAutoServeOn);
    EXPECT_TRUE(dishes->coffeeCup->isClickable);
    EXPECT_TRUE(dishes->coffeeCup->isAutoServeOn);
    EXPECT_TRUE(dishes->hummusInts->isClickable);
    EXPECT_TRUE(dishes->hummusInts->isAutoServeOn);

    tap(dishes->tandoor->gameObject());
    Object* naan = awaitProduct(dishes->nanHolder[0].get(), 3);
    ASSERT_NE(naan, nullptr);
    advance(0.6);
    auto* item = naan->getComponent<HolderItem>();
    item->idOfProduct.clear();
    tap(naan);
    EXPECT_TRUE(item->idOfProduct.empty());   // the tap did nothing
    EXPECT_TRUE(naan->activeSelf());
}

// A served glass makes room for the machine's next run; a served food item
// leaves its maker idle.
TEST_F(HolderKitchen, AServedGlassRestartsItsMachineAndAServedNaanDoesNot) {
    open(3);
    Customer* c = awaitCustomer("C1_2");
    ASSERT_NE(c, nullptr);
    SugerCaneMachine* machine = dishes->sugerCaneMachine.get();
    Object* glass = awaitProduct(dishes->holder_SugerCanes[0].get(), 15);
    ASSERT_NE(glass, nullptr);
    EXPECT_FALSE(machine->isWorking);
    advance(0.6);
    tap(glass);
    EXPECT_EQ(served(c), 1);
    advance(0.7);
    EXPECT_TRUE(machine->isWorking);

    // The naan's maker stays idle after its naan is served.
    Settings::setInt(GameConstants::timerOfTandoor, 1);
    tap(dishes->tandoor->gameObject());
    Object* naan = awaitProduct(dishes->nanHolder[0].get(), 3);
    ASSERT_NE(naan, nullptr);
    advance(0.6);
    HolderItem* item = naan->getComponent<HolderItem>();
    item->onServingAction();
    world().runFrames(1);
    EXPECT_FALSE(dishes->tandoor->isWorking);
}

} // namespace

namespace {

// Every holder product from taps alone: the maker (a machine starts by
// itself), the product on its first holder, the tap, the customer paid once.
struct Road {
    int level;
    const char* id;
    Object* (*maker)(GameManager*);               // what the player taps first; null for a machine
    Holder* (*holder)(GameManager*);              // where the product waits
    int32_t (ItemsEconomy::*price)() const;
};

template <class M>
Object* objectOf(const Ref<M>& r) { return r ? r->gameObject() : nullptr; }

const Road kRoads[] = {
    {2, "D1_2", [](GameManager* g) { return objectOf(g->indianDishesHolderManager->tandoor); },
     [](GameManager* g) -> Holder* { return g->indianDishesHolderManager->nanHolder[0].get(); }, &ItemsEconomy::PRICE_OF_NAN},
    {3, "C1_2", [](GameManager*) -> Object* { return nullptr; },
     [](GameManager* g) -> Holder* { return g->indianDishesHolderManager->holder_SugerCanes[0].get(); },
     &ItemsEconomy::PRICE_OF_JUICE_SUGER_CANE},
    {4, "C1_3", [](GameManager* g) { return objectOf(g->indianDishesHolderManager->hummus); },
     [](GameManager* g) -> Holder* { return g->indianDishesHolderManager->hummusHolder[0].get(); },
     &ItemsEconomy::PRICE_OF_HUMMUS},
    {5, "D1_3", [](GameManager*) -> Object* { return nullptr; },
     [](GameManager* g) -> Holder* { return g->indianDishesHolderManager->holder_Coffee[0].get(); },
     &ItemsEconomy::PRICE_OF_COFFEE},
    {6, "C1_0", [](GameManager* g) { return objectOf(g->pieMaker); },
     [](GameManager* g) -> Holder* { return g->dessertHolderManager->pieHolders[0].get(); }, &ItemsEconomy::PRICE_OF_PIE},
    {7, "F1", [](GameManager* g) { return objectOf(g->cakeMaker); },
     [](GameManager* g) -> Holder* { return g->dessertHolderManager->cakeHolders[0].get(); }, &ItemsEconomy::PRICE_OF_CAKE},
    {8, "D1_1", [](GameManager* g) { return objectOf(g->indianDishesHolderManager->golGappyMaker); },
     [](GameManager* g) -> Holder* { return g->indianDishesHolderManager->golGappyHolders[0].get(); },
     &ItemsEconomy::PRICE_OF_GOL_GAPPY},
    {9, "C1_1", [](GameManager*) -> Object* { return nullptr; },
     [](GameManager* g) -> Holder* { return g->indianDishesHolderManager->glassHolder_Lassi[0].get(); },
     &ItemsEconomy::PRICE_OF_LASSI_GLASS},
};

class HolderRoads : public HolderKitchen, public ::testing::WithParamInterface<Road> {};

TEST_P(HolderRoads, MakerToHolderToCustomerFromTapsAlone) {
    const Road& road = GetParam();
    open(road.level);
    Customer* c = awaitCustomer(road.id);
    ASSERT_NE(c, nullptr);
    if (Object* maker = road.maker(gm)) tap(maker);
    Holder* holder = road.holder(gm);
    ASSERT_NE(holder, nullptr);
    Object* product = awaitProduct(holder, 15);
    ASSERT_NE(product, nullptr);
    advance(0.6);   // on its holder

    tap(product);
    EXPECT_EQ(served(c), 1);
    tap(product);   // a second tap while it flies: no second match, no second pay
    advance(0.6);
    EXPECT_EQ(c->rewardOfItems, (economy->*road.price)());
    EXPECT_TRUE(holder->isFree);
    int bubbles = 0;
    for (auto& ref : cm->customerOnTableList)
        if (ref) bubbles += served(ref.get());
    EXPECT_LE(bubbles, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, HolderRoads, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string("Level") + std::to_string(info.param.level); });

} // namespace
