#include "serving/Vegitables.h"

#include "kitchen/GameManager.h"

AddOnStation::Look Vegitables::look() {
    return {&vegiPlateImage, {&vegiUpgrade0PlateImage, &vegiUpgrade1PlateImage, &vegiUpgrade2PlateImage},
            &vegiRawImage, &cloneObject};
}

void Vegitables::handOver(eng::Object* clone, bool throughManager) {
    VegitableManager* manager = vegitableManager.get();
    GameManager* gm = manager ? manager->gameManager.get() : nullptr;
    auto* part = clone->getComponent<Vegitables>();
    if (throughManager && manager) manager->clickeOnVegitable(part);
    else if (!throughManager && gm) gm->clickeOnVegitable(part);
    else eng::destroy(clone);
}

void VegitableManager::clickeOnVegitable(Vegitables* clone) {
    if (!clone) return;
    if (gameManager) gameManager->clickeOnVegitable(clone);
    else eng::destroy(clone->gameObject());
}

void VegitableManager::upgradeVegitable() {
    for (auto& v : vegitables)
        if (v) v->upgradeItem();
}

void VegitableManager::activeInstantCooking() {
    for (auto& v : vegitables)
        if (v) v->activeInstantCooking();
}

void VegitableManager::disableTouch() {
    for (auto& v : vegitables)
        if (v) v->disableTouch();
}

void VegitableManager::enableTouch() {
    for (auto& v : vegitables)
        if (v) v->enableTouch();
}

void VegitableManager::adAdOn1InPlateAuto() {
    for (auto& v : vegitables)
        if (v && v->gameObject()->has<AdOn1>()) v->autoServe();
}

void VegitableManager::adAdOn4InPlateAuto() {
    for (auto& v : vegitables)
        if (v && v->gameObject()->has<AdOn2>()) v->autoServe();
}
