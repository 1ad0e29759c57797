// The add-on side of the kitchen scenes: the vegetable and sauce managers of
// every scene; in kitchen 0 the tomato, lettuce, ketchup and hot-dog sauce
// stations, the hot-dog plates and the sausage-bun store; in kitchen 3 the
// egg and pancake plates with the bread, butter, chicken and topping stations.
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
#include "serving/EggPlate.h"
#include "serving/FishPlate.h"
#include "serving/PanCakePlate.h"
#include "serving/PlateManager.h"
#include "serving/Sauce.h"
#include "serving/Vegitables.h"

using namespace kit;

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

constexpr const char* kLongHotDogPlate = "hotdog_plate_long";

// The kitchen's objects shown by the level that introduces them (`unlockItemsbyLevel`).
void unlockedByLevel(GameManager* gm, size_t index, Object* station) {
    if (gm->unlockItemsbyLevel.size() <= index) gm->unlockItemsbyLevel.resize(index + 1);
    gm->unlockItemsbyLevel[index] = station;
}

// One station: its object name makes its unlock key; the same picture on the
// counter and on the plate at every tier (the art has one of each).
template <class Member, class Family>
Member* station(Object* parent, const std::string& name, const char* ingredient, const std::string& art, Vec3 at,
                bool byDefault) {
    Object* o = pictureAt(name, parent, art, at, {110, 90}, true);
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
    } else {
        s->sauceUpgrade0PlateImage = s->sauceUpgrade1PlateImage = s->sauceUpgrade2PlateImage = tiers;
        s->sauceRawImage = tiers;
        s->saucePlateImage = art;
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

void buildFirstKitchen(Object* layout, GameManager* gm, PlateManager* plates, VegitableManager* vegis,
                       SauceManager* sauces) {
    Object* addOns = eng::newObject("AddOnStations", layout);
    // Shown by the level that introduces them (the level table's unlock numbers).
    unlockedByLevel(gm, 1, vegetable<AdOn1>(addOns, vegis, "AdOn1_Tomato", ItemNames::Tomato, "tomato", {1460, 640, 0}, false)->gameObject());
    unlockedByLevel(gm, 2, vegetable<AdOn2>(addOns, vegis, "AdOn2_Lettuce", ItemNames::Lettuce, "lettuce", {1460, 780, 0}, false)->gameObject());
    unlockedByLevel(gm, 3, sauce<AdOn3>(addOns, sauces, "AdOn3_Ketchup", ItemNames::Ketchup, "ketchup", {1620, 640, 0}, false)->gameObject());
    unlockedByLevel(gm, 5, sauce<AdOn4>(addOns, sauces, "AdOn4_HotDogSauce", ItemNames::HotDogSauce, "hotdog_sauce", {1620, 780, 0}, false)->gameObject());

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

void buildBreakfastKitchen(Object* layout, PlateManager* plates, VegitableManager* vegis, SauceManager* sauces) {
    Object* addOns = eng::newObject("BreakfastAddOns", layout);
    vegetable<BreadAdOn>(addOns, vegis, "BreadAdOn", ItemNames::Bread, "bread", {1460, 640, 0}, true);
    vegetable<ButterAdOn>(addOns, vegis, "ButterAdOn", ItemNames::Butter, "butter", {1620, 640, 0}, true);
    sauce<ChickenAdOn>(addOns, sauces, "ChickenAdOn", ItemNames::Chicken, "chicken", {1460, 780, 0}, true);
    sauce<PanCakeAdOn>(addOns, sauces, "PanCakeAdOn", ItemNames::PancakeTopping, "honey", {1620, 780, 0}, true);

    Object* counter = eng::newObject("BreakfastCounter", layout);
    Object* trash = binOf(layout);
    for (int i = 0; i < 3; ++i) {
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

    if (kitchen.sceneName == "GamePlay" && kitchen.layouts[0])
        buildFirstKitchen(kitchen.layouts[0], gm, plates, vegis, sauces);
    if (kitchen.sceneName == "GamePlayBakery" && kitchen.layouts[3])
        buildBreakfastKitchen(kitchen.layouts[3], plates, vegis, sauces);
}
