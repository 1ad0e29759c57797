// The shashlik, fried-rice, dosa, jalebi and cake plates on a small counter
// driven by the hand clock: what each addition makes, where it is drawn, who
// takes a second topping, what a plate on its way refuses, the hints the
// router and the cake plate send, and what a throw-away reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ItemNames.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Settings.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "serving/CakePlate.h"
#include "serving/CarrierPlates.h"
#include "serving/DishPlates.h"
#include "serving/PlateManager.h"
#include "serving/Sauce.h"
#include "serving/Sweets.h"
#include "serving/Vegitables.h"
#include "stations/CookingItem.h"
#include "stations/JugFiller.h"
#include "tests/serving/ServingFixture.h"

using namespace eng;
namespace N = ItemNames;
using Names = std::vector<std::string>;

namespace {

using servingtest::addOn;

// One add-on as a table row. The row holds a maker rather than an object, so a constant can be
// offered again and again and each offer builds a fresh item.
struct AddOnOffer {
    const char* name;
    int price;
    Object* (*make)(Object*, const char*, int, const char*);
    // Names the manager call, not the kind of food: kheer and gulab jamun are sweets, yet their
    // rows set it because they go through adAdOn3.
    bool sauceRoute;   // adAdOn3, else adAdOn
    const char* tag = "";
};

class DishPlatesTest : public servingtest::PlateCounter {
protected:
    // A plate of each kind, by the name the tables use.
    Plate* plateOf(const std::string& kind) {
        if (kind == "shashlik") return plate(plates->shashlikPlates, N::ShashlikPlate);
        if (kind == "rice") return plate(plates->chiniesRicePlates, N::FriedRicePlate);
        if (kind == "dosa") return plate(plates->dosaPlates, N::DosaPlate);
        if (kind == "jalebi") return plate(plates->jalaibiPlates, N::JalebiPlate);
        // Any other kind ends up here as a cake, while in bringMain the fall-through is the
        // jalebi. A new kind therefore needs its own line in both methods, or its plate and main
        // item will not match.
        return plate(plates->cakePlates, N::CakePlate);
    }

    // The kind's main item, brought the way the kitchen brings it.
    Object* bringMain(const std::string& kind, int price = 10) {
        if (kind == "shashlik") return give(cooked<Shashlik>(N::Shashlik, price));
        if (kind == "rice") return give(cooked<ChiniesRice>(N::FriedRice, price));
        if (kind == "dosa") return give(cooked<Dosa>(N::Dosa, price));
        if (kind == "cake") return give(cooked<Cakes>(N::Cake, price));
        // The jalebi goes to a sheera plate first; its tap carries it over.
        if (plates->sheeraPlates.empty()) plate(plates->sheeraPlates, "");
        // The front sheera plate is used for each jalebi. That works as long as the tap empties
        // it, which needs a jalebi plate able to take the sweet; a test where the sweet is refused
        // has to drop the sheera plate afterwards.
        SheeraPlate* sheera = plates->sheeraPlates.front().get();
        Object* jalebi = give(cooked<Jalaibi>(N::Jalebi, price));
        world().tap(sheera->gameObject());
        return jalebi;
    }
    // Hands the item back whether or not a plate took it, so the caller has to look at its parent
    // to learn where it went.
    Object* give(Object* item) {
        plates->placeCookingItemInPlate(item);
        return item;
    }

