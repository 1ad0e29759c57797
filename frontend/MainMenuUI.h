#pragma once
// The main-menu controller of the menu scene.
#include <array>

#include "platform/World.h"

class MainMenuUI : public eng::Behaviour<MainMenuUI> {
public:
    // [0] and [1] the main-menu panels, [2] the panel shown after the language
    // choice while privacy consent is missing, [3] the language chooser.
    std::array<eng::Ref<eng::Object>, 4> Objectsforchqange{};
};
