// The add-on side of the kitchen scenes: the vegetable and sauce managers of
// every scene; in kitchen 0 the tomato, lettuce, ketchup and hot-dog sauce
// stations, the hot-dog plates, the sausage-bun store and the oven cake's
// plates with the yellow cream; in kitchen 1 the sheera and jalebi plates
// with the sweets and the pratha plates ("_2"), the mandi and shawarma plates
// with the fries board and its fries plates ("_3"); in kitchen 2 the shashlik
// and fried-rice plates ("_0") and, for the bakery, the cake plates with three
// creams and three toppings; in kitchen 3 the dosa and poori plates with their
// stations, the onion board and its onion plates ("_1"), and the egg and
// pancake plates with theirs (breakfast).
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/ItemNames.h"
#include "kitchen/GameManager.h"
#include "platform/Anim.h"
#include "platform/Ui.h"
#include "scenes/KitchenCounter.h"
#include "scenes/KitchenScene.h"
#include "serving/Bun.h"
#include "serving/CakePlate.h"
#include "serving/CarrierPlates.h"
#include "serving/DishPlates.h"
#include "serving/EggPlate.h"
#include "serving/FishPlate.h"
#include "serving/PanCakePlate.h"
#include "serving/PlateManager.h"
#include "serving/Sauce.h"
#include "serving/Sweets.h"
#include "serving/TimedAddOns.h"
#include "serving/TwoItemPlates.h"
#include "serving/Vegitables.h"
#include "stations/CookingItem.h"

using namespace kit;

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

constexpr const char* kLongHotDogPlate = "hotdog_plate_long";

// One station: its object name makes its unlock key; the same picture on the
// counter and on the plate at every tier (the art has one of each).
template <class Member, class Family>
Member* station(Object* parent, const std::string& name, const char* ingredient, const std::string& art, Vec3 at,
                bool byDefault, Vec2 size = {110, 90}) {
    Object* o = pictureAt(name, parent, art, at, size, true);
    auto* s = o->template addComponent<Member>();
    s->nameOfItem = ingredient;
    s->isClickable = true;
    s->byDefaultUnlock = byDefault;
    s->unlockParticles = pictureAt("UnlockParticles", o, "star", at + Vec3{0, -50, 0}, {60, 60}, false, false);
    s->unlockParticles->template addComponent<eng::ParticleSystem>();
    const std::vector<eng::Sprite> tiers = {art, art, art};
    if constexpr (std::is_base_of_v<Vegitables, Member>) {
        s->vegiUpgrade0PlateImage = s->vegiUpgrade1PlateImage = s->vegiUpgrade2PlateImage = tiers;
        s->vegiRawImage = tiers;
        s->vegiPlateImage = art;
    } else if constexpr (std::is_base_of_v<Sauce, Member>) {
        s->sauceUpgrade0PlateImage = s->sauceUpgrade1PlateImage = s->sauceUpgrade2PlateImage = tiers;
        s->sauceRawImage = tiers;
        s->saucePlateImage = art;
    } else {
        s->sweetUpgrade0PlateImage = s->sweetUpgrade1PlateImage = s->sweetUpgrade2PlateImage = tiers;
        s->sweetRawImage = tiers;
        s->sweetPlateImage = art;
    }
    return s;
}

template <class Member>
Member* vegetable(Object* parent, VegitableManager* manager, const std::string& name, const char* ingredient,
                  const std::string& art, Vec3 at, bool byDefault) {
    auto* s = station<Member, Vegitables>(parent, name, ingredient, art, at, byDefault);
    s->vegitableManager = manager;
    manager->vegitables.push_back(s);
    return s;
}

template <class Member>
Member* sauce(Object* parent, SauceManager* manager, const std::string& name, const char* ingredient,
              const std::string& art, Vec3 at, bool byDefault) {
    auto* s = station<Member, Sauce>(parent, name, ingredient, art, at, byDefault);
    s->sauceManager = manager;
    manager->sauces.push_back(s);
    return s;
}

