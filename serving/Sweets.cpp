/*
 * Turns a tap's clone from a sweet station into a delivery to the kitchen controller, and passes
 * the manager's group calls on to its stations. A clone goes either through SweetManager or
 * straight to the controller; where that route is missing, the clone is destroyed instead of being
 * left in the scene.
 */
#include "serving/Sweets.h"

#include "kitchen/GameManager.h"
#include "platform/Log.h"
#include "serving/Sauce.h"

AddOnStation::Look Sweets::look() {
    return {&sweetPlateImage, {&sweetUpgrade0PlateImage, &sweetUpgrade1PlateImage, &sweetUpgrade2PlateImage},
            &sweetRawImage, &cloneObject};
}

void Sweets::handOver(eng::Object* clone, bool throughManager) {
    SweetManager* manager = sweetManager.get();
    GameManager* gm = manager ? manager->gameManager.get() : nullptr;
    auto* part = clone->getComponent<Sweets>();
    // With throughManager set and no manager wired, the clone is destroyed; there is no fallback
    // to the other route.
    if (throughManager && manager) manager->clickOnSweet(part);
    else if (!throughManager && gm) gm->clickeOnSweet(part);
    else eng::destroy(clone);
}

void SweetManager::clickOnSweet(Sweets* clone) {
    if (!clone) return;
    if (gameManager) gameManager->clickeOnSweet(clone);
    else eng::destroy(clone->gameObject());
}

void SweetManager::upgradItems() {
    for (auto& s : sweets) {
        if (!s) continue;
        eng::log::debug("Upgradeing");
        s->upgradeItem();
    }
}

void SweetManager::disableTouch() {
    forEachStation(sweets, &AddOnStation::disableTouch);
}

void SweetManager::enableTouch() {
    forEachStation(sweets, &AddOnStation::enableTouch);
}

void SweetManager::adAdOn3InPlateAuto() {
    autoServeEach<AdOn3>(sweets);
}

void SweetManager::adAdOn2InPlateAuto() {
    autoServeEach<AdOn4>(sweets);
}
