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
    for (auto& s : sweets)
        if (s) s->disableTouch();
}

void SweetManager::enableTouch() {
    for (auto& s : sweets)
        if (s) s->enableTouch();
}

void SweetManager::adAdOn3InPlateAuto() {
    for (auto& s : sweets)
        if (s && s->gameObject()->has<AdOn3>()) s->autoServe();
}

void SweetManager::adAdOn2InPlateAuto() {
    for (auto& s : sweets)
        if (s && s->gameObject()->has<AdOn4>()) s->autoServe();
}
