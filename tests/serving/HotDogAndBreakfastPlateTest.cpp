// The hot-dog, egg and pancake plates' own rules and the bun stores, on a
// small counter driven by the hand clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ItemNames.h"
#include "foundation/ItemsEconomy.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Settings.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "serving/Bun.h"
#include "serving/CarrierPlates.h"
#include "serving/EggPlate.h"
#include "serving/FishPlate.h"
#include "serving/PanCakePlate.h"
#include "serving/PattyPlate.h"
#include "serving/PlateManager.h"
#include "serving/Sauce.h"
#include "serving/TimedAddOns.h"
#include "serving/Vegitables.h"
#include "stations/CookingItem.h"
#include "tests/serving/ServingFixture.h"

using namespace eng;
namespace N = ItemNames;
using Names = std::vector<std::string>;

namespace {

// Plays cooked items, add-ons and buns onto hot-dog, egg, pancake, patty and carrier plates and
// checks what each accepts, draws and charges. Items mostly go through the plate manager, which
// picks the plate, so the order in which a test creates, locks and fills plates decides where the
// next item lands. Bun stores are tapped through the world and leave their latest bun in
// bunObjects. Delayed effects such as a bounce, a reset or a hint appear only when the test
// advances the clock.
class PlateKindsTest : public servingtest::ServingCounter {
protected:
    BunManager* buns = nullptr;

    void addParts() override {
        // The bun manager and the game manager point at each other, so both links have to be set
        // here.
        buns = newObject("BunManager", counter)->addComponent<BunManager>();
        buns->gameManager = gm;
        gm->bunManager = buns;
    }

    FishPlate* fishPlate() {
        // The plate joins the manager's list here, so the order of calls to fishPlate() is the
        // order of the plates in that list.
        FishPlate* p = plate(plates->fishPlates, N::FishPlate);
        BuildScope b;
        p->hotdog = newObject("HotDog", p->gameObject());
        p->hotdogBase = newObject("HotDogBase", p->gameObject());
        // Both parts begin hidden, so finding them shown after a sausage lands proves that the
        // plate turned them on.
        p->hotdog->setActive(false);
        p->hotdogBase->setActive(false);
        p->defaultPlate = p->gameObject()->getComponent<Image>();
        p->plateImage = "plate_long";
        return p;
    }

    // An add-on clone as a station hands it over.
    template <class Member>
    Object* addOn(const char* name, int price = 3, const char* tag = "") {
        return servingtest::addOn<Member>(counter, name, price, tag);
    }

    template <class Store>
    Bun* bunStore(const char* name) {
        // The store is returned as its base type, so tests read bunObjects the same way for either
        // kind of bun.
        BuildScope b;
        Object* o = newObject(name, counter);
        o->addComponent<Image>()->sprite = "bun_store";
        auto* bun = o->addComponent<Store>();
        bun->bunManager = buns;
        bun->parent = newObject("Buns", counter);
        bun->bunImages = "bun";
        bun->isClickable = true;
        buns->buns.push_back(bun);
        return bun;
    }

