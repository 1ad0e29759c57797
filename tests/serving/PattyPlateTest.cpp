// The burger plate's life cycle and the plate manager's routing, on a small
// counter of three plates driven by the hand clock.
#include <gtest/gtest.h>

#include "foundation/ItemNames.h"
#include "foundation/ProductsGame.h"
#include "foundation/TappingItems.h"
#include "platform/Settings.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "serving/PattyPlate.h"
#include "serving/PlateManager.h"
#include "stations/CookingItem.h"

using namespace eng;
namespace N = ItemNames;
using Names = std::vector<std::string>;

namespace {

// Takes burger plates through filling, serving, binning and unlocking, both by calls on a plate
// and through the plate manager. SetUp builds three plates, of which only plate 0 is open, each
// with a home position, a lock and hidden buns. A patty opens a plate for add-ons; names, price
// and product ID then build up until a reset empties it. The reset, the bin flight and the squash
// run on the world's clock, so results are read after advancing it by set amounts.
class PattyPlateTest : public ::testing::Test {
protected:
    PlateManager* manager = nullptr;
    std::vector<PattyPlate*> plates;
    // Parent of each patty from cookedPatty(); a patty that no plate takes must still be here
    // afterwards.
    Object* stove = nullptr;
    Object* trash = nullptr;

    // Table-driven tests call this again for each case, so it has to rebuild everything from
    // nothing. Pointers fetched before such a call belong to the old world.
    void SetUp() override {
        world().reset();
        Settings::openInMemory();
        // The old entries point into the world that was just reset and would otherwise stay ahead
        // of the new plates.
        plates.clear();
        BuildScope b;
        newObject("ProductsGame")->addComponent<ProductsGame>();
        Object* counter = newObject("Counter");
        manager = newObject("PlateManager", counter)->addComponent<PlateManager>();
        trash = newObject("Trash", counter);
        trash->setPosition({1800, 1000, 0});
        stove = newObject("Stove", counter);
        stove->setPosition({300, 500, 0});
        for (int i = 0; i < 3; ++i) {
            Object* holder = newObject("PattyPlates" + std::to_string(i), counter);
            // The plates stand at x 700, 950 and 1200, well away from the bin at 1800, so a
            // plate's return home can be told from its flight.
            const Vec3 at{700.0f + 250.0f * i, 800, 0};
            // Home is a sibling of the plate and not its child, so it stays put while the plate
            // flies.
            Object* home = newObject("Home", holder);
            home->setPosition(at);
            Object* plateObj = newObject("PattyPlate", holder);
            plateObj->setPosition(at);
            plateObj->addComponent<Image>()->sprite = "PattyPlate";
            auto* p = plateObj->addComponent<PattyPlate>();
            p->plateManager = manager;
            p->originalPosition = home;
            p->parentOfItems = newObject("Items", plateObj);
            p->positionOfItems = newObject("ItemsAt", plateObj);
            p->trash = trash;
            p->lockOfPlate = newObject("Lock", plateObj);
            p->topBun = newObject("TopBun", plateObj);
            p->baseBun = newObject("BaseBun", plateObj);
            p->topBun->setActive(false);
            p->baseBun->setActive(false);
            p->nameOfItem = N::PattyPlate;
            p->isClickable = true;
            p->unlockedNumber = i;
            // Plate 0 is the only one open, and the lock picture is set to agree with the flag.
            p->isLocked = i != 0;
            p->lockOfPlate->setActive(i != 0);
            plates.push_back(p);
            manager->pattyPlates.push_back(p);
        }
        world().frame(1.0 / 60);
    }

    // A cooked patty lying on the stove stand-in, as the stove leaves it.
    Object* cookedPatty(int price = 10) {
        BuildScope b;
        Object* o = newObject("Patty", stove);
        o->addComponent<Image>()->sprite = "PattyCooked";
        auto* item = o->addComponent<Patty>();
        item->nameOfItem = N::Patty;
        item->priceOfItem = price;
        // No cooking takes place; the flag is set by hand so that the plate accepts the patty at
        // once.
        item->isCooked = true;
        item->plateCookingItemImage = "PattyOnPlate";
        // This picture has to be the first child: placing the patty changes the sprite of child 0
        // to plateCookingItemImage.
        newObject("Picture", o)->addComponent<Image>()->sprite = "PattyCooked";
        return o;
    }