// ---------------------------------------------------------------- the other kitchens' dish plates

// The dish plates of the further kitchens are smaller than the first
// kitchen's: three kinds share each counter.
constexpr Vec2 kSmallPlate{120, 72};
constexpr Vec2 kSmallStation{76, 64};

template <class Member>
Member* smallVegetable(Object* parent, VegitableManager* manager, const std::string& name, const char* ingredient,
                       const std::string& art, Vec3 at) {
    auto* s = station<Member, Vegitables>(parent, name, ingredient, art, at, true, kSmallStation);
    s->vegitableManager = manager;
    manager->vegitables.push_back(s);
    return s;
}

template <class Member>
Member* smallSauce(Object* parent, SauceManager* manager, const std::string& name, const char* ingredient,
                   const std::string& art, Vec3 at) {
    auto* s = station<Member, Sauce>(parent, name, ingredient, art, at, true, kSmallStation);
    s->sauceManager = manager;
    manager->sauces.push_back(s);
    return s;
}

template <class Member>
Member* sweet(Object* parent, SweetManager* manager, const std::string& name, const char* ingredient,
              const std::string& art, Vec3 at) {
    auto* s = station<Member, Sweets>(parent, name, ingredient, art, at, true, kSmallStation);
    s->sweetManager = manager;
    manager->sweets.push_back(s);
    return s;
}

// Three plates of a kind from `first`, `step` apart; number 0 is open.
template <class P>
void plateRow(Object* counter, PlateManager* manager, Object* trash, std::vector<eng::Ref<P>>& into,
              const std::string& kindName, const char* ownName, Vec3 first, Vec3 step, Vec2 size = kSmallPlate) {
    for (int i = 0; i < 3; ++i) {
        const float n = static_cast<float>(i);
        const Vec3 at = first + Vec3{step.x * n, step.y * n, 0};
        auto* plate = dishPlate<P>(counter, manager, trash, kindName, ownName, i, at);
        plate->gameObject()->setSize(size);
        lockOf(plate, at);
        into.push_back(plate);
    }
}

// A cutter's run: the same frames at every tier, ending on the cut look
// each portion shows.
void cuttingRun(CuttingStation* s, const std::vector<eng::Sprite>& frames, const eng::Sprite& portion) {
    s->cutAnimation1 = s->cutAnimation2 = s->cutAnimation3 = frames;
    s->cutAnimation = frames;
    s->onionCutInPlate = {portion, portion, portion};
    s->onionInPlate = portion;
    s->ImageForTable = s->vegiRawImage.empty() ? eng::Sprite{} : s->vegiRawImage[0];
}

// A mixer's run: the mixer above the station and the sauce fading in over
// it; the plate gets the sauce's picture.
void mixingRun(MixingStation* s, const eng::Sprite& sauceArt) {
    Object* o = s->gameObject();
    const Vec3 at = o->position();
    const eng::Sprite look = s->sauceRawImage.empty() ? eng::Sprite{} : s->sauceRawImage[0];
    s->mixer = pictureAt("Mixer", o, "mixer", at + Vec3{0, -38, 0}, {48, 48}, false, false);
    s->mixer->addComponent<eng::Animation>()->defaultClip = "Mix";
    Object* sauceObj = pictureAt("MixSauce", o, sauceArt.name, at, {56, 48}, false);
    s->mixSauce = sauceObj->getComponent<eng::Image>();
    s->mixSauce->setAlpha(0);
    s->mixAnimation1 = s->mixAnimation2 = s->mixAnimation3 = {look, sauceArt, "mixer"};
    s->mixAnimation = s->mixAnimation1;
    s->sauceUpgrade0PlateImage = s->sauceUpgrade1PlateImage = s->sauceUpgrade2PlateImage = {sauceArt, sauceArt, sauceArt};
    s->saucePlateImage = sauceArt;
}

