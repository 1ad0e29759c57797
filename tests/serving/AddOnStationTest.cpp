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

template <class M> AddOnStation* add(Object* o) { return o->addComponent<M>(); }

const std::vector<MemberRow>& members() {
    using F = Family;
    static const std::vector<MemberRow> rows = {
        {"AdOn1", F::Vegitables, add<AdOn1>, "UNLOCK_TOMATO_", "UPGRADED_MEAT_PATTY_", "priceOfVegitable_Tomato_Salad"},
        {"AdOn2", F::Vegitables, add<AdOn2>, "UNLOCK_LETTUCE_", "UPGRADED_MEAT_FISH_", "priceOfVegitable_LEmon_Salad"},
        {"AdOn3", F::Sauce, add<AdOn3>, "UNLOCK_KITCHUP_", "UPGRADED_MEAT_PATTY_", "priceOfKitchup_"},
        {"AdOn4", F::Sauce, add<AdOn4>, "UNLOCK_SAUCE_", "UPGRADED_MEAT_FISH_", "priceOfSauce_"},
        {"AdOn1_1", F::Vegitables, add<AdOn1_1>, "UNLOCK_ONION_SALAD_", "UPGRADED_MEAT_SHASHLIK_", "priceOfOnion_Mix_Salad"},
        {"AdOn2_1", F::Sauce, add<AdOn2_1>, "UNLOCK_CHINIES_RICE_SAUCE", "UPGRADED_CHINIES_RICE_", "priceOfChinies_Rice_Sauce_"},
        {"AdOn3_1", F::Sauce, add<AdOn3_1>, "UNLOCK_BBQ_SAUCE_", "UPGRADED_MEAT_SHASHLIK_", "priceOfBBQSauce_"},
        {"AdOn4_1", F::Vegitables, add<AdOn4_1>, "UNLOCK_CHINIES_RICE_SALAD_", "UPGRADED_CHINIES_RICE_", "priceOfChinies_Rice_Salad"},
        {"AdOn1_2", F::Vegitables, add<AdOn1_2>, "UPGRADE_DOSA_SALAD_", nullptr, "priceOfDosaSalad_"},
        {"AdOn2_2", F::Sauce, add<AdOn2_2>, "UNLOCK_PORI_SAUCE_", nullptr, "priceOfPooriSauce_"},
        {"AdOn3_2", F::Sauce, add<AdOn3_2>, "UNLOCK_DOSA_SAUCE_", nullptr, "priceOfDosaSauce_"},
        {"AdOn4_2", F::Vegitables, add<AdOn4_2>, "UNLOCK_POORI_SALAD_", nullptr, "priceOfPooriSalad_"},
        {"AdOn1_3", F::Sweets, add<AdOn1_3>, "UPGRADE_KHEER_", nullptr, "priceOfKheer_"},
        {"AdOn2_3", F::Vegitables, add<AdOn2_3>, "UNLOCK_PRATHA_SALAD_", nullptr, "priceOfPrathaSalad_"},
        {"AdOn3_3", F::Sweets, add<AdOn3_3>, "UNLOCK_GULAB_JAMAN_", nullptr, "priceOfGulabJaman_"},
        {"AdOn4_3", F::Sauce, add<AdOn4_3>, "UNLOCK_PRATHA_SAUCE_", nullptr, "priceOfPrathaSauce_"},
        {"AdOn1_4", F::Sweets, add<AdOn1_4>, "UPGRADE_SHAWARMA_SAUCE_", nullptr, "priceOfShawarmaRedSouce"},
        {"AdOn2_4", F::Vegitables, add<AdOn2_4>, "UNLOCK_MANDI_SALAD_", nullptr, "priceOfMandiSalad"},
        {"AdOn3_4", F::Sweets, add<AdOn3_4>, "UNLOCK_SHAWARMA_FRIES_", nullptr, "priceOfShawarmaFries"},
        {"AdOn4_4", F::Sauce, add<AdOn4_4>, "UNLOCK_MANDI_SAUCE_", nullptr, "priceOfMandiSouce"},
        {"AdOn4_5", F::Vegitables, add<AdOn4_5>, "UNLOCK_SHAWARMA_FRIES_", nullptr, "priceOfShawarmaFries"},
        {"CreamRedAdOn", F::Vegitables, add<CreamRedAdOn>, "UNLOCK_CREAMRED_", "UPGRADED_MEAT_CAKE_", "priceOfVegitable_Tomato_Salad"},
        {"CreamYellowAdOn", F::Vegitables, add<CreamYellowAdOn>, "UNLOCK_CREAMYELLOW_", "UPGRADED_MEAT_CAKE_", "priceOfVegitable_Tomato_Salad"},
        {"CreamPurpleAdOn", F::Vegitables, add<CreamPurpleAdOn>, "UNLOCK_CREAMPURPLE_", "UPGRADED_MEAT_CAKE_", "priceOfVegitable_Tomato_Salad"},
        {"StrawbrryAdOn", F::Vegitables, add<StrawbrryAdOn>, "UNLOCK_STRWBRYYADON_", "UPGRADED_MEAT_CAKE_", "priceOfVegitable_Tomato_Salad"},
        {"ChocolateAdOn", F::Vegitables, add<ChocolateAdOn>, "UNLOCK_CHOCOLATEADON_", "UPGRADED_MEAT_CAKE_", "priceOfVegitable_Tomato_Salad"},
        {"PurpleBerryAdOn", F::Vegitables, add<PurpleBerryAdOn>, "UNLOCK_PURPLEBERRYADON_", "UPGRADED_MEAT_CAKE_", "priceOfVegitable_Tomato_Salad"},
        {"BreadAdOn", F::Vegitables, add<BreadAdOn>, "UNLOCK_BREAD_", "UPGRADED_BREAKFAST_BREAD_", "priceOfVegitable_Tomato_Salad"},
        {"ButterAdOn", F::Vegitables, add<ButterAdOn>, "UNLOCK_BUTTER_", "UPGRADED_BREAKFAST_BUTTER_", "priceOfVegitable_LEmon_Salad"},
        {"ChickenAdOn", F::Sauce, add<ChickenAdOn>, "UNLOCK_CHIKEN_", "UPGRADED_BREAKFAST_BREAD_", "priceOfKitchup_"},
        {"PanCakeAdOn", F::Sauce, add<PanCakeAdOn>, "UNLOCK_PANCAKE_ADON_", "UPGRADED_PANCAKE_", "priceOfSauce_"},
    };
    return rows;
}

