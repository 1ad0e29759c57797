// The controller's hand-overs from the cooking stations and the side target.
#include "kitchen/CustomerManager.h"
#include "kitchen/GameComplete.h"
#include "kitchen/GameManager.h"
#include "kitchen/PowerUp.h"
#include "kitchen/UiMAnager.h"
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
    // Once the level is decided no report changes anything; so an unrelated
    // report cannot clear a failure that is on its way either.
    if (isLevelDecided()) return;
    if (sideTarget <= 0 || sideTargetNumber != sideTarget) {
        sideTargetStatus = false;
        return;
    }
    // The forbidden event decides the level at once: the clock and the
    // sending stop, end checks still pending find it decided, and the failure
    // follows once.
    sideTargetStatus = true;
    isGameCompleted = true;
    if (uiManager) uiManager->stopTimer();
    if (customerManager) customerManager->resetCustomer();
    invoke(4.0, [this] {
        if (uiManager && uiManager->isLeaving()) return;   // the player left first
        resetBoosts();
        if (gamePlayUI) gamePlayUI->setActive(false);
        if (gameComplete) gameComplete->levelFailed();
    });
}
