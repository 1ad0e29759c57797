#pragma once
// The level map face of the menu scene, built in code from the map table:
// one view per world with its level buttons, the world buttons, the target
// and objective screens (with the boosts), the bonus and key dialogues and
// the world loading bar.
#include "frontend/LevelManager.h"
#include "platform/World.h"

class ActiveNewWorld;
class BoostsManager;
class MainMenuUI;
class SetProfileValues;
class UpgradeItemsManager;

namespace levelmap {

struct Wiring {
    MainMenuUI* menu = nullptr;             // loading screen, kitchen entry, counters
    UpgradeItemsManager* upgrades = nullptr;
    SetProfileValues* profile = nullptr;
    eng::Object* shop = nullptr;            // where short gems lead
    eng::Object* dialogues = nullptr;       // parent of the boosts' dialogues (drawn over the map)
};

struct Built {
    LevelManager* map = nullptr;
    ActiveNewWorld* worlds = nullptr;
    BoostsManager* boosts = nullptr;
};

// The map (hidden) under `parent`. Rows marked as bonus levels go into the
// bonus dialogue; the others into their world's view, in table order.
Built buildLevelMap(eng::Object* parent, const LevelMapTable& table, const Wiring& wiring);

// The menu scene's pointing hand, drawn over everything; active at load.
void buildMenuTutorial(eng::Object* parent);

} // namespace levelmap