// Plate sprite lists whose entries name their dish tier and add-on tier.
std::vector<Sprite> list(const std::string& prefix) { return {prefix + "0", prefix + "1", prefix + "2"}; }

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

std::string plateSprite(AddOnStation* s) {
    if (auto* v = dynamic_cast<Vegitables*>(s)) return v->vegiPlateImage.name;
    if (auto* c = dynamic_cast<Sauce*>(s)) return c->saucePlateImage.name;
    if (auto* w = dynamic_cast<Sweets*>(s)) return w->sweetPlateImage.name;
    return "";
}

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
        BuildScope b;
        Object* o = newObject(name, counter);
        o->setPosition({1500, 700, 0});
        o->addComponent<Image>()->sprite = "raw0";
        AddOnStation* s = row.add(o);
        s->nameOfItem = ingredient;
        s->isClickable = true;
        s->unlockParticles = newObject("UnlockParticles", o);
        s->unlockParticles->setActive(false);
        dress(s);
        if (auto* v = dynamic_cast<Vegitables*>(s)) { v->vegitableManager = vegis; vegis->vegitables.push_back(v); }
        if (auto* c = dynamic_cast<Sauce*>(s)) { c->sauceManager = sauces; sauces->sauces.push_back(c); }
        if (auto* w = dynamic_cast<Sweets*>(s)) { w->sweetManager = sweets; sweets->sweets.push_back(w); }
        return s;
    }

    const MemberRow& member(const std::string& cls) const {
        for (const auto& r : members())
            if (cls == r.cls) return r;
        throw std::runtime_error("no member " + cls);
    }
};

