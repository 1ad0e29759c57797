// The cooking stations of the kitchen scenes: the stove router, the cookable
// item manager, the bin, and per kitchen its stoves and raw counter items.
// Kitchen 0 ("GamePlay") grills patties and fries fish on three stoves each;
// kitchen 3 cooks eggs. The first stove of a kind is open from the start, the
// others wait for their unlock key.
#include <string>

#include "foundation/GameConstants.h"
#include "foundation/ItemNames.h"
#include "kitchen/GameManager.h"
#include "platform/Anim.h"
#include "platform/Ui.h"
#include "scenes/KitchenCounter.h"
#include "scenes/KitchenScene.h"
#include "stations/CookingItem.h"
#include "stations/StoveManager.h"

using namespace kit;

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

struct StoveLook {
    const char* name;      // object name prefix
    const char* sprite;    // the stove's own picture
    Vec2 size;
};

// One stove: picture, lock, smoke, where the item lies and the ring timer.
template <class S>
S* stove(Object* layout, StoveManager* manager, const StoveLook& look, int number, Vec3 at) {
    Object* o = pictureAt(look.name + std::to_string(number), layout, look.sprite, at, look.size, false);
    auto* s = o->addComponent<S>();
    s->stoveManager = manager;
    s->unlockedNumber = number;
    s->isLocked = number != 0;
    s->isFree = number == 0;
    s->scaleOfItem = 1;
    Object* place = eng::newObject("ItemPlace", o);
    place->setPosition(at + Vec3{0, -8, 0});
    s->positionOfItem = place;
    s->smoke.push_back(pictureAt("Smoke", o, "smoke", at + Vec3{0, -70, 0}, {60, 60}, false, false));
    s->smoke.push_back(pictureAt("BurntSmoke", o, "burn_smoke", at + Vec3{0, -70, 0}, {70, 70}, false, false));
    s->lockOfStove = pictureAt("Lock", o, "lock", at, {70, 70}, false, s->isLocked);
    Object* timer = pictureAt("Timer", o, "timer", at + Vec3{62, -52, 0}, {26, 26}, false, false);
    auto* fill = pictureAt("Fill", timer, "timer_fill", at + Vec3{62, -52, 0}, {26, 26}, false)->getComponent<eng::Image>();
    fill->filled = true;
    fill->fillMethod = eng::FillMethod::Radial360;
    fill->fillAmount = 0;
    s->timer = timer;
    s->counterImages = {"timer", "burn_timer"};
    s->counterChildImages = {"timer_fill", "fire_fill"};
    return s;
}

// A raw item on the counter: its own picture (raw), a first child that carries
// the cooked and later the burnt picture, and the clip its stove plays.
template <class I>
I* counterItem(Object* layout, CookingItemManager* items, Object* bin, const char* name, const std::string& art,
               Vec3 at) {
    Object* o = pictureAt(name, layout, art + "_raw", at, {110, 90}, true);
    auto* cooked = pictureAt("Cooked", o, art + "_cooked", at, {110, 90}, false)->getComponent<eng::Image>();
    cooked->setAlpha(0);
    o->addComponent<eng::Animation>()->defaultClip = "cooked";
    auto* item = o->addComponent<I>();
    item->cookingItemManager = items;
    item->trashObject = bin;
    item->nameOfItem = name;
    item->isClickable = true;
    item->byDefaultUnlock = true;
    auto tier = [&](const std::string& suffix) {
        return std::vector<eng::Sprite>{art + "_raw" + suffix, art + "_cooked" + suffix, art + "_burnt" + suffix};
    };
    item->Upgraded0mages = tier("");
    item->Upgraded1Images = tier("_1");
    item->upgraded2Images = tier("_2");
    item->imagesTransforamtion = item->Upgraded0mages;
    item->cookingItemRawImages = {art + "_raw", art + "_raw_1", art + "_raw_2"};
    item->cookingItemPlate = {art + "_plate", art + "_plate_1", art + "_plate_2"};
    item->plateCookingItemImage = art + "_plate";
    items->cookingItems.push_back(item);
    return item;
}

constexpr StoveLook kGrill{"PattyStove", "grill", {150, 110}};
constexpr StoveLook kFishPan{"FishStove", "pan", {150, 110}};
constexpr StoveLook kEggPan{"EggStove", "pan", {150, 110}};

void buildFirstKitchen(Object* layout, StoveManager* stoves, CookingItemManager* items, Object* bin) {
    Object* stations = eng::newObject("CookingStations", layout);
    counterItem<Patty>(stations, items, bin, ItemNames::Patty, "patty", {110, 700, 0});
    counterItem<Fish>(stations, items, bin, ItemNames::Fish, "fish", {110, 890, 0});
    for (int i = 0; i < 3; ++i) {
        const float x = 290.0f + 175.0f * i;
        stoves->pattyStove.push_back(stove<PattyStove>(stations, stoves, kGrill, i, {x, 700, 0}));
        FishStove* pan = stove<FishStove>(stations, stoves, kFishPan, i, {x, 890, 0});
        // The pan shows once the stove is bought; the first is bought already.
        pan->byDelfaultStove = pictureAt("Pan", pan->gameObject(), "pan", {x, 890, 0}, {120, 80}, false, i == 0);
        stoves->fishStove.push_back(pan);
    }
}

void buildBreakfastKitchen(Object* layout, StoveManager* stoves, CookingItemManager* items, Object* bin) {
    Object* stations = eng::newObject("CookingStations", layout);
    counterItem<Egg>(stations, items, bin, ItemNames::FriedEgg, "egg", {110, 700, 0});
    for (int i = 0; i < 2; ++i)
        stoves->eggStove.push_back(stove<EggStove>(stations, stoves, kEggPan, i, {290.0f + 175.0f * i, 700, 0}));
}

} // namespace

void buildCookingStations(KitchenBuild& kitchen) {
    GameManager* gm = kitchen.gameManager;
    if (!gm) return;
    Object* managers = eng::newObject("CookingManagers", gm->gameObject());
    auto* stoves = eng::newObject("StoveManager", managers)->addComponent<StoveManager>();
    stoves->gameManager = gm;
    gm->stoveManager = stoves;
    auto* items = eng::newObject("CookingItemManager", managers)->addComponent<CookingItemManager>();
    items->gameManager = gm;
    gm->cookingItemManager = items;

    if (kitchen.sceneName == "GamePlay" && kitchen.layouts[0]) {
        Object* bin = newBin(kitchen.layouts[0]);
        buildFirstKitchen(kitchen.layouts[0], stoves, items, bin);
    }
    if (kitchen.sceneName == "GamePlayBakery" && kitchen.layouts[3]) {
        Object* bin = newBin(kitchen.layouts[3]);
        buildBreakfastKitchen(kitchen.layouts[3], stoves, items, bin);
    }
}
