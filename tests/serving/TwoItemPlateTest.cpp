// The poori, pratha, shawarma and mandi plates on a small counter driven by
// the hand clock: both arrival orders of their two items, the passes that
// order what lies on them, the carriers' hand-offs, and the meat rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ItemNames.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Settings.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "serving/CarrierPlates.h"
#include "serving/PlateManager.h"
#include "serving/Sauce.h"
#include "serving/Sweets.h"
#include "serving/TimedAddOns.h"
#include "serving/TwoItemPlates.h"
#include "serving/Vegitables.h"
#include "stations/CookingItem.h"
#include "tests/serving/ServingFixture.h"

using namespace eng;
namespace N = ItemNames;
using Names = std::vector<std::string>;

namespace {

using servingtest::addOn;

// Names the plate manager's entry point that bring() uses. It follows the route and not the kind
// of food: the fries sweet goes in as Sauce because it takes the same call.
enum class Via { Cooked, AdOn, Sauce, Onion, Fries };

// One thing brought to the plates, as the kitchen brings it.
struct Bring {
    const char* name;
    int price;
    Via via;
    // Points to cookedItem or addOn with the component type filled in, so items of different
    // classes fit in one table. Each call makes a new object, and one entry can be brought many
    // times.
    Object* (*make)(Object* counter, const char* name, int price, const char* tag);
    const char* tag = "";
};

// Does the work of the fixture's cooked(), but as a free function with a tag, so that it fits the
// make pointer of Bring.
template <class Kind>
Object* cookedItem(Object* counter, const char* name, int price, const char* tag) {
    BuildScope b;
    Object* o = newObject(name, counter);
    o->tag = tag;
    o->addComponent<Image>();
    auto* item = o->addComponent<Kind>();
    item->nameOfItem = name;
    item->priceOfItem = price;
    // Set by hand, so the item counts as done without a stove or any time on the clock.
    item->isCooked = true;
    item->plateCookingItemImage = std::string(name) + "_plate";
    newObject("Picture", o)->addComponent<Image>();
    return o;
}

const Bring kPoori{N::Poori, 10, Via::Cooked, cookedItem<Poori>};
const Bring kBhaji{N::Bhaji, 8, Via::Cooked, cookedItem<Bhaji>};
const Bring kPooriSauce{N::PooriSauce, 3, Via::Sauce, addOn<AdOn2_2>};
const Bring kOnion{N::PooriSalad, 4, Via::Onion, addOn<AdOn4_2>};
const Bring kPratha{N::Paratha, 10, Via::Cooked, cookedItem<Pratha>};
const Bring kKebab{N::Kebab, 9, Via::Cooked, cookedItem<Kabab>};
const Bring kPrathaSauce{N::ParathaSauce, 3, Via::Sauce, addOn<AdOn4_3>};
const Bring kPrathaSalad{N::ParathaSalad, 4, Via::AdOn, addOn<AdOn2_3>};
const Bring kBread{N::ShawarmaBread, 6, Via::Cooked, cookedItem<ShawarmaBread>, "shawarmaBread"};
const Bring kMeat{N::ShawarmaMeat, 11, Via::Cooked, cookedItem<ShawarmaMeat>, "shawarmaMeat"};
const Bring kShawarmaSauce{N::ShawarmaSauce, 3, Via::Sauce, addOn<AdOn1_4>};
const Bring kFriesSweet{N::ShawarmaFries, 5, Via::Sauce, addOn<AdOn3_4>, "adon3_4"};
// The same name and price as the fries sweet above, but another component and route: this one
// comes from a carrier and is refused until the meat is on, while the sweet is taken on bread
// alone.
const Bring kFriesCarried{N::ShawarmaFries, 5, Via::Fries, addOn<AdOn4_5>};
const Bring kRice{N::MandiRice, 9, Via::Cooked, cookedItem<MandiRice>, "mandiRice"};
const Bring kMandiMeat{N::MandiMeat, 12, Via::Cooked, cookedItem<MandiMeat>, "mandiMeat"};
const Bring kMandiSalad{N::MandiSalad, 4, Via::AdOn, addOn<AdOn2_4>};
const Bring kMandiSauce{N::MandiSauce, 3, Via::Sauce, addOn<AdOn4_4>};

class TwoItemPlatesTest : public servingtest::PlateCounter {
protected:
    // Each call adds one more plate to the manager's list, so calling it twice gives two plates of
    // a kind in that order. A kind that matches none of the three names gives a mandi plate.
    Plate* plateOf(const std::string& kind) {
        if (kind == "poori") return plate(plates->pooriPlates, N::PooriPlate);
        if (kind == "pratha") return plate(plates->prathaPlates, N::ParathaPlate);
        if (kind == "shawarma") return plate(plates->shawarmaPlates, N::ShawarmaPlate);
        return plate(plates->mandiPlates, N::MandiPlate);
    }
    // Only empties the manager's lists, so that new items can't be routed to the plates of an
    // earlier case. The plate objects stay in the scene, and the fries carriers are not touched.
    void clearPlates() {
        plates->pooriPlates.clear();
        plates->prathaPlates.clear();
        plates->shawarmaPlates.clear();
        plates->mandiPlates.clear();
    }