TEST_F(AddOnStationTest, EveryMemberReadsItsOwnKeysTiersAndPrice) {
    ASSERT_EQ(members().size(), 31u);
    int vegetables = 0, saucesCount = 0, sweetCount = 0;
    for (size_t i = 0; i < members().size(); ++i) {
        const MemberRow& r = members()[i];
        SCOPED_TRACE(r.cls);
        SetUp();
        // Add-on tier 2 by its "2" key alone, dish tier 1, and a price of its own.
        Settings::setInt(std::string(r.addOnKey) + "2", 1);
        if (r.dishKey) Settings::setInt(std::string(r.dishKey) + "1", 1);
        Settings::setInt(r.priceKey, 100 + static_cast<int>(i));
        AddOnStation* s = station(r, r.cls);
        s->byDefaultUnlock = true;
        s->upgradeItem();
        EXPECT_EQ(plateSprite(s), r.dishKey ? "d1t2" : "d2t2");
        EXPECT_EQ(s->gameObject()->getComponent<Image>()->sprite.name, "raw2");
        EXPECT_EQ(s->priceOfItem, 100 + static_cast<int>(i));
        switch (r.family) {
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
        AddOnStation* s = station(member(c.cls), c.cls);
        s->byDefaultUnlock = true;
        s->upgradeItem();
        EXPECT_EQ(plateSprite(s), c.plate);
        EXPECT_EQ(s->gameObject()->getComponent<Image>()->sprite.name, c.look);
    }
}

TEST_F(AddOnStationTest, SharedPricePropertiesMoveEveryStationThatReadsThem) {
    economy->PRICE_OF_VEGITABLE_LETTUCE_SALAD(9);
    economy->PRICE_OF_VEGITABLE_TOMATO_SALAD(6);
    std::vector<std::pair<AddOnStation*, int>> expected = {
        {station(member("AdOn2"), "Lettuce"), 9}, {station(member("ButterAdOn"), "Butter"), 9},
        {station(member("AdOn1"), "Tomato"), 6},  {station(member("BreadAdOn"), "Bread"), 6},
        {station(member("ChocolateAdOn"), "Chocolate"), 6},
    };
    vegis->upgradeVegitable();
    for (auto& [s, price] : expected) EXPECT_EQ(s->priceOfItem, price) << s->gameObject()->name;
}

TEST_F(AddOnStationTest, ALockedStationIsHiddenAndItsUnlockEffectPlaysOnceForGood) {
    AddOnStation* s = station(member("AdOn1"), "AdOn1_Tomato");
    const std::string shownKey = "UnlockItemWithName_AdOn1_TomatoParticles";
    vegis->upgradeVegitable();
    EXPECT_FALSE(s->gameObject()->activeSelf());
    EXPECT_FALSE(Settings::hasKey(shownKey));

    // A later level unlocks it: the effect shows on that set-up only, the
    // second refresh of the same set-up included.
    Settings::setInt("UnlockItemWithName_AdOn1_Tomato", 1);
    vegis->upgradeVegitable();
    EXPECT_TRUE(s->gameObject()->activeSelf());
    EXPECT_TRUE(s->unlockParticles->activeSelf());
    EXPECT_EQ(Settings::getInt(shownKey, 0), 1);
    s->unlockParticles->setActive(false);
    vegis->upgradeVegitable();
    EXPECT_FALSE(s->unlockParticles->activeSelf());

    // A station meant to be there from the start needs no key.
    AddOnStation* bread = station(member("BreadAdOn"), "BreadAdOn");
    bread->byDefaultUnlock = true;
    bread->upgradeItem();
    EXPECT_TRUE(bread->gameObject()->activeSelf());
}

TEST_F(AddOnStationTest, ATapClonesTheStationForTheFirstPlateThatTakesItAndARefusedCloneIsDestroyed) {
    PattyPlate* first = plate(plates->pattyPlates, N::PattyPlate);
    PattyPlate* second = plate(plates->pattyPlates, N::PattyPlate);
    AddOnStation* tomato = station(member("AdOn1"), "AdOn1_Tomato", N::Tomato);
    tomato->byDefaultUnlock = true;
    tomato->upgradeItem();
    auto* vegi = static_cast<Vegitables*>(tomato);

    // No patty anywhere: the clone is destroyed at once.
    world().tap(tomato->gameObject());
    world().runFrames(1);
    EXPECT_EQ(vegi->cloneObject.get(), nullptr);
    EXPECT_EQ(tomato->gameObject()->childCount(), 1);   // only the unlock effect

    // Only the second plate holds a patty: it takes the tomato.
    second->placeItem(cooked<Patty>(N::Patty));
    world().tap(tomato->gameObject());
    Object* clone = vegi->cloneObject.get();
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->has<AdOn1>());
    EXPECT_EQ(clone->parent(), second->parentOfItems.get());
    EXPECT_EQ(clone->getComponent<Image>()->sprite.name, "d0t0");
    EXPECT_FALSE(clone->getComponent<Image>()->raycastTarget);
    EXPECT_EQ(second->orderNames, (std::vector<std::string>{N::PattyPlate, N::Patty, N::Tomato}));
    EXPECT_TRUE(first->orderNames.empty());

    // A second tomato finds no plate with a free slot.
    world().tap(tomato->gameObject());
    world().runFrames(1);
    EXPECT_EQ(vegi->cloneObject.get(), nullptr);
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
    world().tap(chicken->gameObject());
    world().runFrames(1);
    EXPECT_EQ(sauce->cloneObject.get(), nullptr);   // no egg on the plate

    egg->placeItem(cooked<Egg>(N::FriedEgg));
    world().tap(chicken->gameObject());
    EXPECT_NE(sauce->cloneObject.get(), nullptr);
    EXPECT_TRUE(egg->isAdOn3Added);
    world().tap(chicken->gameObject());
    world().runFrames(1);
    EXPECT_EQ(sauce->cloneObject.get(), nullptr);   // slot 3 is taken

    // A kheer has no plate in this kitchen.
    AddOnStation* kheer = station(member("AdOn1_3"), "AdOn1_3", N::Kheer);
    world().tap(kheer->gameObject());
    world().runFrames(1);
    EXPECT_EQ(static_cast<Sweets*>(kheer)->cloneObject.get(), nullptr);
}