    void offer(const AddOnOffer& a, Object* o) {
        if (a.sauceRoute) plates->adAdOn3(o);
        else plates->adAdOn(o);
    }
    // Builds the add-on and routes it in one go. The returned pointer is how the tests tell a
    // placed add-on (its parent is a plate's item container) from a refused one (isDestroyed).
    Object* offer(const AddOnOffer& a) {
        Object* o = a.make(counter, a.name, a.price, a.tag);
        offer(a, o);
        return o;
    }
};

// Each kind's add-ons, one per slot, as the add-on table routes them.
const AddOnOffer kOnionSalad{N::OnionSalad, 4, addOn<AdOn1_1>, false};
const AddOnOffer kBbq{N::BbqSauce, 3, addOn<AdOn3_1>, true};
const AddOnOffer kRiceSauce{N::FriedRiceSauce, 3, addOn<AdOn2_1>, true};
const AddOnOffer kRiceSalad{N::FriedRiceSalad, 4, addOn<AdOn4_1>, false};
const AddOnOffer kDosaSalad{N::DosaSalad, 4, addOn<AdOn1_2>, false};
const AddOnOffer kDosaSauce{N::DosaSauce, 3, addOn<AdOn3_2>, true};
const AddOnOffer kKheer{N::Kheer, 5, addOn<AdOn1_3>, true};
const AddOnOffer kGulab{N::GulabJamun, 6, addOn<AdOn3_3>, true};
// The tag decides two things the cake tests check. Only the "adon1" cream is followed by the
// CAKE_A hint, and a topping tagged "adon2" or "adon3" that arrives second is expected directly
// over the cake, beneath the topping already there.
const AddOnOffer kYellow{N::YellowCream, 4, addOn<CreamYellowAdOn>, false, "adon1"};
const AddOnOffer kRed{N::RedCream, 4, addOn<CreamRedAdOn>, false, "adon2"};
const AddOnOffer kStrawberry{N::Strawberry, 5, addOn<StrawbrryAdOn>, false, "adon3"};
const AddOnOffer kChocolate{N::Chocolate, 5, addOn<ChocolateAdOn>, false, "adon2"};

struct Addition {
    const AddOnOffer* addOn;   // null: the main item
    // The plate's idOfProduct once this step is done. "Garbage" is expected for a mix that has no
    // dish ID yet, such as a skewer with sauce but no salad; the salad then turns it into A3_0.
    const char* id;
    Names children;            // draw order, bottom first
};
struct DishCase {
    const char* kind;
    const char* mainName;
    Names ownAndMain;
    // The main item has to come first and only once: ownAndMain and the starting price already
    // include it, so its step adds nothing to the expected names or price.
    std::vector<Addition> steps;
};

// Shashlik and dosa are run with their add-ons in both orders. The final ID and the draw order
// come out the same either way, while orderNames keeps the order of arrival, so the two lists must
// not be expected to match.
TEST_F(DishPlatesTest, EveryAdditionNamesPricesAndDrawsTheDish) {
    const std::vector<DishCase> cases = {
        {"shashlik", N::Shashlik, {N::ShashlikPlate, N::Shashlik},
         {{nullptr, "A1_0", {N::Shashlik}},
          {&kBbq, "Garbage", {N::BbqSauce, N::Shashlik}},          // drawn under the skewer
          {&kOnionSalad, "A3_0", {N::BbqSauce, N::Shashlik, N::OnionSalad}}}},
        {"shashlik", N::Shashlik, {N::ShashlikPlate, N::Shashlik},
         {{nullptr, "A1_0", {N::Shashlik}},
          {&kOnionSalad, "A2_0", {N::Shashlik, N::OnionSalad}},
          {&kBbq, "A3_0", {N::BbqSauce, N::Shashlik, N::OnionSalad}}}},
        {"rice", N::FriedRice, {N::FriedRicePlate, N::FriedRice},
         {{nullptr, "B1_0", {N::FriedRice}},
          {&kRiceSauce, "B2_0", {N::FriedRice, N::FriedRiceSauce}},
          {&kRiceSalad, "B3_0", {N::FriedRice, N::FriedRiceSauce, N::FriedRiceSalad}}}},
        {"dosa", N::Dosa, {N::DosaPlate, N::Dosa},
         {{nullptr, "A1_1", {N::Dosa}},
          {&kDosaSalad, "A2_1", {N::Dosa, N::DosaSalad}},
          {&kDosaSauce, "A3_1", {N::Dosa, N::DosaSauce, N::DosaSalad}}}},   // the salad stays on top
        {"dosa", N::Dosa, {N::DosaPlate, N::Dosa},
         {{nullptr, "A1_1", {N::Dosa}},
          {&kDosaSauce, "Garbage", {N::Dosa, N::DosaSauce}},
          {&kDosaSalad, "A3_1", {N::Dosa, N::DosaSauce, N::DosaSalad}}}},
        {"jalebi", N::Jalebi, {N::JalebiPlate, N::Jalebi},
         {{nullptr, "A1_2", {N::Jalebi}},
          {&kKheer, "A2_2", {N::Jalebi, N::Kheer}},
          {&kGulab, "A3_2", {N::Jalebi, N::Kheer, N::GulabJamun}}}},
        {"cake", N::Cake, {N::CakePlate, N::Cake},
         {{nullptr, "Garbage", {N::Cake}},
          {&kYellow, "C1", {N::Cake, N::YellowCream}},
          {&kStrawberry, "C4", {N::Cake, N::Strawberry, N::YellowCream}}}},   // tagged: right over the cake
        {"cake", N::Cake, {N::CakePlate, N::Cake},
         {{nullptr, "Garbage", {N::Cake}},
          {&kChocolate, "Garbage", {N::Cake, N::Chocolate}},
          {&kRed, "C9", {N::Cake, N::RedCream, N::Chocolate}}}},
    };
    for (const DishCase& c : cases) {
        // The trace reads the second step's add-on name, so a case with more than one step must
        // have an add-on, not a null main item, in second place.
        SCOPED_TRACE(std::string(c.kind) + " then " + (c.steps.size() > 1 ? c.steps[1].addOn->name : ""));
        // Drops the plates of the row before, since add-ons go to the first plate with a free slot
        // and a leftover plate could take this row's items.
        plates->shashlikPlates.clear();
        plates->chiniesRicePlates.clear();
        plates->dosaPlates.clear();
        plates->jalaibiPlates.clear();
        plates->cakePlates.clear();
        Plate* p = plateOf(c.kind);
        Names names = c.ownAndMain;
        // Matches the price given to bringMain below. For the skewer with sauce and then salad the
        // plate must ask 10, then 10 + 3 = 13, then 13 + 4 = 17.
        int price = 10;
        for (const Addition& a : c.steps) {
            if (!a.addOn) {
                Object* main = bringMain(c.kind, 10);
                ASSERT_EQ(main->parent(), p->parentOfItems.get());
            } else {
                offer(*a.addOn);
                names.push_back(a.addOn->name);
                price += a.addOn->price;
            }
            EXPECT_EQ(p->orderNames, names);
            EXPECT_EQ(p->PRICE_OF_SERVING_ITEM(), price);
            EXPECT_EQ(p->idOfProduct, a.id);
            EXPECT_EQ(childNames(*p), a.children);
        }
    }
}

TEST_F(DishPlatesTest, TheMainItemShowsItsPlatePictureAndOnlyAStoveItemFreesAStove) {
    ShashlikPlate* shashlik = plate(plates->shashlikPlates, N::ShashlikPlate);
    JalaibiPlate* jalebi = plate(plates->jalaibiPlates, N::JalebiPlate);
    Object* skewer = bringMain("shashlik");
    // The skewer's plate picture sits on its first child, whereas the jalebi checked below carries
    // it on its own Image.
    EXPECT_EQ(skewer->child(0)->getComponent<Image>()->sprite.name, "Shashlik_plate");
    EXPECT_FALSE(skewer->getComponent<Image>()->raycastTarget);
    Object* sweet = bringMain("jalebi");
    EXPECT_EQ(sweet->parent(), jalebi->parentOfItems.get());
    // On the plate the jalebi's own picture shows its plate sprite, not the sheera bowl.
    EXPECT_EQ(sweet->getComponent<Image>()->sprite.name, "Jalebi_plate");
    // The tap must leave the sheera plate free again, otherwise the next jalebi would have nowhere
    // to land.
    EXPECT_FALSE(plates->sheeraPlates.front()->isMainItemPlaced);
    EXPECT_TRUE(shashlik->isMainItemPlaced && jalebi->isMainItemPlaced);
}

// Three plates but only two main items. The first two copies of the add-on fill the plates in the
// order they were made; the third finds those two slots taken and a plate with no main item, and
// is destroyed.
TEST_F(DishPlatesTest, AnAddOnForAFilledSlotGoesToTheNextPlateOrIsDestroyed) {
    struct Case { const char* kind; const AddOnOffer* addOn; };
    const std::vector<Case> cases = {
        {"shashlik", &kOnionSalad}, {"shashlik", &kBbq},  {"rice", &kRiceSauce}, {"rice", &kRiceSalad},
        {"dosa", &kDosaSalad},      {"dosa", &kDosaSauce}, {"jalebi", &kKheer},   {"jalebi", &kGulab},
        {"cake", &kYellow},         {"cake", &kRed},       {"cake", &kStrawberry}, {"cake", &kChocolate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.addOn->name);
        Plate* first = plateOf(c.kind);
        Plate* second = plateOf(c.kind);
        Plate* empty = plateOf(c.kind);
        bringMain(c.kind);
        bringMain(c.kind);
        Object* a = offer(*c.addOn);
        Object* b = offer(*c.addOn);
        Object* extra = offer(*c.addOn);
        EXPECT_EQ(a->parent(), first->parentOfItems.get());
        EXPECT_EQ(b->parent(), second->parentOfItems.get());
        EXPECT_TRUE(extra->isDestroyed());   // the empty plate takes no add-on
        EXPECT_EQ(empty->parentOfItems->childCount(), 0);
        for (Plate* p : {first, second, empty}) p->onServingAction();
        world().advance(0.4);
        plates->shashlikPlates.clear();
        plates->chiniesRicePlates.clear();
        plates->dosaPlates.clear();
        plates->jalaibiPlates.clear();
        plates->cakePlates.clear();
    }
}

// Covers both ways a plate can be under way: the customer flag is set by hand, so no customer is
// needed, and the bin flight is started by counting two taps.
TEST_F(DishPlatesTest, APlateOnItsWayToACustomerOrTheBinTakesNothing) {
    struct Case { const char* kind; const AddOnOffer* addOn; };
    const std::vector<Case> cases = {
        {"shashlik", &kOnionSalad}, {"shashlik", &kBbq}, {"rice", &kRiceSauce}, {"rice", &kRiceSalad},
        {"dosa", &kDosaSalad}, {"dosa", &kDosaSauce}, {"jalebi", &kKheer}, {"jalebi", &kGulab},
        {"cake", &kYellow}, {"cake", &kChocolate},
    };
    for (bool toBin : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.kind) + " " + c.addOn->name + (toBin ? " to the bin" : " to a customer"));
            Plate* p = plateOf(c.kind);
            bringMain(c.kind);
            if (toBin) {
                p->increaseDoubleTapCounter();
                p->increaseDoubleTapCounter();
            } else {
                p->isSentToCustomer = true;
            }
            // Without this check the refusals below would prove nothing, because a plate at rest
            // would take the add-on.
            ASSERT_TRUE(p->isInFlight());
            Object* refused = offer(*c.addOn);
            EXPECT_TRUE(refused->isDestroyed());
            // The one child left is the main item brought before the flight.
            EXPECT_EQ(p->parentOfItems->childCount(), 1);
            // Nor a second main item.
            Object* main = bringMain(c.kind);
            EXPECT_NE(main->parent(), p->parentOfItems.get());
            // Lets a bin flight end before the plate is reset. A thrown-away plate is back in its
            // place after 0.35 + 0.4 = 0.75 seconds, so 0.8 is just enough.
            world().advance(0.8);
            p->onServingAction();
            world().advance(0.4);
            plates->shashlikPlates.clear();
            plates->chiniesRicePlates.clear();
            plates->dosaPlates.clear();
            plates->jalaibiPlates.clear();
            plates->cakePlates.clear();
            // The second jalebi was not taken over by its plate, so the next row gets a new sheera
            // plate instead of one that may still hold it.
            plates->sheeraPlates.clear();
        }
    }
}