    // Lists children in sibling order, which is drawing order with index 0 at the bottom. It can
    // differ from orderNames, which follows the order of addition.
    static std::vector<std::string> childNames(const Plate& p) {
        std::vector<std::string> out;
        for (int i = 0; i < p.parentOfItems->childCount(); ++i) out.push_back(p.parentOfItems->child(i)->name);
        return out;
    }
};

TEST_F(PlateKindsTest, HotDogLettuceIsDrawnBelowAndTheIdFollowsEveryAddition) {
    FishPlate* p = fishPlate();
    Object* sausage = cooked<Fish>(N::Fish, 12);
    plates->placeCookingItemInPlate(sausage);
    EXPECT_TRUE(p->hotdog->activeSelf());
    EXPECT_TRUE(p->hotdogBase->activeSelf());
    EXPECT_EQ(sausage->localScale(), (Vec3{1.5f, 1.5f, 1.1f}));
    EXPECT_EQ(sausage->child(0)->getComponent<Image>()->sprite.name, "Fish_plate");
    EXPECT_EQ(p->idOfProduct, "B1");

    // Sausage and sauce without lettuce match no product, so the ID is Garbage until the lettuce
    // makes it B3.
    plates->adAdOn3(addOn<AdOn4>(N::HotDogSauce, 4));
    EXPECT_EQ(p->idOfProduct, "Garbage");
    plates->adAdOn(addOn<AdOn2>(N::Lettuce, 5));
    EXPECT_EQ(p->idOfProduct, "B3");
    EXPECT_EQ(p->orderNames, (Names{N::FishPlate, N::Fish, N::HotDogSauce, N::Lettuce}));
    // The sausage at 12, the sauce at 4 and the lettuce at 5 make 21.
    EXPECT_EQ(p->PRICE_OF_SERVING_ITEM(), 21);
    // The lettuce was added last but sits at index 0, beneath the sausage and the sauce.
    EXPECT_EQ(childNames(*p), (std::vector<std::string>{N::Lettuce, N::Fish, N::HotDogSauce}));

    // Both slots taken: further add-ons are destroyed.
    Object* more = addOn<AdOn2>(N::Lettuce);
    plates->adAdOn(more);
    EXPECT_TRUE(more->isDestroyed());
}

TEST_F(PlateKindsTest, PattyBunsAreRefusedOnceTheTomatoIsOn) {
    PattyPlate* p = plate(plates->pattyPlates, N::PattyPlate);
    Bun* store = bunStore<PattyBun>("PattyBunStore");
    // The patty has to be on the plate before the store is tapped, as a bun goes to a plate that
    // already holds its main item.
    plates->placeCookingItemInPlate(cooked<Patty>(N::Patty));
    world().tap(store->gameObject());
    Object* bun = store->bunObjects.get();
    ASSERT_NE(bun, nullptr);
    EXPECT_EQ(bun->parent(), p->parentOfItems.get());
    EXPECT_EQ(bun->siblingIndex(), 0);
    EXPECT_EQ(p->orderNames, (Names{N::PattyPlate, N::Patty, N::PattyBun}));

    plates->adAdOn(addOn<AdOn1>(N::Tomato, 4));
    ASSERT_TRUE(p->isAdOn1Added);
    world().tap(store->gameObject());
    // The refused bun needs a frame to be gone; after that the store's reference reads null and
    // the plate's names are unchanged.
    world().runFrames(1);
    EXPECT_EQ(store->bunObjects.get(), nullptr);
    EXPECT_EQ(p->orderNames, (Names{N::PattyPlate, N::Patty, N::PattyBun, N::Tomato}));
    EXPECT_EQ(p->idOfProduct, "A2");
    EXPECT_EQ(p->PRICE_OF_SERVING_ITEM(), 14);   // a bun adds no price
}

TEST_F(PlateKindsTest, SausageBunsGoToTheFirstHotDogWhateverItHolds) {
    // Created first, this plate would take the first sausage, so it is locked further down before
    // any sausage is placed.
    FishPlate* empty = fishPlate();
    FishPlate* first = fishPlate();
    FishPlate* second = fishPlate();
    Bun* store = bunStore<SausagesBun>("SausagesBunStore");
    world().tap(store->gameObject());
    world().runFrames(1);
    EXPECT_EQ(store->bunObjects.get(), nullptr);   // no sausage anywhere

    empty->isLocked = true;
    // The two sausages fill `first` and then `second`; the lettuce then goes to `first`, so the
    // two plates hold different things when the buns arrive.
    plates->placeCookingItemInPlate(cooked<Fish>(N::Fish));
    plates->placeCookingItemInPlate(cooked<Fish>(N::Fish));
    plates->adAdOn(addOn<AdOn2>(N::Lettuce));
    // Both buns land on `first`, even though it already has lettuce and, on the second tap, a bun,
    // while `second` has none.
    for (int i = 0; i < 2; ++i) {
        world().tap(store->gameObject());
        ASSERT_NE(store->bunObjects.get(), nullptr);
        EXPECT_EQ(store->bunObjects->parent(), first->parentOfItems.get());
        EXPECT_EQ(store->bunObjects->getComponent<TappingItems>()->priceOfItem, economy->PRICE_OF_HOT_DOG());
    }
    // The bun's name is listed twice and the ID is still B2, so repeated buns do not spoil the
    // order.
    EXPECT_EQ(first->orderNames, (Names{N::FishPlate, N::Fish, N::Lettuce, N::SausageBun, N::SausageBun}));
    EXPECT_EQ(first->idOfProduct, "B2");
    EXPECT_EQ(second->orderNames, (Names{N::FishPlate, N::Fish}));
}

TEST_F(PlateKindsTest, TheLongPlateStaysForTheLevel) {
    FishPlate* p = fishPlate();
    // The picture must survive both this call and the reset after serving, so it is checked after
    // each.
    gm->changePLateImage();
    EXPECT_EQ(p->defaultPlate->sprite.name, "plate_long");
    plates->placeCookingItemInPlate(cooked<Fish>(N::Fish));
    p->onServingAction();
    world().advance(0.5);
    EXPECT_EQ(p->defaultPlate->sprite.name, "plate_long");
}

TEST_F(PlateKindsTest, EggChickenIsDrawnOnTopAndTheBounceEndsStretched) {
    EggPlate* p = plate(plates->eggPlates, N::EggPlate);
    plates->placeCookingItemInPlate(cooked<Egg>(N::FriedEgg));
    // An egg alone is not a product, unlike a pancake alone, which is P1 in the next test.
    EXPECT_EQ(p->idOfProduct, "Garbage");
    // The chicken goes on before the bread and the butter, yet ends as the last child and so is
    // drawn over them.
    plates->adAdOn3(addOn<ChickenAdOn>(N::Chicken));
    plates->adAdOn(addOn<BreadAdOn>(N::Bread, 3, "adon1"));
    plates->adAdOn(addOn<ButterAdOn>(N::Butter));
    EXPECT_EQ(p->idOfProduct, "E3");   // the breakfast rule counts names in any order
    EXPECT_EQ(childNames(*p), (std::vector<std::string>{N::FriedEgg, N::Bread, N::Butter, N::Chicken}));
    world().advance(1.0);
    // The bounce settles at 1.02 in x, not at one, so code that compares the scale with one would
    // never see this plate at rest.
    EXPECT_EQ(p->parentOfItems->localScale(), (Vec3{1.02f, 1, 1}));

    // Every slot is filled once; the reset clears them all.
    Object* bread = addOn<BreadAdOn>(N::Bread);
    plates->adAdOn(bread);
    EXPECT_TRUE(bread->isDestroyed());
    p->onServingAction();
    // The flags are read straight after the call with no time advanced, so the reset clears them
    // at once.
    EXPECT_FALSE(p->isAdOn1Added || p->isAdOn2Added || p->isAdOn3Added || p->isMainItemPlaced);
}

TEST_F(PlateKindsTest, PancakesWaitForATapUnderAutoServe) {
    PanCakePlate* pancakes = plate(plates->panCakePlates, N::PancakePlate);
    EggPlate* eggs = plate(plates->eggPlates, N::EggPlate);
    FishPlate* hotDogs = fishPlate();
    // Egg and hot-dog plates are free as well, so the pancake reaches its plate by its kind and
    // not by being next in line.
    plates->placeCookingItemInPlate(cooked<PanCake>(N::Pancake));
    EXPECT_EQ(pancakes->idOfProduct, "P1");
    plates->adAdOn3(addOn<PanCakeAdOn>(N::PancakeTopping, 4));
    EXPECT_TRUE(pancakes->isAdOn4Added);
    EXPECT_EQ(pancakes->idOfProduct, "P2");
    // The pancake's 10 and the topping's 4; the second topping below finds the slot taken and is
    // destroyed.
    EXPECT_EQ(pancakes->PRICE_OF_SERVING_ITEM(), 14);
    Object* second = addOn<PanCakeAdOn>(N::PancakeTopping);
    plates->adAdOn3(second);
    EXPECT_TRUE(second->isDestroyed());

    plates->autoServePowerUpisActive();
    // The manager's switch passes the pancake plate by: it stays clickable, while the egg and
    // hot-dog plates go over to auto-serve.
    EXPECT_FALSE(pancakes->isAutoServeOn);
    EXPECT_TRUE(pancakes->isClickable);
    EXPECT_TRUE(eggs->isAutoServeOn);
    EXPECT_TRUE(hotDogs->isAutoServeOn);
    EXPECT_FALSE(hotDogs->isClickable);
}

TEST_F(PlateKindsTest, AServingTapOnABreakfastPlateSendsItsHintLaterEvenIfThePlateIsGone) {
    {
        BuildScope b;
        newObject("Tutorial", counter)->addComponent<Tutorial>();
    }
    struct Case { const char* step; double delay; };
    for (const Case& c : {Case{"P1", 4.0}, Case{"D3", 3.5}}) {
        SCOPED_TRACE(c.step);
        const std::string flag = Tutorial::flagOf(*Tutorial::chainOf(c.step).at(0));
        Plate* p = nullptr;
        // These are tutorial steps, not product IDs: step P1 is tried on the egg plate, although
        // P1 is also the ID of a plain pancake.
        if (std::string(c.step) == "P1") {
            p = plate(plates->eggPlates, N::EggPlate);
            plates->placeCookingItemInPlate(cooked<Egg>(N::FriedEgg));
        } else {
            p = plate(plates->panCakePlates, N::PancakePlate);
            plates->placeCookingItemInPlate(cooked<PanCake>(N::Pancake));
        }
        world().tap(p->gameObject());   // nobody here to take it
        // Hidden before the delay runs out, so the hint cannot depend on the plate staying active.
        p->gameObject()->setActive(false);   // as a delivered plate is hidden
        // The flag is read 0.1 s before and 0.1 s after the delay: for P1 it is still 0 at 3.9 s
        // and is 1 at 4.1 s.
        world().advance(c.delay - 0.1);
        EXPECT_EQ(Settings::getInt(flag, 0), 0);
        world().advance(0.2);
        EXPECT_EQ(Settings::getInt(flag, 0), 1);
    }
}

TEST_F(PlateKindsTest, CarriersHoldOnePortionUntilADishPlateTakesIt) {
    OnionPlate* onion = plate(plates->onionPlates, N::PooriPlate);
    SheeraPlate* sheera = plate(plates->sheeraPlates, N::JalebiPlate);
    onion->unlockImage = "onion_plate_open";
    onion->isLocked = true;
    // The number forms the end of the key UNLOCK_PLATE_ONION_1, which is stored further down.
    onion->unlockedNumber = 1;
    onion->lockOfPlate = newObject("Lock", onion->gameObject());

    // Locked: the cut onion has no taker and is destroyed.
    Object* cut = addOn<AdOn4_2>(N::PooriSalad);
    plates->adAdOn(cut);
    EXPECT_TRUE(cut->isDestroyed());

    Settings::setInt("UNLOCK_PLATE_ONION_1", 1);
    plates->upgradePlates();
    EXPECT_FALSE(onion->isLocked);
    EXPECT_FALSE(onion->lockOfPlate->activeSelf());
    EXPECT_EQ(onion->gameObject()->getComponent<Image>()->sprite.name, "onion_plate_open");

    Object* first = addOn<AdOn4_2>(N::PooriSalad);
    plates->adAdOn(first);
    EXPECT_EQ(onion->onionInPlate.get(), first);
    EXPECT_EQ(first->parent(), onion->parentOfItems.get());
    // The carrier is full, so this portion is destroyed and the first one keeps its place.
    Object* second = addOn<AdOn4_2>(N::PooriSalad);
    plates->adAdOn(second);
    EXPECT_TRUE(second->isDestroyed());
    // No dish plate wants it yet: the tap leaves it where it is.
    world().tap(onion->gameObject());
    EXPECT_TRUE(onion->isMainItemPlaced);
    EXPECT_FALSE(first->isDestroyed());

    // A cooked jalebi shows its bowl; a second one stays on its stove.
    Object* jalebi = cooked<Jalaibi>(N::Jalebi);
    // The bowl picture belongs to the jalebi, and placing it swaps the jalebi's own image, not the
    // plate's.
    jalebi->getComponent<Jalaibi>()->sheeraBowl = "sheera_bowl";
    plates->placeCookingItemInPlate(jalebi);
    EXPECT_EQ(sheera->jalaibiInPlate.get(), jalebi);
    EXPECT_EQ(jalebi->getComponent<Image>()->sprite.name, "sheera_bowl");
    Object* another = cooked<Jalaibi>(N::Jalebi);
    plates->placeCookingItemInPlate(another);
    // A refused cooked item is neither destroyed nor moved, in contrast to the refused onion
    // portion above.
    EXPECT_FALSE(another->isDestroyed());
    EXPECT_EQ(another->parent(), counter);
}

} // namespace