    Object* addOn(const char* name, int price) {
        BuildScope b;
        Object* o = newObject(name);
        o->addComponent<Image>();
        // A plain TappingItems without a cooking component, so the manager does not treat it as a
        // dish item; its name is what gives it a meaning.
        auto* part = o->addComponent<TappingItems>();
        part->nameOfItem = name;
        part->priceOfItem = price;
        return o;
    }
};

TEST_F(PattyPlateTest, NamesPriceAndOrderIdFollowEveryAddition) {
    // ids holds one entry for each addition and is read by the same index, so both lists must have
    // equal length.
    struct Case {
        const char* what;
        std::vector<std::pair<char, const char*>> additions;   // 'P' patty, '1' slot 1, '3' slot 2
        std::vector<const char*> ids;                          // after each addition
        int price;
    };
    // Prices add up per item: 10 for the patty, 4 for slot 1 and 3 for slot 2, so tomato and
    // ketchup give 17 in either order. Ketchup alone is Garbage and becomes A3 once the tomato
    // joins it.
    const std::vector<Case> cases = {
        {"plain", {{'P', N::Patty}}, {"A1"}, 10},
        {"tomato then ketchup", {{'P', N::Patty}, {'1', N::Tomato}, {'3', N::Ketchup}}, {"A1", "A2", "A3"}, 17},
        {"ketchup then tomato", {{'P', N::Patty}, {'3', N::Ketchup}, {'1', N::Tomato}}, {"A1", "Garbage", "A3"}, 17},
        {"no burger", {{'P', N::Patty}, {'1', N::Lettuce}}, {"A1", "Garbage"}, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        PattyPlate* p = plates[0];
        Names expected = {N::PattyPlate};
        for (size_t i = 0; i < c.additions.size(); ++i) {
            auto [slot, name] = c.additions[i];
            // The additions go straight to the plate, so the manager's choice of plate plays no
            // part here.
            if (slot == 'P') p->placeItem(cookedPatty(10));
            else if (slot == '1') p->adAdOn1(addOn(name, 4));
            else p->adAdOn3(addOn(name, 3));
            expected.push_back(name);
            EXPECT_EQ(p->orderNames, expected);
            EXPECT_EQ(p->idOfProduct, c.ids[i]);
        }
        EXPECT_EQ(p->priceOfItems, c.price);
        EXPECT_EQ(p->PRICE_OF_SERVING_ITEM(), c.price);
    }
}

TEST_F(PattyPlateTest, PattyLiesOnThePlateAndFreesItsPlace) {
    PattyPlate* p = plates[0];
    Object* patty = cookedPatty();
    p->placeItem(patty);
    EXPECT_EQ(patty->parent(), p->parentOfItems.get());
    // With its own raycast off, the patty no longer catches taps meant for the plate under it.
    EXPECT_FALSE(patty->getComponent<Image>()->raycastTarget);
    EXPECT_EQ(patty->child(0)->getComponent<Image>()->sprite.name, "PattyOnPlate");
    EXPECT_EQ(patty->position(), p->positionOfItems->position());
    EXPECT_TRUE(p->topBun->activeSelf());
    EXPECT_TRUE(p->baseBun->activeSelf());
    EXPECT_TRUE(p->isMainItemPlaced);

    // The squash runs its six steps and leaves the items at rest.
    world().advance(0.1);
    // At 0.1 s the squash is still under way; by 0.6 s the scale must be back at exactly one.
    EXPECT_NE(p->parentOfItems->localScale(), Vec3::one());
    world().advance(0.5);
    EXPECT_EQ(p->parentOfItems->localScale(), Vec3::one());
}

TEST_F(PattyPlateTest, BunNamesOnlyAndTheNextAdditionCountsIt) {
    PattyPlate* p = plates[0];
    p->placeItem(cookedPatty(10));
    // The bun carries a price of 5 so that a wrongly added one would show: the total stays 10 here
    // and is 14, not 19, after the tomato.
    Object* bun = addOn(N::PattyBun, 5);
    manager->placePattyBun(bun);
    EXPECT_EQ(bun->parent(), p->parentOfItems.get());
    EXPECT_EQ(bun->siblingIndex(), 0);   // drawn below everything
    EXPECT_EQ(p->orderNames, (Names{N::PattyPlate, N::Patty, N::PattyBun}));
    EXPECT_EQ(p->idOfProduct, "A1");
    EXPECT_EQ(p->priceOfItems, 10);

    p->adAdOn1(addOn(N::Tomato, 4));
    EXPECT_EQ(p->idOfProduct, "A2");
    EXPECT_EQ(p->priceOfItems, 14);   // the bun adds no price

    // Once the tomato is on, buns are refused and destroyed.
    Object* late = addOn(N::PattyBun, 5);
    manager->placePattyBun(late);
    EXPECT_TRUE(late->isDestroyed());
}

TEST_F(PattyPlateTest, TwoCountedTapsWithinHalfASecondBinThePlate) {
    struct Case { double gap; bool binned; };
    // The two gaps lie on either side of the half-second window: at 0.4 s the second count bins
    // the plate, at 0.6 s it starts afresh.
    for (Case c : {Case{0.4, true}, Case{0.6, false}}) {
        SCOPED_TRACE(c.gap);
        SetUp();
        PattyPlate* p = plates[0];
        Object* plateObj = p->gameObject();
        const Vec3 home = plateObj->position();
        p->placeItem(cookedPatty(10));
        // Lets the squash finish before the counting begins.
        world().advance(0.6);

        p->increaseDoubleTapCounter();
        world().advance(c.gap);
        p->increaseDoubleTapCounter();
        if (!c.binned) {
            // A second later the last count has lapsed too, so doubleTap is 0 and the patty is
            // still on the plate.
            world().advance(1.0);
            EXPECT_TRUE(p->isMainItemPlaced);
            EXPECT_EQ(p->doubleTap, 0);
            continue;
        }
        // The raycast goes off as soon as the second count arrives, which is how the test sees
        // that the flight has begun.
        EXPECT_FALSE(plateObj->getComponent<Image>()->raycastTarget);
        // In the bin flight nothing lands on it and it is not counted again.
        p->increaseDoubleTapCounter();
        EXPECT_FALSE(p->canAd_AdOnOf1());
        // The flight ends within 0.32 s: the plate is hidden, emptied and already back home. It
        // shows itself and takes taps again only after a second wait.
        world().advance(0.32);
        EXPECT_FALSE(plateObj->activeSelf());
        EXPECT_FALSE(p->isMainItemPlaced);
        EXPECT_TRUE(p->orderNames.empty());
        EXPECT_EQ(p->parentOfItems->childCount(), 0);
        EXPECT_FALSE(p->topBun->activeSelf());
        EXPECT_EQ(plateObj->position(), home);
        world().advance(0.32);
        EXPECT_TRUE(plateObj->activeSelf());
        EXPECT_TRUE(plateObj->getComponent<Image>()->raycastTarget);
        EXPECT_EQ(p->doubleTap, 0);
        // The reset keeps the last price until a new main item replaces it.
        EXPECT_EQ(p->PRICE_OF_SERVING_ITEM(), 10);
        p->placeItem(cookedPatty(12));
        EXPECT_EQ(p->PRICE_OF_SERVING_ITEM(), 12);
        EXPECT_EQ(p->orderNames, (Names{N::PattyPlate, N::Patty}));
    }
}

TEST_F(PattyPlateTest, APlateInFlightTakesNothingAndIsNotCounted) {
    PattyPlate* p = plates[0];
    p->placeItem(cookedPatty());
    // Sets by hand the state of a plate on its way: the sent flag is up and the ID is cleared,
    // while the patty is still on it.
    p->isSentToCustomer = true;   // matched: on its way to a customer
    p->idOfProduct.clear();

    world().tap(p->gameObject());
    p->increaseDoubleTapCounter();
    p->increaseDoubleTapCounter();
    // A tap and two direct counts come without a pause, which would bin a resting plate, yet none
    // of them is counted.
    EXPECT_EQ(p->doubleTap, 0);
    EXPECT_FALSE(p->canAdOnAdded());
    EXPECT_FALSE(p->canAd_AdOnOf1());
    EXPECT_FALSE(p->isFree());

    Object* bun = addOn(N::PattyBun, 5);
    manager->placePattyBun(bun);
    // The other two plates are locked and empty, so the bun has no taker and is destroyed.
    EXPECT_TRUE(bun->isDestroyed());

    // Its arrival resets it; from then on it is an empty plate again.
    p->onServingAction();
    world().advance(0.35);
    EXPECT_FALSE(p->isSentToCustomer);
    EXPECT_TRUE(p->isFree());
}

TEST_F(PattyPlateTest, UnderAutoServeEveryTapCountsTowardTheBinEvenOnAnEmptyPlate) {
    PattyPlate* p = plates[0];
    manager->autoServePowerUpisActive();
    EXPECT_TRUE(p->isAutoServeOn);
    EXPECT_FALSE(p->isClickable);
    // The plate is no longer clickable, but a tap through the world still reaches it and raises
    // the count.
    world().tap(p->gameObject());
    EXPECT_EQ(p->doubleTap, 1);
    // Well inside the half-second window, so the next tap is the second of a pair.
    world().advance(0.2);
    world().tap(p->gameObject());
    EXPECT_FALSE(p->gameObject()->getComponent<Image>()->raycastTarget);   // on its way to the bin
    world().advance(0.32);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    world().advance(0.32);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_EQ(p->doubleTap, 0);
}

TEST_F(PattyPlateTest, CookedItemsGoToTheFirstFreeUnlockedPlate) {
    // With plate 0 filled and plate 1 still locked, plate 2 is the one place left for the next
    // patty.
    plates[2]->isLocked = false;
    plates[0]->placeItem(cookedPatty());
    Object* second = cookedPatty();
    manager->placeCookingItemInPlate(second);
    EXPECT_EQ(second->parent(), plates[2]->parentOfItems.get());   // plate 1 is locked

    // No free plate: the patty stays where it lies.
    Object* third = cookedPatty();
    manager->placeCookingItemInPlate(third);
    // A cooked item without a plate keeps its parent and can be placed later, unlike an add-on,
    // which is destroyed.
    EXPECT_EQ(third->parent(), stove);
    EXPECT_FALSE(third->isDestroyed());

    // Something that is no dish item is left alone.
    Object* stray = addOn("Stray", 1);
    manager->placeCookingItemInPlate(stray);
    EXPECT_FALSE(stray->isDestroyed());
}

TEST_F(PattyPlateTest, UnlockKeysOpenPlatesByTheirNumber) {
    Settings::setInt("UNLOCK_PLATE_1", 1);
    // A stored 0 counts the same as no key at all: plate 2 keeps its lock and its lock picture.
    Settings::setInt("UNLOCK_PLATE_2", 0);
    manager->upgradePlates();
    EXPECT_FALSE(plates[1]->isLocked);
    EXPECT_FALSE(plates[1]->lockOfPlate->activeSelf());
    EXPECT_TRUE(plates[2]->isLocked);
    EXPECT_TRUE(plates[2]->lockOfPlate->activeSelf());
}

TEST_F(PattyPlateTest, AddOnsWithoutARouteAreDestroyed) {
    // The plate is ready for add-ons, so the two are turned away for their name and not for want
    // of a plate.
    plates[0]->placeItem(cookedPatty());
    Object* a = addOn("Unknown", 1);
    Object* b = addOn("Unknown", 1);
    manager->adAdOn(a);
    manager->adAdOn3(b);
    EXPECT_TRUE(a->isDestroyed());
    EXPECT_TRUE(b->isDestroyed());
    // Just the plate's own name and the patty's: the refused parts left no trace in the order.
    EXPECT_EQ(plates[0]->orderNames.size(), 2u);
}

} // namespace