TEST_F(DishPlatesTest, RouterStepsAreSentOnlyOnTheirLevels) {
    // A null add-on means the step is due as soon as the main item lands; otherwise it is due
    // after that add-on.
    struct Case { const char* step; int level; const char* kind; const AddOnOffer* addOn; };
    const std::vector<Case> cases = {
        {"A2_0", 23, "shashlik", nullptr}, {"B2_0", 24, "rice", nullptr},   {"A2_1", 46, "dosa", nullptr},
        {"A2_2", 86, "jalebi", nullptr},   {"A3_0", 25, "shashlik", &kOnionSalad},
        {"B3_0", 27, "rice", &kRiceSauce}, {"A3_1", 50, "dosa", &kDosaSalad}, {"A3_2", 90, "jalebi", &kKheer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // The neighbouring level goes first, so the check that nothing was sent comes before the
        // row's own level sends the step. For A2_0, level 24 must stay silent and level 23 must
        // send it.
        for (int level : {c.level + 1, c.level}) {
            gm->levelNumber = level;
            Plate* p = plateOf(c.kind);
            bringMain(c.kind);
            if (c.addOn) offer(*c.addOn);
            // The clock is not moved before this check, so the step has to go out while the item
            // is being placed, unlike the delayed cake hints.
            EXPECT_EQ(sent(c.step), level == c.level);
            p->onServingAction();
            plates->shashlikPlates.clear();
            plates->chiniesRicePlates.clear();
            plates->dosaPlates.clear();
            plates->jalaibiPlates.clear();
            plates->sheeraPlates.clear();
        }
    }
    // Every cake sends its step, on any level.
    gm->levelNumber = 2;
    plateOf("cake");
    bringMain("cake");
    EXPECT_TRUE(sent("CREAMWHITE"));
}

// Two cakes are needed because the red cream takes the first one; the yellow cream then still
// finds a cake without cream.
TEST_F(DishPlatesTest, ACreamTaggedAdon1SendsTheCakeHintOneSecondLater) {
    plateOf("cake");
    plateOf("cake");
    bringMain("cake");
    bringMain("cake");
    offer(kRed);   // "adon2": moved over the cake, no hint
    // Longer than the one-second delay, so a hint wrongly started by the red cream would have
    // shown by now. After the yellow cream the checks fall at 0.9 and 1.1 seconds, on either side
    // of that delay.
    world().advance(1.5);
    EXPECT_FALSE(sent("CAKE_A"));
    offer(kYellow);
    world().advance(0.9);
    EXPECT_FALSE(sent("CAKE_A"));
    world().advance(0.2);
    EXPECT_TRUE(sent("CAKE_A"));
}

// The two passes differ only in whether the game manager has a coffee juicer. It is not taken away
// again, so the pass without one must run first.
TEST_F(DishPlatesTest, TheCoffeeHintFollowsACakeResetOnlyWhereCoffeeIsMade) {
    for (bool coffeeKitchen : {false, true}) {
        SCOPED_TRACE(coffeeKitchen ? "bakery" : "kitchen without coffee");
        if (coffeeKitchen) {
            BuildScope b;
            gm->coffeejuicer = newObject("CoffeeJuicer", counter)->addComponent<CoffeeJuicer>();
        }
        CakePlate* p = static_cast<CakePlate*>(plateOf("cake"));
        bringMain("cake");
        p->onServingAction();   // as after a delivery
        // The checks at 1.9 and 2.1 seconds bracket a two-second delay counted from the reset.
        world().advance(1.9);
        EXPECT_FALSE(sent("D2"));
        world().advance(0.2);
        EXPECT_EQ(sent("D2"), coffeeKitchen);
        plates->cakePlates.clear();
    }
}

TEST_F(DishPlatesTest, TheCakeLandsWithABounceThatOutlastsTheSquash) {
    Plate* p = plateOf("cake");
    bringMain("cake");
    // Both scale the item container at once; the bounce ends last, stretched.
    world().advance(0.8);
    // The container keeps a width of 1.02 after landing, so code that reads the scale later must
    // not count on exactly 1.
    EXPECT_EQ(p->parentOfItems->localScale(), (Vec3{1.02f, 1, 1}));
}

TEST_F(DishPlatesTest, OnlyFriedRiceCountsItsThrowAwayAsTheFlightStartsAndRaisesNoBinEvent) {
    Settings::setInt("BonusLevel", 1);
    // Makes the bin goal this level's side target, so that sideTargetStatus shows whether a
    // throw-away was reported towards it.
    gm->sideTarget = economy->binStatusNumber;
    for (const char* kind : {"rice", "shashlik", "dosa", "jalebi", "cake"}) {
        SCOPED_TRACE(kind);
        const bool rice = std::string(kind) == "rice";
        // The manager's counters and flags outlive each kind, so they are cleared here; otherwise
        // the second kind would start from a count of 1.
        gm->itemIsInBinCount = 0;
        gm->itemIsInBinIcon = 0;
        gm->sideTargetStatus = false;
        gm->isGameCompleted = false;
        Plate* p = plateOf(kind);
        bringMain(kind);
        p->increaseDoubleTapCounter();
        p->increaseDoubleTapCounter();
        // Rice counts on the second tap and must still read 1 at 0.35 seconds, so it is not
        // counted again on the way. The others go from 0 to 1 in that time, and they alone meet
        // the side target.
        EXPECT_EQ(gm->itemIsInBinCount, rice ? 1 : 0);
        EXPECT_FALSE(gm->sideTargetStatus);
        world().advance(0.35);
        EXPECT_EQ(gm->itemIsInBinCount, 1);
        EXPECT_EQ(gm->sideTargetStatus, !rice);
        EXPECT_FALSE(p->isMainItemPlaced);
        world().advance(0.4);
        EXPECT_EQ(p->gameObject()->position(), p->originalPosition->position());
    }
}

TEST_F(DishPlatesTest, AutoServeSwitchesTheDishPlatesButNotTheCake) {
    Plate* shashlik = plateOf("shashlik");
    Plate* rice = plateOf("rice");
    Plate* dosa = plateOf("dosa");
    Plate* jalebi = plateOf("jalebi");
    Plate* cake = plateOf("cake");
    plates->autoServePowerUpisActive();
    // The switch turns clicking off along with auto-serve on, for these four kinds together.
    for (Plate* p : {shashlik, rice, dosa, jalebi}) EXPECT_TRUE(p->isAutoServeOn && !p->isClickable);
    EXPECT_FALSE(cake->isAutoServeOn);
    EXPECT_TRUE(cake->isClickable);

    // A switched empty plate tapped twice is thrown away all the same.
    Settings::setInt("BonusLevel", 1);
    world().tap(dosa->gameObject());
    world().tap(dosa->gameObject());
    // The dosa is counted during the flight rather than at the second tap, so the clock has to
    // move before the count is read.
    world().advance(0.35);
    EXPECT_EQ(gm->itemIsInBinCount, 1);
}

TEST_F(DishPlatesTest, AStoredKeyOpensALockedPlateAndShowsItsParent) {
    struct Case { const char* kind; const char* key; };
    // The keys follow no single pattern: the shashlik one names no dish and the cake one is built
    // differently. Each ends in 1, the unlockedNumber given to the plate below.
    for (const Case& c : {Case{"shashlik", "UNLOCK_PLATE_SCENE_2_1"}, Case{"rice", "UNLOCK_PLATE_RICE_SCENE_2_1"},
                          Case{"dosa", "UNLOCK_PLATE_DOSA_1"}, Case{"jalebi", "UNLOCK_PLATE_JALAIBI_1"},
                          Case{"cake", "UNLOCK_CAKE_PLATE_1"}}) {
        SCOPED_TRACE(c.kind);
        Plate* p = plateOf(c.kind);
        p->unlockedNumber = 1;
        p->isLocked = true;
        {
            BuildScope b;
            p->lockOfPlate = newObject("Lock", p->gameObject());
        }
        // Hidden first, so that finding the parent active at the end shows that unlocking did it.
        p->gameObject()->parent()->setActive(false);
        // Run once without the key, to show that the stored setting and not the call itself opens
        // the plate.
        plates->upgradePlates();
        EXPECT_TRUE(p->isLocked);
        Settings::setInt(c.key, 1);
        plates->upgradePlates();
        EXPECT_FALSE(p->isLocked);
        // Reads the lock's own switch, so a hidden parent could not make this pass by accident.
        EXPECT_FALSE(p->lockOfPlate->activeSelf());
        EXPECT_TRUE(p->gameObject()->parent()->activeSelf());
    }
}

} // namespace
