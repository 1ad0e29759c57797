#include "frontend/MainMenuUI.h"

#include "foundation/ItemsEconomy.h"
#include "frontend/LevelManager.h"
#include "platform/Log.h"
#include "platform/Tween.h"

std::string MainMenuUI::kitchenSceneOf(int32_t gpNumber) {
    switch (gpNumber) {
    case 0: return "GamePlay";
    case 1: return "GamePlay (TableSecond)";
    case 2:
    case 3: return "GamePlayBakery";
    default: return "";
    }
}

void MainMenuUI::loadScene() {
    const int32_t gp = ItemsEconomy::instance ? ItemsEconomy::instance->gpNumber : -1;
    const std::string scene = kitchenSceneOf(gp);
    if (scene.empty()) {
        // Nothing to open: a loading screen left up would hold the player for good.
        eng::log::error("MainMenuUI: no kitchen scene for restaurant ", gp);
        if (loading) loading->setActive(false);
        return;
    }
    if (loading) loading->setActive(true);
    eng::tween::killAll();
    eng::world().loadScene(scene);
}

void MainMenuUI::ShowWhyWorldCantOpen(int32_t keysNeeded) {
    if (LevelManager::instance) LevelManager::instance->ShowWhyLevelCantOpen(keysNeeded, false);
}

void MainMenuUI::showCoins() {
    if (textForCoins && ItemsEconomy::instance)
        textForCoins->text = std::to_string(ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME());
}

void MainMenuUI::showGems() {
    if (textForGems && ItemsEconomy::instance)
        textForGems->text = std::to_string(ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME());
}
