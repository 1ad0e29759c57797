// The add-on, sauce and sweet stations: the stored keys, tiers and prices of
// every member, the one-time unlock effect, and the tap that clones the
// station for the plates (and what happens to a clone no plate takes).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/ItemNames.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "kitchen/GameManager.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "serving/EggPlate.h"
#include "serving/PattyPlate.h"
#include "serving/PlateManager.h"
#include "serving/Sauce.h"
#include "serving/Sweets.h"
#include "serving/TimedAddOns.h"
#include "serving/Vegitables.h"
#include "stations/CookingItem.h"
#include "tests/serving/ServingFixture.h"

using namespace eng;
namespace N = ItemNames;

namespace {

// The names match the station classes, so MEMBER can take one word and form the enumerator from
// it.
enum class Family { Vegitables, Sauce, Sweets };

// A member as the stored settings and the economy know it.
struct MemberRow {
    const char* cls;
    Family family;
    std::function<AddOnStation*(Object*)> add;
    const char* addOnKey;
    const char* dishKey;   // nullptr: no dish tier
    const char* priceKey;
};

// Gives each class the same signature, so rows of different classes can share one table and be
// built through MemberRow::add.
template <class M> AddOnStation* add(Object* o) { return o->addComponent<M>(); }

// A member: its class (by name and type), family, add-on key, dish key and price key.
#define MEMBER(cls, family, addOnKey, dishKey, priceKey) \
    MemberRow { #cls, Family::family, add<cls>, addOnKey, dishKey, priceKey }
// The cake's toppings share the cake's dish key and the tomato's price.
#define CAKE_TOPPING(cls, addOnKey) MEMBER(cls, Vegitables, addOnKey, "UPGRADED_MEAT_CAKE_", "priceOfVegitable_Tomato_Salad")

// Built on the first call and kept for the whole program, so references to its rows stay valid.
// Several rows share keys on purpose: the cake toppings differ only in their add-on key, and
// AdOn3_4 and AdOn4_5 read the same add-on and price keys.
const std::vector<MemberRow>& members() {
    static const std::vector<MemberRow> rows = {
        MEMBER(AdOn1, Vegitables, "UNLOCK_TOMATO_", "UPGRADED_MEAT_PATTY_", "priceOfVegitable_Tomato_Salad"),
        MEMBER(AdOn2, Vegitables, "UNLOCK_LETTUCE_", "UPGRADED_MEAT_FISH_", "priceOfVegitable_LEmon_Salad"),
        MEMBER(AdOn3, Sauce, "UNLOCK_KITCHUP_", "UPGRADED_MEAT_PATTY_", "priceOfKitchup_"),
        MEMBER(AdOn4, Sauce, "UNLOCK_SAUCE_", "UPGRADED_MEAT_FISH_", "priceOfSauce_"),
        MEMBER(AdOn1_1, Vegitables, "UNLOCK_ONION_SALAD_", "UPGRADED_MEAT_SHASHLIK_", "priceOfOnion_Mix_Salad"),
        MEMBER(AdOn2_1, Sauce, "UNLOCK_CHINIES_RICE_SAUCE", "UPGRADED_CHINIES_RICE_", "priceOfChinies_Rice_Sauce_"),
        MEMBER(AdOn3_1, Sauce, "UNLOCK_BBQ_SAUCE_", "UPGRADED_MEAT_SHASHLIK_", "priceOfBBQSauce_"),
        MEMBER(AdOn4_1, Vegitables, "UNLOCK_CHINIES_RICE_SALAD_", "UPGRADED_CHINIES_RICE_", "priceOfChinies_Rice_Salad"),
        MEMBER(AdOn1_2, Vegitables, "UPGRADE_DOSA_SALAD_", nullptr, "priceOfDosaSalad_"),
        MEMBER(AdOn2_2, Sauce, "UNLOCK_PORI_SAUCE_", nullptr, "priceOfPooriSauce_"),
        MEMBER(AdOn3_2, Sauce, "UNLOCK_DOSA_SAUCE_", nullptr, "priceOfDosaSauce_"),
        MEMBER(AdOn4_2, Vegitables, "UNLOCK_POORI_SALAD_", nullptr, "priceOfPooriSalad_"),
        MEMBER(AdOn1_3, Sweets, "UPGRADE_KHEER_", nullptr, "priceOfKheer_"),
        MEMBER(AdOn2_3, Vegitables, "UNLOCK_PRATHA_SALAD_", nullptr, "priceOfPrathaSalad_"),
        MEMBER(AdOn3_3, Sweets, "UNLOCK_GULAB_JAMAN_", nullptr, "priceOfGulabJaman_"),
        MEMBER(AdOn4_3, Sauce, "UNLOCK_PRATHA_SAUCE_", nullptr, "priceOfPrathaSauce_"),
        MEMBER(AdOn1_4, Sweets, "UPGRADE_SHAWARMA_SAUCE_", nullptr, "priceOfShawarmaRedSouce"),
        MEMBER(AdOn2_4, Vegitables, "UNLOCK_MANDI_SALAD_", nullptr, "priceOfMandiSalad"),
        MEMBER(AdOn3_4, Sweets, "UNLOCK_SHAWARMA_FRIES_", nullptr, "priceOfShawarmaFries"),
        MEMBER(AdOn4_4, Sauce, "UNLOCK_MANDI_SAUCE_", nullptr, "priceOfMandiSouce"),
        MEMBER(AdOn4_5, Vegitables, "UNLOCK_SHAWARMA_FRIES_", nullptr, "priceOfShawarmaFries"),
        MEMBER(BreadAdOn, Vegitables, "UNLOCK_BREAD_", "UPGRADED_BREAKFAST_BREAD_", "priceOfVegitable_Tomato_Salad"),
        MEMBER(ButterAdOn, Vegitables, "UNLOCK_BUTTER_", "UPGRADED_BREAKFAST_BUTTER_", "priceOfVegitable_LEmon_Salad"),
        MEMBER(ChickenAdOn, Sauce, "UNLOCK_CHIKEN_", "UPGRADED_BREAKFAST_BREAD_", "priceOfKitchup_"),
        MEMBER(PanCakeAdOn, Sauce, "UNLOCK_PANCAKE_ADON_", "UPGRADED_PANCAKE_", "priceOfSauce_"),
        CAKE_TOPPING(CreamRedAdOn, "UNLOCK_CREAMRED_"),
        CAKE_TOPPING(CreamYellowAdOn, "UNLOCK_CREAMYELLOW_"),
        CAKE_TOPPING(CreamPurpleAdOn, "UNLOCK_CREAMPURPLE_"),
        CAKE_TOPPING(StrawbrryAdOn, "UNLOCK_STRWBRYYADON_"),
        CAKE_TOPPING(ChocolateAdOn, "UNLOCK_CHOCOLATEADON_"),
        CAKE_TOPPING(PurpleBerryAdOn, "UNLOCK_PURPLEBERRYADON_"),
    };
    return rows;
}
#undef CAKE_TOPPING
#undef MEMBER

// Plate sprite lists whose entries name their dish tier and add-on tier.
std::vector<Sprite> list(const std::string& prefix) { return {prefix + "0", prefix + "1", prefix + "2"}; }

// Fills the sprite lists so that the name of a chosen sprite tells how it was chosen: "d1t2" can
// come only from the dish-tier-1 list at add-on tier 2. The raw list does the same for the
// station's own look. It has to run before a refresh picks from the lists.
void dress(AddOnStation* s) {
    if (auto* v = dynamic_cast<Vegitables*>(s)) {
        v->vegiUpgrade0PlateImage = list("d0t");
        v->vegiUpgrade1PlateImage = list("d1t");
        v->vegiUpgrade2PlateImage = list("d2t");
        v->vegiRawImage = list("raw");
    } else if (auto* c = dynamic_cast<Sauce*>(s)) {
        c->sauceUpgrade0PlateImage = list("d0t");
        c->sauceUpgrade1PlateImage = list("d1t");
        c->sauceUpgrade2PlateImage = list("d2t");
        c->sauceRawImage = list("raw");
    } else if (auto* w = dynamic_cast<Sweets*>(s)) {
        w->sweetUpgrade0PlateImage = list("d0t");
        w->sweetUpgrade1PlateImage = list("d1t");
        w->sweetUpgrade2PlateImage = list("d2t");
        w->sweetRawImage = list("raw");
    }
}

// Reads back the sprite the last refresh chose for the plate. An empty text means the station
// belongs to none of the three families.
std::string plateSprite(AddOnStation* s) {
    if (auto* v = dynamic_cast<Vegitables*>(s)) return v->vegiPlateImage.name;
    if (auto* c = dynamic_cast<Sauce*>(s)) return c->saucePlateImage.name;
    if (auto* w = dynamic_cast<Sweets*>(s)) return w->sweetPlateImage.name;
    return "";
}

// Sets up a counter without the full scene: the three managers are joined to the game manager, and
// station() adds members with all links in place. A refresh, through upgradeItem() or a manager,
// turns stored keys into sprites, price and visibility. A tap then makes a clone that is offered
// to the plates. Tests store their keys before the refresh and read the station or the plate
// afterwards.
class AddOnStationTest : public servingtest::ServingCounter {
protected:
    VegitableManager* vegis = nullptr;
    SauceManager* sauces = nullptr;
    SweetManager* sweets = nullptr;

    void addServices(Object* services) override {
        Object* soundObj = newObject("Sound", services);
        soundObj->addComponent<SoundManager>()->soundAudioSource = soundObj->addComponent<EffectsSource>();
    }

    void addParts() override {
        gm->levelNumber = 10;
        vegis = newObject("VegitableManager", counter)->addComponent<VegitableManager>();
        // Linked both ways: the manager needs the game manager, and the game manager reaches the
        // stations through its manager pointers when it sets up items or starts a power-up.
        vegis->gameManager = gm;
        gm->vegitableManager = vegis;
        sauces = newObject("SauceManager", counter)->addComponent<SauceManager>();
        sauces->gameManager = gm;
        gm->sauceManager = sauces;
        sweets = newObject("SweetManager", counter)->addComponent<SweetManager>();
        sweets->gameManager = gm;
        gm->sweetManager = sweets;
    }

    // A station as a scene builds it, wired to its family's manager.
    AddOnStation* station(const MemberRow& row, const std::string& name, const char* ingredient = "Thing") {
        // Lives until the function returns, so component, sprites and manager links are all set
        // within one build.
        BuildScope b;
        Object* o = newObject(name, counter);
        o->setPosition({1500, 700, 0});
        o->addComponent<Image>()->sprite = "raw0";
        AddOnStation* s = row.add(o);
        s->nameOfItem = ingredient;
        s->isClickable = true;
        s->unlockParticles = newObject("UnlockParticles", o);
        // Starts hidden, so a test can tell that a refresh switched it on. It is also the one
        // child a station has when no clone is left.
        s->unlockParticles->setActive(false);
        dress(s);
        // Both links are needed: the station finds its manager through the pointer, and the
        // manager reaches the station through its list when it refreshes or adds automatically.
        if (auto* v = dynamic_cast<Vegitables*>(s)) { v->vegitableManager = vegis; vegis->vegitables.push_back(v); }
        if (auto* c = dynamic_cast<Sauce*>(s)) { c->sauceManager = sauces; sauces->sauces.push_back(c); }
        if (auto* w = dynamic_cast<Sweets*>(s)) { w->sweetManager = sweets; sweets->sweets.push_back(w); }
        return s;
    }

    const MemberRow& member(const std::string& cls) const {
        for (const auto& r : members())
            if (cls == r.cls) return r;
        // A mistyped class name ends the test with an error instead of checking some other member.
        throw std::runtime_error("no member " + cls);
    }

    // A station there from the start, refreshed from the stored keys.
    AddOnStation* unlocked(const std::string& cls, const char* ingredient = "Thing") {
        AddOnStation* s = station(member(cls), cls, ingredient);
        // Has to be set before the refresh, which would otherwise hide the station because no
        // unlock key is stored for it.
        s->byDefaultUnlock = true;
        s->upgradeItem();
        return s;
    }

    // A tap whose clone no plate takes: it is gone by the next frame.
    template <class Family>
    static bool tapLeavesNoClone(AddOnStation* s) {
        // The template argument is the station's family class, not the enum of the same name. The
        // cast below is unchecked, so the argument must fit the member: Vegitables for AdOn1,
        // Sauce for ChickenAdOn.
        world().tap(s->gameObject());
        // The frame lets a destroyed clone really go; after it, the station's reference to the
        // clone reads as null.
        world().runFrames(1);
        return static_cast<Family*>(s)->cloneObject.get() == nullptr;
    }
};

TEST_F(AddOnStationTest, EveryMemberReadsItsOwnKeysTiersAndPrice) {
    // Fixes the table size, so a dropped or added row has to be matched here and in the three
    // family counts, 17 + 10 + 4 = 31.
    ASSERT_EQ(members().size(), 31u);
    int vegetables = 0, saucesCount = 0, sweetCount = 0;
    for (size_t i = 0; i < members().size(); ++i) {
        const MemberRow& r = members()[i];
        SCOPED_TRACE(r.cls);
        // Rows share keys, so the settings must start empty for each; otherwise a tier stored for
        // one member would leak into the next.
        SetUp();
        // Add-on tier 2 by its "2" key alone, dish tier 1, and a price of its own.
        Settings::setInt(std::string(r.addOnKey) + "2", 1);
        if (r.dishKey) Settings::setInt(std::string(r.dishKey) + "1", 1);
        // Every row gets a different price, from 100 for the first to 130 for the last, so a
        // station reading another price key is noticed.
        Settings::setInt(r.priceKey, 100 + static_cast<int>(i));
        AddOnStation* s = unlocked(r.cls);
        // With a dish key the stored "1" selects list d1. Members without a dish tier use the
        // third list, hence "d2t2".
        EXPECT_EQ(plateSprite(s), r.dishKey ? "d1t2" : "d2t2");
        EXPECT_EQ(s->gameObject()->getComponent<Image>()->sprite.name, "raw2");
        EXPECT_EQ(s->priceOfItem, 100 + static_cast<int>(i));
        switch (r.family) {
        // Adds 1 only if the object really is of the family its row names, so a row in the wrong
        // family makes the totals below fall short.
        case Family::Vegitables: vegetables += dynamic_cast<Vegitables*>(s) != nullptr; break;
        case Family::Sauce: saucesCount += dynamic_cast<Sauce*>(s) != nullptr; break;
        case Family::Sweets: sweetCount += dynamic_cast<Sweets*>(s) != nullptr; break;
        }
    }
    EXPECT_EQ(vegetables, 17);
    EXPECT_EQ(saucesCount, 10);
    EXPECT_EQ(sweetCount, 4);
}

TEST_F(AddOnStationTest, TiersAreReadHighestFirst) {
    struct Case { const char* cls; std::vector<const char*> stored; const char* plate; const char* look; };
    // The fourth row separates the two tiers: dish tier 2 and add-on tier 1 give "d2t1" on the
    // plate, while the station's own look follows the add-on tier alone and is "raw1". The third
    // has both add-on keys stored and must take the higher one.
    const std::vector<Case> cases = {
        {"AdOn1", {}, "d0t0", "raw0"},
        {"AdOn1", {"UNLOCK_TOMATO_1"}, "d0t1", "raw1"},
        {"AdOn1", {"UNLOCK_TOMATO_1", "UNLOCK_TOMATO_2"}, "d0t2", "raw2"},
        {"AdOn1", {"UPGRADED_MEAT_PATTY_2", "UNLOCK_TOMATO_1"}, "d2t1", "raw1"},
        // The breakfast dish keys are never written: always the dish-tier-0 list.
        {"ChickenAdOn", {"UNLOCK_CHIKEN_1"}, "d0t1", "raw1"},
        {"AdOn2_2", {}, "d2t0", "raw0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.stored.size()));
        SetUp();
        for (const char* key : c.stored) Settings::setInt(key, 1);
        AddOnStation* s = unlocked(c.cls);
        EXPECT_EQ(plateSprite(s), c.plate);
        EXPECT_EQ(s->gameObject()->getComponent<Image>()->sprite.name, c.look);
    }
}

TEST_F(AddOnStationTest, SharedPricePropertiesMoveEveryStationThatReadsThem) {
    // Set through the economy's properties, not by key, to show that stations of different
    // kitchens read the same stored price.
    economy->PRICE_OF_VEGITABLE_LETTUCE_SALAD(9);
    economy->PRICE_OF_VEGITABLE_TOMATO_SALAD(6);
    std::vector<std::pair<AddOnStation*, int>> expected = {
        {station(member("AdOn2"), "Lettuce"), 9}, {station(member("ButterAdOn"), "Butter"), 9},
        {station(member("AdOn1"), "Tomato"), 6},  {station(member("BreadAdOn"), "Bread"), 6},
        {station(member("ChocolateAdOn"), "Chocolate"), 6},
    };
    // One refresh through the manager reaches all five stations. They are still locked, as nothing
    // unlocked them, but a locked station takes its price all the same.
    vegis->upgradeVegitable();
    for (auto& [s, price] : expected) EXPECT_EQ(s->priceOfItem, price) << s->gameObject()->name;
}

TEST_F(AddOnStationTest, ALockedStationIsHiddenAndItsUnlockEffectPlaysOnceForGood) {
    AddOnStation* s = station(member("AdOn1"), "AdOn1_Tomato");
    // The key is built from the object's name, here "AdOn1_Tomato", with "Particles" at the end.
    // Renaming the object therefore changes both its unlock key and this one.
    const std::string shownKey = "UnlockItemWithName_AdOn1_TomatoParticles";
    vegis->upgradeVegitable();
    EXPECT_FALSE(s->gameObject()->activeSelf());
    // A refresh while locked must not leave the mark, or the effect would be missing when the
    // station is unlocked later.
    EXPECT_FALSE(Settings::hasKey(shownKey));

    // A later level unlocks it: the effect shows on that set-up only, the
    // second refresh of the same set-up included.
    Settings::setInt("UnlockItemWithName_AdOn1_Tomato", 1);
    vegis->upgradeVegitable();
    EXPECT_TRUE(s->gameObject()->activeSelf());
    EXPECT_TRUE(s->unlockParticles->activeSelf());
    EXPECT_EQ(Settings::getInt(shownKey, 0), 1);
    // Hidden by hand, so that the next refresh would be caught if it switched the effect on again.
    s->unlockParticles->setActive(false);
    vegis->upgradeVegitable();
    EXPECT_FALSE(s->unlockParticles->activeSelf());

    // A station meant to be there from the start needs no key.
    AddOnStation* bread = unlocked("BreadAdOn");
    EXPECT_TRUE(bread->gameObject()->activeSelf());
}

TEST_F(AddOnStationTest, ATapClonesTheStationForTheFirstPlateThatTakesItAndARefusedCloneIsDestroyed) {
    // Plates are asked in this order, so the first one has to turn the tomato down before the
    // second can get it.
    PattyPlate* first = plate(plates->pattyPlates, N::PattyPlate);
    PattyPlate* second = plate(plates->pattyPlates, N::PattyPlate);
    AddOnStation* tomato = unlocked("AdOn1", N::Tomato);
    auto* vegi = static_cast<Vegitables*>(tomato);

    // No patty anywhere: the clone is destroyed at once.
    EXPECT_TRUE(tapLeavesNoClone<Vegitables>(tomato));
    EXPECT_EQ(tomato->gameObject()->childCount(), 1);   // only the unlock effect

    // Only the second plate holds a patty: it takes the tomato.
    second->placeItem(cooked<Patty>(N::Patty));
    world().tap(tomato->gameObject());
    Object* clone = vegi->cloneObject.get();
    ASSERT_NE(clone, nullptr);
    // The clone is a full station of the same class, moved under the plate's items and given the
    // plate sprite instead of the raw one. It no longer takes part in hit tests, so it cannot
    // catch taps itself.
    EXPECT_TRUE(clone->has<AdOn1>());
    EXPECT_EQ(clone->parent(), second->parentOfItems.get());
    EXPECT_EQ(clone->getComponent<Image>()->sprite.name, "d0t0");
    EXPECT_FALSE(clone->getComponent<Image>()->raycastTarget);
    EXPECT_EQ(second->orderNames, (std::vector<std::string>{N::PattyPlate, N::Patty, N::Tomato}));
    // An empty plate does not list even its own name; that comes with the first item placed.
    EXPECT_TRUE(first->orderNames.empty());

    // A second tomato finds no plate with a free slot.
    EXPECT_TRUE(tapLeavesNoClone<Vegitables>(tomato));
    EXPECT_EQ(second->orderNames.size(), 3u);

    // Taps are ignored while the station is not clickable.
    first->placeItem(cooked<Patty>(N::Patty));
    tomato->disableTouch();
    world().tap(tomato->gameObject());
    EXPECT_EQ(first->orderNames.size(), 2u);
    tomato->enableTouch();
    world().tap(tomato->gameObject());
    EXPECT_EQ(first->orderNames.size(), 3u);
}

TEST_F(AddOnStationTest, AChickenWithNoFreeEggSlotAndAStrayAddOnAreDestroyed) {
    EggPlate* egg = plate(plates->eggPlates, N::EggPlate);
    AddOnStation* chicken = station(member("ChickenAdOn"), "ChickenAdOn", N::Chicken);
    chicken->byDefaultUnlock = true;
    auto* sauce = static_cast<Sauce*>(chicken);
    EXPECT_TRUE(tapLeavesNoClone<Sauce>(chicken));   // no egg on the plate

    // The egg alone is enough for the chicken; neither bread nor butter has to be on the plate
    // first.
    egg->placeItem(cooked<Egg>(N::FriedEgg));
    world().tap(chicken->gameObject());
    EXPECT_NE(sauce->cloneObject.get(), nullptr);
    // This flag shows that the plate took the clone. It also marks the slot as used, which is why
    // the next tap leaves nothing behind.
    EXPECT_TRUE(egg->isAdOn3Added);
    EXPECT_TRUE(tapLeavesNoClone<Sauce>(chicken));   // slot 3 is taken

    // A kheer has no plate in this kitchen.
    AddOnStation* kheer = station(member("AdOn1_3"), "AdOn1_3", N::Kheer);
    EXPECT_TRUE(tapLeavesNoClone<Sweets>(kheer));
}

TEST_F(AddOnStationTest, AutoAddAndInstantCookFanOutToTheirMembersOnly) {
    PattyPlate* p = plate(plates->pattyPlates, N::PattyPlate);
    p->placeItem(cooked<Patty>(N::Patty));
    AddOnStation* tomato = station(member("AdOn1"), "AdOn1_Tomato", N::Tomato);
    AddOnStation* ketchup = station(member("AdOn3"), "AdOn3_Ketchup", N::Ketchup);
    AddOnStation* onion = station(member("AdOn4_2"), "AdOn4_2", N::PooriSalad);
    AddOnStation* mixer = station(member("AdOn4_3"), "AdOn4_3", N::ParathaSauce);
    // Touch is switched off to show that the automatic add takes another way than a tap, which
    // would be ignored now.
    tomato->disableTouch();

    // The automatic add needs no clickable station.
    vegis->adAdOn1InPlateAuto();
    EXPECT_TRUE(p->isAdOn1Added);
    // The add-on manager adds only the tomato; the ketchup has to wait for the sauce manager's own
    // call.
    EXPECT_FALSE(p->isAdOn3Added);
    sauces->adAdOn3InPlateAuto();
    EXPECT_TRUE(p->isAdOn3Added);
    // Patty, tomato and ketchup make "A3", so automatic additions count towards the order just as
    // tapped ones do.
    EXPECT_EQ(p->idOfProduct, "A3");

    // The power-up goes through the game manager to both the add-on and the sauce manager, and
    // switches on AdOn4_2 in the one and AdOn4_3 in the other.
    gm->activePowerUp(2);
    EXPECT_TRUE(onion->isInstantCookOn);
    EXPECT_TRUE(mixer->isInstantCookOn);
    EXPECT_FALSE(tomato->isInstantCookOn);
    EXPECT_FALSE(ketchup->isInstantCookOn);
}

TEST_F(AddOnStationTest, SweetsAreSetUpOnlyInTheKitchensThatServeThem) {
    struct Case { int gp; bool setUp; };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.gp);
        SetUp();
        Settings::setInt("priceOfKheer_", 21);
        AddOnStation* kheer = station(member("AdOn1_3"), "AdOn1_3", N::Kheer);
        // A value the refresh would overwrite with the stored 21, so a price still at 1 shows that
        // the station was passed over.
        kheer->priceOfItem = 1;
        // Set before the call below, which decides from this number whether the sweets are
        // refreshed.
        gm->gpNumber = c.gp;
        gm->UpgradeItemsAllItems();
        EXPECT_EQ(kheer->priceOfItem, c.setUp ? 21 : 1);
        EXPECT_EQ(kheer->gameObject()->activeSelf(), !c.setUp);   // locked where it is set up
    }
}

} // namespace