// Cream pictures share one; the tint tells them apart (clones keep it).
template <class S>
S* tinted(S* s, eng::Color c) {
    if (auto* img = s->gameObject()->template getComponent<eng::Image>()) img->color = c;
    return s;
}
constexpr eng::Color kYellow{1, 0.9f, 0.35f};
constexpr eng::Color kRed{1, 0.45f, 0.45f};
constexpr eng::Color kPurple{0.75f, 0.5f, 1};

// Kitchen 0: the oven cake's plates beside its oven row, and the yellow cream
// (shown by the level that first orders the cake).
void buildFirstKitchenCakes(Object* layout, PlateManager* plates, VegitableManager* vegis) {
    Object* counter = eng::newObject("CakeCounter", layout);
    plateRow(counter, plates, binOf(layout), plates->cakePlates, "CakePlate", ItemNames::CakePlate, {800, 710, 0},
             {200, 0, 0}, {150, 90});
    auto* cream = tinted(vegetable<CreamYellowAdOn>(counter, vegis, "CreamYellowAdOn", ItemNames::YellowCream, "cream",
                                                    {1340, 710, 0}, false),
                         kYellow);
    cream->gameObject()->tag = "adon1";
}

// Kitchen 1's sweet stations share one manager, made by the first set that needs it.
SweetManager* sweetsOf(GameManager* gm) {
    if (gm->sweetManager) return gm->sweetManager.get();
    auto* sweets = eng::newObject("SweetManager", gm->gameObject())->addComponent<SweetManager>();
    sweets->gameManager = gm;
    gm->sweetManager = sweets;
    return sweets;
}

// Kitchen 1: the sheera plates take the cooked jalebi off its stove, the
// jalebi plates beside them the kheer and gulab jamun.
void buildJalebiPlates(Object* layout, GameManager* gm, PlateManager* plates) {
    SweetManager* sweets = sweetsOf(gm);
    Object* counter = eng::newObject("JalebiCounter", layout);
    Object* trash = binOf(layout);
    plateRow(counter, plates, trash, plates->sheeraPlates, "SheeraPlate", "", {790, 790, 0}, {125, 0, 0});
    for (auto& p : plates->sheeraPlates) p->gameObject()->getComponent<eng::Image>()->sprite = "sheera_bowl";
    plateRow(counter, plates, trash, plates->jalaibiPlates, "JalaibiPlate", ItemNames::JalebiPlate, {1175, 790, 0}, {125, 0, 0});
    sweet<AdOn1_3>(counter, sweets, "AdOn1_3_Kheer", ItemNames::Kheer, "kheer", {1540, 790, 0});
    sweet<AdOn3_3>(counter, sweets, "AdOn3_3_GulabJamun", ItemNames::GulabJamun, "gulab_jamun", {1630, 790, 0});
    // On the sheera plate the jalebi sits in its bowl; every copy carries the picture.
    for (auto* j : layout->getComponentsInChildren<Jalaibi>(true)) j->sheeraBowl = "jalebi_in_sheera";
}

// Kitchen 2's "_0" set: shashlik plates between the makers and the waffle
// irons, the fried-rice plates below the irons, each row with its add-ons.
void buildSkewerDishes(Object* layout, PlateManager* plates, VegitableManager* vegis, SauceManager* sauces) {
    Object* counter = eng::newObject("DishCounter", layout);
    Object* trash = binOf(layout);
    plateRow(counter, plates, trash, plates->shashlikPlates, "ShashlikPlate", ItemNames::ShashlikPlate,
             {1000, 797, 0}, {130, 0, 0});
    smallVegetable<AdOn1_1>(counter, vegis, "AdOn1_1_OnionSalad", ItemNames::OnionSalad, "onion_salad", {1375, 815, 0});
    smallSauce<AdOn3_1>(counter, sauces, "AdOn3_1_BbqSauce", ItemNames::BbqSauce, "bbq", {1460, 815, 0});
    plateRow(counter, plates, trash, plates->chiniesRicePlates, "ChiniesRicePlate", ItemNames::FriedRicePlate,
             {1000, 1037, 0}, {130, 0, 0});
    smallSauce<AdOn2_1>(counter, sauces, "AdOn2_1_RiceSauce", ItemNames::FriedRiceSauce, "soy_sauce", {1375, 1037, 0});
    smallVegetable<AdOn4_1>(counter, vegis, "AdOn4_1_RiceSalad", ItemNames::FriedRiceSalad, "salad", {1460, 1037, 0});
}

