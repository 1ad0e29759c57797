// The serving side of the kitchen scenes: the plate manager, the burger
// plates and the bun store of the first kitchen.
#include "foundation/ItemNames.h"
#include "kitchen/GameManager.h"
#include "platform/Anim.h"
#include "platform/Ui.h"
#include "scenes/KitchenScene.h"
#include "serving/Bun.h"
#include "serving/PattyPlate.h"
#include "serving/PlateManager.h"

namespace {

using eng::Vec2;
using eng::Vec3;

eng::Object* picture(const std::string& name, eng::Object* parent, const std::string& sprite, Vec3 at, Vec2 size,
                     bool tappable) {
    eng::Object* o = eng::newObject(name, parent);
    o->setPosition(at);
    o->setSize(size);
    auto* img = o->addComponent<eng::Image>();
    img->sprite = sprite;
    img->raycastTarget = tappable;
    return o;
}

// The bin the plates fly to: the cooking stations' bin when the kitchen has one.
eng::Object* binOf(eng::Object* layout) {
    for (const char* name : {"Trash", "Bin"})
        if (eng::Object* o = layout->findChild(name)) return o;
    return picture("Trash", layout, "bin", {1780, 960, 0}, {120, 120}, false);
}

// One burger plate. Its holder is the object an unlock shows; the bun halves
// sit outside the item container, so a reset never destroys them.
PattyPlate* pattyPlate(eng::Object* counter, PlateManager* manager, eng::Object* trash, int number, Vec3 at) {
    eng::Object* holder = eng::newObject("PattyPlates" + std::to_string(number), counter);
    eng::Object* home = eng::newObject("PlateHome", holder);
    home->setPosition(at);
    eng::Object* plateObj = picture("PattyPlate", holder, "plate", at, {190, 110}, true);
    eng::Object* base = picture("BaseBun", plateObj, "bun_bottom", at + Vec3{0, 18, 0}, {130, 50}, false);
    eng::Object* items = eng::newObject("Items", plateObj);
    items->setPosition(at);
    eng::Object* itemsAt = eng::newObject("ItemsAt", plateObj);
    itemsAt->setPosition(at + Vec3{0, -6, 0});
    eng::Object* top = picture("TopBun", plateObj, "bun_top", at + Vec3{0, -34, 0}, {130, 50}, false);
    eng::Object* lock = picture("Lock", plateObj, "lock", at, {70, 70}, false);

    auto* plate = plateObj->addComponent<PattyPlate>();
    plate->plateManager = manager;
    plate->originalPosition = home;
    plate->positionOfItems = itemsAt;
    plate->parentOfItems = items;
    plate->trash = trash;
    plate->lockOfPlate = lock;
    plate->topBun = top;
    plate->baseBun = base;
    plate->nameOfItem = ItemNames::PattyPlate;
    plate->isClickable = true;
    plate->unlockedNumber = number;
    // The first plate is open from the start; the others wait for their unlock key.
    plate->isLocked = number != 0;
    lock->setActive(plate->isLocked);
    top->setActive(false);
    base->setActive(false);
    return plate;
}

void buildFirstKitchen(eng::Object* layout, GameManager* gm, PlateManager* plates) {
    eng::Object* counter = eng::newObject("ServingCounter", layout);
    eng::Object* trash = binOf(layout);
    for (int i = 0; i < 3; ++i)
        plates->pattyPlates.push_back(pattyPlate(counter, plates, trash, i, {820.0f + 230.0f * i, 850, 0}));

    auto* buns = eng::newObject("BunManager", counter)->addComponent<BunManager>();
    buns->gameManager = gm;
    gm->bunManager = buns;
    eng::Object* clones = eng::newObject("Buns", counter);
    eng::Object* store = picture("PattyBunStore", counter, "bun_store", {1560, 960, 0}, {150, 110}, true);
    store->addComponent<eng::Animation>()->defaultClip = "bunLand";
    auto* bun = store->addComponent<PattyBun>();
    bun->bunManager = buns;
    bun->parent = clones;
    bun->bunImages = "bun";
    bun->upgradedBunImage = {"bun", "bun", "bun"};
    bun->isClickable = true;
    bun->byDefaultUnlock = true;
    bun->nameOfItem = ItemNames::PattyBun;
    buns->buns.push_back(bun);
}

} // namespace

void buildServing(KitchenBuild& kitchen) {
    GameManager* gm = kitchen.gameManager;
    if (!gm) return;
    PlateManager* plates = gm->plateManager.get();
    if (!plates) {
        plates = eng::newObject("PlateManager", gm->gameObject())->addComponent<PlateManager>();
        gm->plateManager = plates;
    }
    plates->gameManager = gm;
    if (kitchen.sceneName == "GamePlay" && kitchen.layouts[0]) buildFirstKitchen(kitchen.layouts[0], gm, plates);
}