    // Returns the object brought, and whether a plate took it.
    Object* bring(const Bring& b, bool* taken = nullptr) {
        Object* o = b.make(counter, b.name, b.price, b.tag);
        // Only the onion and fries routes report a result. For the other three this stays true
        // even if the item was refused, so tests must look at the item's parent or whether it was
        // destroyed.
        bool took = true;
        switch (b.via) {
        case Via::Cooked: plates->placeCookingItemInPlate(o); break;
        case Via::AdOn: plates->adAdOn(o); break;
        case Via::Sauce: plates->adAdOn3(o); break;
        case Via::Onion:
            // The picture the portion takes on once it lies on a plate; the hand-over test reads
            // it back.
            o->getComponent<AdOn4_2>()->vegiPlateImage = "onion_cut";
            took = plates->clickedOnOnion(o);
            break;
        case Via::Fries: took = plates->clickedOnFries(o); break;
        }
        if (taken) *taken = took;
        return o;
    }
};

// The state expected after this item has joined those of the earlier steps: names and children
// list the whole plate and not just what was added.
struct Addition {
    const Bring* what;
    Names names;
    const char* id;
    Names children;
};
struct Case {
    const char* kind;
    const char* title;
    std::vector<Addition> steps;
};

TEST_F(TwoItemPlatesTest, BothArrivalOrdersNamePriceAndDrawTheDish) {
    const char* P = N::PooriPlate;
    const char* R = N::ParathaPlate;
    // The names keep the order of arrival, while the children are in draw order from the bottom.
    // The plate's own name goes in with the poori or the pratha, so a bhaji that comes first
    // stands before it. Shawarma and mandi plates list no name of their own.
    const std::vector<Case> cases = {
        {"poori", "poori first",
         {{&kPoori, {P, N::Poori}, "Garbage", {N::Poori}},
          {&kBhaji, {P, N::Poori, N::Bhaji}, "B1_1", {N::Poori, N::Bhaji}},
          {&kPooriSauce, {P, N::Poori, N::Bhaji, N::PooriSauce}, "B1_1", {N::Poori, N::Bhaji, N::PooriSauce}},
          {&kOnion, {P, N::Poori, N::Bhaji, N::PooriSauce, N::PooriSalad}, "B3_1",
           {N::Poori, N::Bhaji, N::PooriSauce, N::PooriSalad}}}},
        {"poori", "bhaji first",
         {{&kBhaji, {N::Bhaji}, "Garbage", {N::Bhaji}},
          {&kPoori, {N::Bhaji, P, N::Poori}, "B1_1", {N::Poori, N::Bhaji}},
          {&kOnion, {N::Bhaji, P, N::Poori, N::PooriSalad}, "B2_1", {N::Poori, N::Bhaji, N::PooriSalad}},
          {&kPooriSauce, {N::Bhaji, P, N::Poori, N::PooriSalad, N::PooriSauce}, "B3_1",
           {N::Poori, N::Bhaji, N::PooriSauce, N::PooriSalad}}}},   // the onion stays on top
        {"pratha", "pratha first",
         {{&kPratha, {R, N::Paratha}, "Garbage", {N::Paratha}},
          {&kKebab, {R, N::Paratha, N::Kebab}, "B1_2", {N::Paratha, N::Kebab}},
          {&kPrathaSalad, {R, N::Paratha, N::Kebab, N::ParathaSalad}, "B1_2", {N::Paratha, N::Kebab, N::ParathaSalad}},
          {&kPrathaSauce, {R, N::Paratha, N::Kebab, N::ParathaSalad, N::ParathaSauce}, "B3_2",
           {N::Paratha, N::ParathaSauce, N::Kebab, N::ParathaSalad}}}},
        {"pratha", "kebab first",
         {{&kKebab, {N::Kebab}, "Garbage", {N::Kebab}},
          {&kPratha, {N::Kebab, R, N::Paratha}, "B1_2", {N::Paratha, N::Kebab}},
          {&kPrathaSauce, {N::Kebab, R, N::Paratha, N::ParathaSauce}, "B2_2", {N::Paratha, N::ParathaSauce, N::Kebab}},
          {&kPrathaSalad, {N::Kebab, R, N::Paratha, N::ParathaSauce, N::ParathaSalad}, "B3_2",
           {N::Paratha, N::ParathaSauce, N::Kebab, N::ParathaSalad}}}},
        {"shawarma", "fries sweet before the meat",
         {{&kBread, {N::ShawarmaBread}, "A1_3", {N::ShawarmaBread}},
          {&kFriesSweet, {N::ShawarmaBread, N::ShawarmaFries}, "Garbage", {N::ShawarmaBread, N::ShawarmaFries}},
          {&kMeat, {N::ShawarmaBread, N::ShawarmaFries, N::ShawarmaMeat}, "Garbage",
           {N::ShawarmaBread, N::ShawarmaMeat, N::ShawarmaFries}},
          {&kShawarmaSauce, {N::ShawarmaBread, N::ShawarmaFries, N::ShawarmaMeat, N::ShawarmaSauce}, "A3_3",
           {N::ShawarmaBread, N::ShawarmaMeat, N::ShawarmaFries, N::ShawarmaSauce}}}},
        {"shawarma", "carried fries after the sauce",
         {{&kBread, {N::ShawarmaBread}, "A1_3", {N::ShawarmaBread}},
          {&kMeat, {N::ShawarmaBread, N::ShawarmaMeat}, "A1_3", {N::ShawarmaBread, N::ShawarmaMeat}},
          {&kShawarmaSauce, {N::ShawarmaBread, N::ShawarmaMeat, N::ShawarmaSauce}, "A2_3",
           {N::ShawarmaBread, N::ShawarmaMeat, N::ShawarmaSauce}},
          {&kFriesCarried, {N::ShawarmaBread, N::ShawarmaMeat, N::ShawarmaSauce, N::ShawarmaFries}, "A3_3",
           {N::ShawarmaBread, N::ShawarmaMeat, N::ShawarmaSauce, N::ShawarmaFries}}}},
        {"mandi", "rice, salad, meat, sauce",
         {{&kRice, {N::MandiRice}, "B1_3", {N::MandiRice}},
          {&kMandiSalad, {N::MandiRice, N::MandiSalad}, "B2_3", {N::MandiRice, N::MandiSalad}},
          {&kMandiMeat, {N::MandiRice, N::MandiSalad, N::MandiMeat}, "B2_3", {N::MandiRice, N::MandiSalad, N::MandiMeat}},
          {&kMandiSauce, {N::MandiRice, N::MandiSalad, N::MandiMeat, N::MandiSauce}, "B3_3",
           {N::MandiRice, N::MandiSalad, N::MandiMeat, N::MandiSauce}}}},
        {"mandi", "meat first",
         {{&kMandiMeat, {N::MandiMeat}, "B1_3", {N::MandiMeat}},
          {&kRice, {N::MandiMeat, N::MandiRice}, "B1_3", {N::MandiMeat, N::MandiRice}},
          {&kMandiSalad, {N::MandiMeat, N::MandiRice, N::MandiSalad}, "B2_3", {N::MandiMeat, N::MandiRice, N::MandiSalad}},
          {&kMandiSauce, {N::MandiMeat, N::MandiRice, N::MandiSalad, N::MandiSauce}, "B3_3",
           {N::MandiMeat, N::MandiRice, N::MandiSalad, N::MandiSauce}}}},
    };
    // A case's steps build on one plate, so a wrong result at one step usually shows in the later
    // ones too; the traces name the case and the item.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + ", " + c.title);
        clearPlates();
        Plate* p = plateOf(c.kind);
        int price = 0;
        for (const Addition& a : c.steps) {
            SCOPED_TRACE(a.what->name);
            bool taken = false;
            Object* o = bring(*a.what, &taken);
            EXPECT_TRUE(taken);
            // The object brought is itself moved onto the plate, not copied, so its parent shows
            // that it was accepted.
            EXPECT_EQ(o->parent(), p->parentOfItems.get());
            // For poori first the price runs 10, 18, 21, 25. It depends only on what lies on the
            // plate, so bhaji first also ends at 25.
            price += a.what->price;
            EXPECT_EQ(p->orderNames, a.names);
            EXPECT_EQ(p->PRICE_OF_SERVING_ITEM(), price);
            // Recomputed on each arrival. Poori and bhaji stay B1_1 with sauce alone, become B2_1
            // with onion alone and B3_1 with both; a set that matches no order, such as poori
            // alone, is Garbage.
            EXPECT_EQ(p->idOfProduct, a.id);
            // Drawing follows fixed layers and not arrival. A pratha sauce that comes last still
            // slides under the kebab, giving pratha, sauce, kebab, salad.
            EXPECT_EQ(childNames(*p), a.children);
        }
    }
}

