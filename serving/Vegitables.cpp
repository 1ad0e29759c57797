/*
 * Delivers the clones of the vegetable and topping stations to the kitchen controller and passes
 * the manager's group calls on to its stations. The cutters in TimedAddOns.cpp share this
 * handOver() and use its direct route.
 */
#include "serving/Vegitables.h"

#include "kitchen/GameManager.h"

AddOnStation::Look Vegitables::look() {
    // The Look holds pointers to this station's own members, so it must not outlive the station.
    // The three lists stand in dish-tier order, 0 to 2.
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
    forEachStation(vegitables, &AddOnStation::upgradeItem);
}

void VegitableManager::activeInstantCooking() {
    forEachStation(vegitables, &AddOnStation::activeInstantCooking);
}

void VegitableManager::disableTouch() {
    forEachStation(vegitables, &AddOnStation::disableTouch);
}

void VegitableManager::enableTouch() {
    forEachStation(vegitables, &AddOnStation::enableTouch);
}

void VegitableManager::adAdOn1InPlateAuto() {
    autoServeEach<AdOn1>(vegitables);
}

void VegitableManager::adAdOn4InPlateAuto() {
    // The stations served are those of type AdOn2, whatever number the method's name carries.
    autoServeEach<AdOn2>(vegitables);
}
