// The controller's hand-overs from the cooking stations and the side target.
#include "kitchen/CustomerManager.h"
#include "kitchen/GameComplete.h"
#include "kitchen/GameManager.h"
#include "kitchen/PowerUp.h"
#include "platform/Log.h"
#include "serving/PlateManager.h"
#include "stations/CookingItem.h"
#include "stations/StoveManager.h"

void GameManager::assignMeatToStove(CookingItem* item) {
    if (!item) return;
    if (stoveManager) {
        stoveManager->placeItemOnStove(item->gameObject());
    } else {
        // Nothing would ever take it: drop the clone rather than leave it lying about.
        eng::log::warn("GameManager: no stove manager in this kitchen");
        eng::destroy(item->gameObject());
    }
}

void GameManager::placeMeatInPLate(CookingItem* item) {
    if (item && plateManager) plateManager->placeCookingItemInPlate(item->gameObject());
}

void GameManager::setSideTargetStatus(int32_t sideTargetNumber) {
    if (isGameCompleted || isSucceeded) return;
    if (sideTargetNumber != sideTarget) {
        sideTargetStatus = false;
        return;
    }
    // Reported again while the failure is pending: one failure is enough.
    if (sideTargetStatus) return;
    sideTargetStatus = true;
    if (customerManager) customerManager->resetCustomer();
    invoke(4.0, [this] {
        if (powerUps) powerUps->resetPowerUps();
        if (gamePlayUI) gamePlayUI->setActive(false);
        if (gameComplete) gameComplete->levelFailed();
    });
}