TEST_F(TwoItemPlatesTest, AddOnsWaitForBothItemsExceptTheMandiSaladAndTheFriesSweet) {
    struct Case { const char* kind; const Bring* first; const Bring* addOn; bool takenEarly; };
    const std::vector<Case> cases = {
        {"poori", &kPoori, &kPooriSauce, false}, {"poori", &kPoori, &kOnion, false},
        {"pratha", &kPratha, &kPrathaSauce, false}, {"pratha", &kPratha, &kPrathaSalad, false},
        {"shawarma", &kBread, &kShawarmaSauce, false}, {"shawarma", &kBread, &kFriesCarried, false},
        {"shawarma", &kBread, &kFriesSweet, true}, {"mandi", &kRice, &kMandiSauce, false},
        {"mandi", &kRice, &kMandiSalad, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.addOn->name);
        clearPlates();
        Plate* p = plateOf(c.kind);
        bring(*c.first);
        bool taken = false;
        Object* o = bring(*c.addOn, &taken);
        // The parent is compared because bring() reports true for sauces and other clones even
        // when no plate took them.
        EXPECT_EQ(o->parent() == p->parentOfItems.get(), c.takenEarly);
        // A carried portion nobody takes stays with its carrier; a clone is destroyed.
        if (c.addOn->via == Via::Onion || c.addOn->via == Via::Fries) {
            EXPECT_EQ(taken, c.takenEarly);
            EXPECT_FALSE(o->isDestroyed());
        } else {
            EXPECT_EQ(o->isDestroyed(), !c.takenEarly);
        }
    }
}