// Kitchen 2's bakery: the cake plates in a column beside the stoves with
// their creams and toppings, all standing from the bakery's first level.
void buildBakeryCakes(Object* layout, PlateManager* plates, VegitableManager* vegis) {
    Object* trash = binOf(layout);
    Object* cakes = eng::newObject("CakeCounter", layout);
    plateRow(cakes, plates, trash, plates->cakePlates, "CakePlate", ItemNames::CakePlate, {780, 680, 0}, {0, 120, 0});
    struct Topping { const char* name; const char* ingredient; const char* art; const char* tag; eng::Color tint; };
    const Topping creams[] = {
        {"CreamYellowAdOn", ItemNames::YellowCream, "cream", "adon1", kYellow},
        {"CreamRedAdOn", ItemNames::RedCream, "cream", "adon1", kRed},
        {"CreamPurpleAdOn", ItemNames::PurpleCream, "cream", "adon1", kPurple},
    };
    const Topping fruits[] = {
        {"StrawbrryAdOn", ItemNames::Strawberry, "strawberry", "adon2", {1, 1, 1}},
        {"PurpleBerryAdOn", ItemNames::PurpleBerry, "berry", "adon2", {1, 1, 1}},
        {"ChocolateAdOn", ItemNames::Chocolate, "chocolate", "adon2", {1, 1, 1}},
    };
    // One column beside the plates: the creams, then the fruits and chocolate.
    auto at = [](int i) { return Vec3{884, 650.0f + 75.0f * static_cast<float>(i), 0}; };
    Vegitables* made[6] = {
        smallVegetable<CreamYellowAdOn>(cakes, vegis, creams[0].name, creams[0].ingredient, creams[0].art, at(0)),
        smallVegetable<CreamRedAdOn>(cakes, vegis, creams[1].name, creams[1].ingredient, creams[1].art, at(1)),
        smallVegetable<CreamPurpleAdOn>(cakes, vegis, creams[2].name, creams[2].ingredient, creams[2].art, at(2)),
        smallVegetable<StrawbrryAdOn>(cakes, vegis, fruits[0].name, fruits[0].ingredient, fruits[0].art, at(3)),
        smallVegetable<PurpleBerryAdOn>(cakes, vegis, fruits[1].name, fruits[1].ingredient, fruits[1].art, at(4)),
        smallVegetable<ChocolateAdOn>(cakes, vegis, fruits[2].name, fruits[2].ingredient, fruits[2].art, at(5)),
    };
    for (int i = 0; i < 6; ++i) {
        const Topping& t = i < 3 ? creams[i] : fruits[i - 3];
        made[i]->gameObject()->tag = t.tag;
        tinted(made[i], t.tint);
    }
}

// Kitchen 3: the dosa plates in a column beside the bhaji stoves, their salad
// and sauce below them.
void buildDosaPlates(Object* layout, PlateManager* plates, VegitableManager* vegis, SauceManager* sauces) {
    Object* counter = eng::newObject("DosaCounter", layout);
    plateRow(counter, plates, binOf(layout), plates->dosaPlates, "DosaPlate", ItemNames::DosaPlate, {615, 690, 0},
             {0, 100, 0});
    smallVegetable<AdOn1_2>(counter, vegis, "AdOn1_2_DosaSalad", ItemNames::DosaSalad, "salad", {580, 995, 0});
    smallSauce<AdOn3_2>(counter, sauces, "AdOn3_2_DosaSauce", ItemNames::DosaSauce, "chutney", {660, 995, 0});
}

