#pragma once
// The three kitchen scenes, built in code. The stations and the serving side
// add their objects through buildCookingStations and buildServing, which get
// the kitchen layouts and the controller to wire into.
#include <array>
#include <string>

#include "platform/World.h"
#include "scenes/KitchenPlan.h"

class GameManager;

struct KitchenBuild {
    std::string sceneName;                    // "GamePlay", "GamePlay (TableSecond)", "GamePlayBakery"
    std::array<eng::Object*, 4> layouts{};   // the kitchen layout of each kitchen number (gplays)
    GameManager* gameManager = nullptr;
    eng::Object* hud = nullptr;               // the in-play HUD group (gamePlayUI)
    eng::Object* dialogues = nullptr;         // the group of the in-play dialogues
    KitchenPlan plan;                         // what the loaded level plays

    // The layout of a kitchen number when this scene builds it for the level, else null.
    eng::Object* builtLayout(int k) const;
    // The layout the set stands in when this scene builds it for the level, else null.
    eng::Object* layoutOf(DishSet set) const;
};

// The kitchen number whose layout holds a dish set.
int kitchenOf(DishSet set);

// Kitchen 3's breakfast comes in three groups the controller shows by level
// (its unlocked objects 3, 1 and 2): the eggs and pancakes with their stoves,
// plates and add-ons from level 61, the breakfast drinks from 62, the pancake
// topping from 64. They are built shown or hidden as the controller will
// leave them, so the set-up's refresh finds them as they play. Null where the
// scene builds no breakfast.
eng::Object* breakfastGroup(const KitchenBuild& kitchen);
eng::Object* breakfastDrinksGroup(const KitchenBuild& kitchen);
eng::Object* pancakeToppingGroup(const KitchenBuild& kitchen);

// Fills the kitchen's level-unlocked objects (`unlockItemsbyLevel`) and lets
// them wait for their level (scenes/KitchenUnlocks.cpp, after the builders).
void wireLevelUnlocks(KitchenBuild& kitchen);

// Logical screen: 1920 x 1080, y down, origin top-left.
inline constexpr float kScreenW = 1920;
inline constexpr float kScreenH = 1080;

void buildCookingStations(KitchenBuild& kitchen);   // scenes/KitchenStations.cpp
void buildMakers(KitchenBuild& kitchen);            // scenes/KitchenMakers.cpp (makers, drink machines, jugs)
void buildHolders(KitchenBuild& kitchen);           // scenes/KitchenHolders.cpp (after buildMakers)
void buildGlasses(KitchenBuild& kitchen);           // scenes/KitchenGlasses.cpp (after buildHolders)
void buildServing(KitchenBuild& kitchen);           // scenes/KitchenServing.cpp
void buildAddOns(KitchenBuild& kitchen);            // scenes/KitchenAddOns.cpp (after buildServing)
void buildLevelEnd(KitchenBuild& kitchen);          // scenes/KitchenLevelEnd.cpp (after the HUD and its dialogues)
void buildPowerUps(KitchenBuild& kitchen);          // scenes/KitchenPowerUps.cpp (before the HUD's dialogues)
void buildKitchenHud(KitchenBuild& kitchen);        // scenes/KitchenHud.cpp (HUD buttons, dialogue backdrops)
void wireTutorial(KitchenBuild& kitchen);           // scenes/KitchenTutorial.cpp (last: points at what the others built)

// Builds the named kitchen scene into the world (inside a scene load or a BuildScope).
void buildKitchenScene(const std::string& sceneName);
// Registers "GamePlay" (2), "GamePlay (TableSecond)" (3) and "GamePlayBakery" (4).
void registerKitchenScenes();
// The kitchen scene of a kitchen number ("GP_NO").
std::string kitchenSceneFor(int gpNumber);
