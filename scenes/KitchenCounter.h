#pragma once
// What the cooking and serving sides of the kitchen scenes build alike: the
// bin, the dish plates with their parts, and the bun stores.
#include <functional>
#include <string>

#include "kitchen/GameManager.h"
#include "platform/Anim.h"
#include "scenes/SceneKit.h"
#include "serving/Bun.h"
#include "serving/PlateManager.h"

namespace kit {

inline eng::Object* newBin(eng::Object* layout) {
    return pictureAt("Trash", layout, "bin", {1780, 960, 0}, {120, 120}, false);
}

// The bin the plates fly to: the cooking stations' bin when the kitchen has one.
inline eng::Object* binOf(eng::Object* layout) {
    for (const char* name : {"Trash", "Bin"})
        if (eng::Object* o = layout->findChild(name)) return o;
    return newBin(layout);
}

inline PlateManager* plateManagerOf(GameManager* gm) {
    PlateManager* plates = gm->plateManager.get();
    if (!plates) {
        plates = eng::newObject("PlateManager", gm->gameObject())->addComponent<PlateManager>();
        gm->plateManager = plates;
    }
    plates->gameManager = gm;
    return plates;
}

// The kitchen's one bun manager, made on the first counter that has a bun store.
inline BunManager* bunManagerOf(GameManager* gm, eng::Object* counter) {
    BunManager* buns = gm->bunManager.get();
    if (!buns) {
        buns = eng::newObject("BunManager", counter)->addComponent<BunManager>();
        buns->gameManager = gm;
        gm->bunManager = buns;
    }
    return buns;
}

// The parts every dish plate has: a holder that an unlock shows, a home, the
// item container and where items lie. `below` adds what lies under the items.
// The first plate of a kind is open from the start; the others wait for
// their unlock key.
template <class P>
P* dishPlate(eng::Object* counter, PlateManager* manager, eng::Object* trash, const std::string& kindName,
             const char* ownName, int number, eng::Vec3 at, const std::function<void(P*, eng::Object*)>& below = {}) {
    eng::Object* holder = eng::newObject(kindName + "s" + std::to_string(number), counter);
    eng::Object* home = eng::newObject("PlateHome", holder);
    home->setPosition(at);
    eng::Object* plateObj = pictureAt(kindName, holder, "plate", at, {190, 110}, true);
    auto* plate = plateObj->addComponent<P>();
    if (below) below(plate, plateObj);
    eng::Object* items = eng::newObject("Items", plateObj);
    items->setPosition(at);
    eng::Object* itemsAt = eng::newObject("ItemsAt", plateObj);
    itemsAt->setPosition(at + eng::Vec3{0, -6, 0});
    plate->plateManager = manager;
    plate->originalPosition = home;
    plate->positionOfItems = itemsAt;
    plate->parentOfItems = items;
    plate->trash = trash;
    plate->nameOfItem = ownName;
    plate->isClickable = true;
    plate->unlockedNumber = number;
    plate->isLocked = number != 0;
    return plate;
}

// The lock over a plate, shown while it waits for its key; goes on last.
template <class P>
void lockOf(P* plate, eng::Vec3 at) {
    plate->lockOfPlate = pictureAt("Lock", plate->gameObject(), "lock", at, {70, 70}, false, plate->isLocked);
}

// A bun store: tapping it lands a bun of its kind, cloned under `clonesName`.
template <class B>
B* bunStore(eng::Object* counter, BunManager* buns, const std::string& clonesName, const std::string& storeName,
            eng::Vec3 at, const char* ingredient) {
    eng::Object* clones = eng::newObject(clonesName, counter);
    eng::Object* store = pictureAt(storeName, counter, "bun_store", at, {150, 110}, true);
    store->addComponent<eng::Animation>()->defaultClip = "bunLand";
    auto* bun = store->addComponent<B>();
    bun->bunManager = buns;
    bun->parent = clones;
    bun->bunImages = "bun";
    bun->upgradedBunImage = {"bun", "bun", "bun"};
    bun->isClickable = true;
    bun->byDefaultUnlock = true;
    bun->nameOfItem = ingredient;
    buns->buns.push_back(bun);
    return bun;
}

} // namespace kit