void buildFirstKitchen(Object* layout, GameManager* gm, PlateManager* plates, VegitableManager* vegis,
                       SauceManager* sauces) {
    Object* addOns = eng::newObject("AddOnStations", layout);
    // Shown by the level that introduces them (scenes/KitchenUnlocks.cpp).
    vegetable<AdOn1>(addOns, vegis, "AdOn1_Tomato", ItemNames::Tomato, "tomato", {1460, 640, 0}, false);
    vegetable<AdOn2>(addOns, vegis, "AdOn2_Lettuce", ItemNames::Lettuce, "lettuce", {1460, 780, 0}, false);
    sauce<AdOn3>(addOns, sauces, "AdOn3_Ketchup", ItemNames::Ketchup, "ketchup", {1620, 640, 0}, false);
    sauce<AdOn4>(addOns, sauces, "AdOn4_HotDogSauce", ItemNames::HotDogSauce, "hotdog_sauce", {1620, 780, 0}, false);

    // Hot-dog plates below the burger plates; the bun halves sit outside the
    // item container, so a reset never destroys them.
    Object* counter = eng::newObject("HotDogCounter", layout);
    Object* trash = binOf(layout);
    // The upgraded sausage needs the long plate: it is wider than the short one.
    eng::SpriteRegistry::instance().define(kLongHotDogPlate, {280, 110});
    for (int i = 0; i < 3; ++i) {
        const Vec3 at{820.0f + 230.0f * i, 1010, 0};
        auto* plate = dishPlate<FishPlate>(counter, plates, trash, "FishPlate", ItemNames::FishPlate, i, at,
                                           [at](FishPlate* p, Object* o) {
                                               // The plate picture comes first: the long plate replaces it,
                                               // under the buns.
                                               pictureAt("PlatePicture", o, "hotdog_plate", at, {190, 110}, false);
                                               p->hotdogBase = pictureAt("HotDogBase", o, "bun_bottom", at + Vec3{0, 18, 0}, {150, 50}, false, false);
                                           });
        plate->hotdog = pictureAt("HotDog", plate->gameObject(), "bun_top", at + Vec3{0, -30, 0}, {150, 50}, false, false);
        // The plate's own picture is only its tap area (drawn by its first
        // child); it grows with the long plate.
        plate->defaultPlate = plate->gameObject()->getComponent<eng::Image>();
        plate->defaultPlate->sprite = "hotdog_plate";
        plate->defaultPlate->setAlpha(0);
        plate->plateImage = kLongHotDogPlate;
        lockOf(plate, at);
        plates->fishPlates.push_back(plate);
    }

    // The sausage-bun store, beside the patty-bun store.
    BunManager* buns = bunManagerOf(gm, counter);
    auto* sausageBuns = bunStore<SausagesBun>(counter, buns, "SausageBuns", "SausagesBunStore", {1790, 780, 0},
                                              ItemNames::SausageBun);
    sausageBuns->gameObject()->getComponent<eng::Image>()->sprite = "sausage_bun_store";
}