TEST_F(TwoItemPlatesTest, BreadAloneAndRiceWithSaladAreNeverServed) {
    struct Case { const char* kind; std::vector<const Bring*> items; const char* id; };
    for (const Case& c : {Case{"shawarma", {&kBread}, "A1_3"}, Case{"mandi", {&kRice, &kMandiSalad}, "B2_3"}}) {
        SCOPED_TRACE(c.kind);
        clearPlates();
        Plate* p = plateOf(c.kind);
        for (const Bring* b : c.items) bring(*b);
        ASSERT_EQ(p->idOfProduct, c.id);   // the names alone would match an order
        EXPECT_FALSE(p->readyToServe());
        // A tap, the serve pass and the auto-serve routine all leave it.
        world().tap(p->gameObject());
        EXPECT_FALSE(p->isInFlight());
        // Turns auto-serve on for the plates; the next two calls then try both automatic ways of
        // serving, and neither may leave an offer pending.
        plates->autoServePowerUpisActive();
        plates->serveReadyItems();
        p->serveAutoITem();
        EXPECT_FALSE(p->isOfferPending());
        // With the meat, the recompute offers it.
        bring(c.kind == std::string("shawarma") ? kMeat : kMandiMeat);
        EXPECT_TRUE(p->isOfferPending());
        // Finishes the pending offer and lets the plate's reset run out, so nothing is still under
        // way when the next case starts. The plate stays in the scene, which is why its flags are
        // put back below.
        p->onServingAction();
        world().advance(0.4);
        p->isAutoServeOn = false;
        p->isClickable = true;
    }
}

