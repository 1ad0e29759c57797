#include "serving/Sauce.h"

#include "kitchen/GameManager.h"

AddOnStation::Look Sauce::look() {
    return {&saucePlateImage, {&sauceUpgrade0PlateImage, &sauceUpgrade1PlateImage, &sauceUpgrade2PlateImage},
            &sauceRawImage, &cloneObject};
}

void Sauce::handOver(eng::Object* clone, bool throughManager) {
    SauceManager* manager = sauceManager.get();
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
    for (auto& s : sauces)
        if (s) s->upgradeItem();
}

void SauceManager::instantCookPowerUp() {
    for (auto& s : sauces)
        if (s) s->activeInstantCooking();
}

void SauceManager::disableTouch() {
    for (auto& s : sauces)
        if (s) s->disableTouch();
}

void SauceManager::enableTouch() {
    for (auto& s : sauces)
        if (s) s->enableTouch();
}

void SauceManager::adAdOn3InPlateAuto() {
    for (auto& s : sauces)
        if (s && s->gameObject()->has<AdOn3>()) s->autoServe();
}

void SauceManager::adAdOn2InPlateAuto() {
    for (auto& s : sauces)
        if (s && s->gameObject()->has<AdOn4>()) s->autoServe();
}