// Kitchen 3's breakfast: the bread, butter and chicken and two egg and two
// pancake plates in the breakfast group; the pancake topping in its own group.
void buildBreakfastKitchen(Object* group, Object* toppingGroup, Object* trash, PlateManager* plates,
                           VegitableManager* vegis, SauceManager* sauces) {
    Object* addOns = eng::newObject("BreakfastAddOns", group);
    vegetable<BreadAdOn>(addOns, vegis, "BreadAdOn", ItemNames::Bread, "bread", {1460, 640, 0}, true);
    vegetable<ButterAdOn>(addOns, vegis, "ButterAdOn", ItemNames::Butter, "butter", {1620, 640, 0}, true);
    sauce<ChickenAdOn>(addOns, sauces, "ChickenAdOn", ItemNames::Chicken, "chicken", {1460, 780, 0}, true);
    if (toppingGroup)
        sauce<PanCakeAdOn>(toppingGroup, sauces, "PanCakeAdOn", ItemNames::PancakeTopping, "honey", {1620, 780, 0}, true);

    Object* counter = eng::newObject("BreakfastCounter", group);
    for (int i = 0; i < 2; ++i) {
        const Vec3 at{820.0f + 230.0f * i, 850, 0};
        auto* plate = dishPlate<EggPlate>(counter, plates, trash, "EggPlate", ItemNames::EggPlate, i, at);
        lockOf(plate, at);
        plates->eggPlates.push_back(plate);
    }
    for (int i = 0; i < 2; ++i) {
        const Vec3 at{820.0f + 230.0f * i, 1010, 0};
        auto* plate = dishPlate<PanCakePlate>(counter, plates, trash, "PanCakePlate", ItemNames::PancakePlate, i, at);
        lockOf(plate, at);
        plates->panCakePlates.push_back(plate);
    }
}

// Kitchen 3: the poori plates below the breakfast stations with the poori
// sauce; the onion board and its onion plates above them.
void buildPooriPlates(Object* layout, PlateManager* plates, VegitableManager* vegis, SauceManager* sauces) {
    Object* counter = eng::newObject("PooriCounter", layout);
    plateRow(counter, plates, binOf(layout), plates->pooriPlates, "PooriPlate", ItemNames::PooriPlate, {1240, 1010, 0},
             {120, 0, 0}, {110, 70});
    smallSauce<AdOn2_2>(counter, sauces, "AdOn2_2_PooriSauce", ItemNames::PooriSauce, "poori_sauce", {1590, 1010, 0});
    auto* board = smallVegetable<AdOn4_2>(counter, vegis, "AdOn4_2_Onion", ItemNames::PooriSalad, "onion", {1420, 905, 0});
    cuttingRun(board, {"knife", "onion", "knife", "onion", "salad"}, "onion");
    plateRow(counter, plates, binOf(layout), plates->onionPlates, "OnionPlate", "", {1505, 905, 0}, {85, 0, 0},
             {80, 56});
    for (auto& p : plates->onionPlates) {
        p->unlockImage = "plate";
        board->onionPlatesForUnlock.push_back(p->gameObject());
    }
}

// Kitchen 1's "_2" set: a row of pratha plates below the jalebi row, with its stations.
void buildPrathaPlates(Object* layout, PlateManager* plates, VegitableManager* vegis, SauceManager* sauces) {
    Object* counter = eng::newObject("TwoItemCounter", layout);
    plateRow(counter, plates, binOf(layout), plates->prathaPlates, "PrathaPlate", ItemNames::ParathaPlate, {790, 870, 0},
             {125, 0, 0});
    mixingRun(smallSauce<AdOn4_3>(counter, sauces, "AdOn4_3_PrathaSauce", ItemNames::ParathaSauce, "pot", {1140, 870, 0}),
              "sauce");
    smallVegetable<AdOn2_3>(counter, vegis, "AdOn2_3_PrathaSalad", ItemNames::ParathaSalad, "salad", {1225, 870, 0});
}

// Kitchen 1's "_3" set: a row of mandi plates below the pratha row, with its stations.
void buildMandiPlates(Object* layout, PlateManager* plates, VegitableManager* vegis, SauceManager* sauces) {
    Object* counter = layout->findChild("TwoItemCounter");
    if (!counter) counter = eng::newObject("TwoItemCounter", layout);
    plateRow(counter, plates, binOf(layout), plates->mandiPlates, "MandiPlate", ItemNames::MandiPlate, {790, 950, 0},
             {125, 0, 0});
    smallVegetable<AdOn2_4>(counter, vegis, "AdOn2_4_MandiSalad", ItemNames::MandiSalad, "mandi_salad", {1140, 950, 0});
    smallSauce<AdOn4_4>(counter, sauces, "AdOn4_4_MandiSauce", ItemNames::MandiSauce, "sauce", {1225, 950, 0});
}

