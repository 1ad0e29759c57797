#pragma once
// The main-menu controller of the menu scene.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Ui.h"
#include "platform/World.h"

class MainMenuUI : public eng::Behaviour<MainMenuUI> {
public:
    // [0] and [1] the main-menu panels, [2] the panel shown after the language
    // choice while privacy consent is missing, [3] the language chooser.
    std::array<eng::Ref<eng::Object>, 4> Objectsforchqange{};
    eng::Ref<eng::Object> mainMenuScreen;
    eng::Ref<eng::Object> levelSelectionScreen;
    eng::Ref<eng::Object> loading;
    eng::Ref<eng::Image> fillLoadingImage;   // the world loading bar
    eng::Ref<eng::Text> textForCoins;
    eng::Ref<eng::Text> textForGems;

    // The kitchen of the loaded level (`ItemsEconomy.gpNumber`) behind the
    // loading screen; an unknown kitchen logs and leaves the map up.
    void loadScene();
    // The map's key message for a world that needs more keys.
    void ShowWhyWorldCantOpen(int32_t keysNeeded);
    void showCoins();
    void showGems();

    // The kitchen scene of each kitchen number; empty when there is none.
    static std::string kitchenSceneOf(int32_t gpNumber);
};
