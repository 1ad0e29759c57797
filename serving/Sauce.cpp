/*
 * Sends a ready sauce to GameManager::clickeOnSauce, directly or through
 * SauceManager::clickOnSauce, destroying the clone when there is no receiver, and passes upgrades,
 * instant cooking, touch switching and auto-serve on to the manager's stations.
 */
#include "serving/Sauce.h"

#include "kitchen/GameManager.h"

AddOnStation::Look Sauce::look() {
    return {&saucePlateImage, {&sauceUpgrade0PlateImage, &sauceUpgrade1PlateImage, &sauceUpgrade2PlateImage},
            &sauceRawImage, &cloneObject};
}

void Sauce::handOver(eng::Object* clone, bool throughManager) {
    SauceManager* manager = sauceManager.get();
    // The controller is reached through the manager, so without a manager both routes end in
    // destroying the clone.
    GameManager* gm = manager ? manager->gameManager.get() : nullptr;
    auto* part = clone->getComponent<Sauce>();
    if (throughManager && manager) manager->clickOnSauce(part);
    else if (!throughManager && gm) gm->clickeOnSauce(part);
    else eng::destroy(clone);
}

void SauceManager::clickOnSauce(Sauce* clone) {
    if (!clone) return;
    if (gameManager) gameManager->clickeOnSauce(clone);
    else eng::destroy(clone->gameObject());
}

void SauceManager::upgradSauce() {
    forEachStation(sauces, &AddOnStation::upgradeItem);
}

void SauceManager::instantCookPowerUp() {
    forEachStation(sauces, &AddOnStation::activeInstantCooking);
}

void SauceManager::disableTouch() {
    forEachStation(sauces, &AddOnStation::disableTouch);
}

void SauceManager::enableTouch() {
    forEachStation(sauces, &AddOnStation::enableTouch);
}

void SauceManager::adAdOn3InPlateAuto() {
    autoServeEach<AdOn3>(sauces);
}

// The template argument, not the number in the name, decides the type served, here AdOn4.
void SauceManager::adAdOn2InPlateAuto() {
    autoServeEach<AdOn4>(sauces);
}