TEST_F(TwoItemPlatesTest, ASecondItemWaitsOnItsStoveWhileItsPlateIsOnItsWay) {
    struct Case { const char* kind; const Bring* first; const Bring* second; };
    for (const Case& c : {Case{"poori", &kPoori, &kBhaji}, Case{"pratha", &kPratha, &kKebab},
                          Case{"shawarma", &kBread, &kMeat}, Case{"mandi", &kRice, &kMandiMeat}}) {
        // A plate on its way to a customer and one on its way to the bin are held in different
        // states, and both have to refuse the second item.
        for (bool toBin : {false, true}) {
            SCOPED_TRACE(std::string(c.kind) + (toBin ? " to the bin" : " to a customer"));
            clearPlates();
            Plate* p = plateOf(c.kind);
            bring(*c.first);
            if (toBin) {
                p->isAutoServeOn = true;
                // Two counted taps make the double tap that sends the plate to the bin.
                p->increaseDoubleTapCounter();
                p->increaseDoubleTapCounter();
            } else {
                // Setting the flag is enough to mark the plate as on its way, so no customer is
                // needed.
                p->isSentToCustomer = true;
            }
            Object* second = bring(*c.second);
            // A refused cooked item must be left whole on its stove, because the player can still
            // use it when a plate is free again; a refused add-on clone is destroyed.
            EXPECT_EQ(second->parent(), counter);   // still where the stove left it
            EXPECT_FALSE(second->isDestroyed());
            world().advance(0.8);
            p->onServingAction();
            world().advance(0.4);
            p->isAutoServeOn = false;
        }
    }
}

TEST_F(TwoItemPlatesTest, BreadWithTheFriesSweetRefusesTheCarriedFries) {
    Plate* p = plateOf("shawarma");
    FriesPlate* carrier = plate(plates->friesPlates, "");
    bring(kBread);
    bring(kFriesSweet);
    bring(kMeat);
    // Made directly and not through bring(), which would offer it to the plates at once. Here
    // adAdOn() lays it on the carrier first, and the tap on the carrier makes the offer.
    Object* fries = addOn<AdOn4_5>(counter, N::ShawarmaFries, 5, "");
    plates->adAdOn(fries);
    ASSERT_EQ(carrier->onionInPlate.get(), fries);
    world().tap(carrier->gameObject());
    EXPECT_TRUE(carrier->isMainItemPlaced);
    EXPECT_EQ(fries->parent(), carrier->parentOfItems.get());
    // Bread, fries sweet and meat. A fourth child would mean that the carried fries were added to
    // a plate that already has fries.
    EXPECT_EQ(p->parentOfItems->childCount(), 3);
}