TEST_F(AddOnStationTest, AutoAddAndInstantCookFanOutToTheirMembersOnly) {
    PattyPlate* p = plate(plates->pattyPlates, N::PattyPlate);
    p->placeItem(cooked<Patty>(N::Patty));
    AddOnStation* tomato = station(member("AdOn1"), "AdOn1_Tomato", N::Tomato);
    AddOnStation* ketchup = station(member("AdOn3"), "AdOn3_Ketchup", N::Ketchup);
    AddOnStation* onion = station(member("AdOn4_2"), "AdOn4_2", N::PooriSalad);
    AddOnStation* mixer = station(member("AdOn4_3"), "AdOn4_3", N::ParathaSauce);
    tomato->disableTouch();

    // The automatic add needs no clickable station.
    vegis->adAdOn1InPlateAuto();
    EXPECT_TRUE(p->isAdOn1Added);
    EXPECT_FALSE(p->isAdOn3Added);
    sauces->adAdOn3InPlateAuto();
    EXPECT_TRUE(p->isAdOn3Added);
    EXPECT_EQ(p->idOfProduct, "A3");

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
        kheer->priceOfItem = 1;
        gm->gpNumber = c.gp;
        gm->UpgradeItemsAllItems();
        EXPECT_EQ(kheer->priceOfItem, c.setUp ? 21 : 1);
        EXPECT_EQ(kheer->gameObject()->activeSelf(), !c.setUp);   // locked where it is set up
    }
}

} // namespace