// Kitchen 1's "_3" set, further: a row of shawarma plates below the mandi row
// with the sauce and fries sweets; the fries board and its fries plates end it.
void buildShawarmaPlates(Object* layout, GameManager* gm, PlateManager* plates, VegitableManager* vegis) {
    Object* counter = layout->findChild("TwoItemCounter");
    if (!counter) counter = eng::newObject("TwoItemCounter", layout);
    plateRow(counter, plates, binOf(layout), plates->shawarmaPlates, "ShawarmaPlate", ItemNames::ShawarmaPlate,
             {790, 1030, 0}, {125, 0, 0});
    SweetManager* sweets = sweetsOf(gm);
    sweet<AdOn1_4>(counter, sweets, "AdOn1_4_ShawarmaSauce", ItemNames::ShawarmaSauce, "shawarma_sauce",
                   {1140, 1030, 0});
    sweet<AdOn3_4>(counter, sweets, "AdOn3_4_ShawarmaFries", ItemNames::ShawarmaFries, "fries", {1225, 1030, 0})
        ->gameObject()->tag = "adon3_4";
    // The fries board cuts on the board picture it holds as its second child.
    auto* board = smallVegetable<AdOn4_5>(counter, vegis, "AdOn4_5_Fries", ItemNames::ShawarmaFries, "knife",
                                          {1320, 1030, 0});
    pictureAt("CuttingBoard", board->gameObject(), "fries", {1320, 1030, 0}, {56, 48}, false);
    cuttingRun(board, {"fries", "knife", "fries", "knife", "fries"}, "fries");
    plateRow(counter, plates, binOf(layout), plates->friesPlates, "FriesPlate", "", {1410, 1030, 0}, {85, 0, 0},
             {80, 56});
    for (auto& p : plates->friesPlates) {
        p->unlockImage = "plate";
        board->onionPlatesForUnlock.push_back(p->gameObject());
    }
}

} // namespace

void buildAddOns(KitchenBuild& kitchen) {
    GameManager* gm = kitchen.gameManager;
    if (!gm) return;
    PlateManager* plates = plateManagerOf(gm);
    // Every kitchen scene has both managers; set-up calls them unconditionally.
    auto* vegis = eng::newObject("VegitableManager", gm->gameObject())->addComponent<VegitableManager>();
    vegis->gameManager = gm;
    gm->vegitableManager = vegis;
    auto* sauces = eng::newObject("SauceManager", gm->gameObject())->addComponent<SauceManager>();
    sauces->gameManager = gm;
    gm->sauceManager = sauces;

    if (Object* l = kitchen.layoutOf(DishSet::Base)) {
        buildFirstKitchen(l, gm, plates, vegis, sauces);
        buildFirstKitchenCakes(l, plates, vegis);
    }
    if (Object* l = kitchen.layoutOf(DishSet::Set2)) {
        buildJalebiPlates(l, gm, plates);
        buildPrathaPlates(l, plates, vegis, sauces);
    }
    if (Object* l = kitchen.layoutOf(DishSet::Set3)) {
        buildMandiPlates(l, plates, vegis, sauces);
        buildShawarmaPlates(l, gm, plates, vegis);
    }
    if (Object* l = kitchen.layoutOf(DishSet::Set0)) buildSkewerDishes(l, plates, vegis, sauces);
    if (Object* l = kitchen.layoutOf(DishSet::Bakery)) buildBakeryCakes(l, plates, vegis);
    if (Object* l = kitchen.layoutOf(DishSet::Breakfast))
        buildBreakfastKitchen(breakfastGroup(kitchen), pancakeToppingGroup(kitchen), binOf(l), plates, vegis, sauces);
    if (Object* l = kitchen.layoutOf(DishSet::Set1)) {
        buildDosaPlates(l, plates, vegis, sauces);
        buildPooriPlates(l, plates, vegis, sauces);
    }
}