TEST_F(TwoItemPlatesTest, TheMeatHidesTheBreadAndAResetLeavesNothing) {
    Plate* p = plateOf("shawarma");
    Object* bread = bring(kBread);
    EXPECT_EQ(bread->getComponent<Image>()->sprite.name, std::string(N::ShawarmaBread) + "_plate");
    EXPECT_EQ(bread->getComponent<Image>()->color.a, 1.0f);
    Object* meat = bring(kMeat);
    // The bread is only made transparent. It stays a child of the plate and still counts in the
    // names and the price.
    EXPECT_EQ(bread->getComponent<Image>()->color.a, 0.0f);
    EXPECT_EQ(meat->getComponent<Image>()->color.a, 1.0f);
    // These references turn false once their object is destroyed, while the plain pointers above
    // would dangle, so only the references may be read after the reset.
    Ref<Object> breadLeft(bread), meatLeft(meat);
    p->onServingAction();
    world().advance(0.4);
    EXPECT_EQ(p->parentOfItems->childCount(), 0);
    EXPECT_FALSE(breadLeft || meatLeft);
}

TEST_F(TwoItemPlatesTest, LevelFortySevenSendsTheOnionHintOnceBothPooriItemsAreOn) {
    // Level 46 has to come first: a sent hint leaves its flag stored, and the settings are not
    // cleared between the two passes.
    for (int level : {46, 47}) {
        SCOPED_TRACE(level);
        gm->levelNumber = level;
        clearPlates();
        plateOf("poori");
        bring(kBhaji);
        EXPECT_FALSE(sent("B2_1"));
        bring(kPoori);
        EXPECT_EQ(sent("B2_1"), level == 47);
    }
}

TEST_F(TwoItemPlatesTest, CarriersHandOverOnlyToAnOpenPlateThatCanTakeThem) {
    // The locked plate is made first and so stands first in the list, which means the manager has
    // to pass over it to reach the open one.
    Plate* locked = plateOf("poori");
    Plate* open = plateOf("poori");
    locked->isLocked = true;
    bring(kPoori);
    bring(kBhaji);
    // On this level the onion's arrival on the plate sends the hint chain that starts at B3_1,
    // checked below.
    gm->levelNumber = 52;
    bool taken = false;
    Object* onion = bring(kOnion, &taken);
    EXPECT_TRUE(taken);
    EXPECT_EQ(onion->parent(), open->parentOfItems.get());
    EXPECT_EQ(onion->getComponent<Image>()->sprite.name, "onion_cut");
    EXPECT_TRUE(sent("B3_1"));
    // The open plate already has its onion and the other is locked, so nothing can take this one;
    // it must stay alive for its carrier.
    Object* another = bring(kOnion, &taken);
    EXPECT_FALSE(taken);
    EXPECT_FALSE(another->isDestroyed());

    // Fries need the meat.
    Plate* shawarma = plateOf("shawarma");
    bring(kBread);
    Object* fries = bring(kFriesCarried, &taken);
    EXPECT_FALSE(taken);
    bring(kMeat);
    // The very portion refused on bread alone is offered again, which works only because the
    // refusal left it unchanged.
    EXPECT_TRUE(plates->clickedOnFries(fries));
    EXPECT_EQ(fries->parent(), shawarma->parentOfItems.get());
}

TEST_F(TwoItemPlatesTest, TheFanOutsReachTheFourKinds) {
    Plate* poori = plateOf("poori");
    Plate* pratha = plateOf("pratha");
    Plate* shawarma = plateOf("shawarma");
    Plate* mandi = plateOf("mandi");
    // One call must reach all four lists; a kind left out of the loop would keep its flag off.
    plates->autoServePowerUpisActive();
    for (Plate* p : {poori, pratha, shawarma, mandi}) EXPECT_TRUE(p->isAutoServeOn);
    struct Key { Plate* p; const char* key; };
    for (const Key& k : {Key{poori, "UNLOCK_PLATE_POORI_1"}, Key{pratha, "UNLOCK_PLATE_PRATHA_1"},
                         Key{shawarma, "UNLOCK_PLATE_SHAWARMA_1"}, Key{mandi, "UNLOCK_PLATE_MANDI_1"}}) {
        // Locked by hand with number 1, which matches the _1 at the end of each key.
        // upgradePlates() must then read the right key for each kind to open the plate.
        k.p->isLocked = true;
        k.p->unlockedNumber = 1;
        Settings::setInt(k.key, 1);
    }
    plates->upgradePlates();
    for (Plate* p : {poori, pratha, shawarma, mandi}) EXPECT_FALSE(p->isLocked);
}

} // namespace
