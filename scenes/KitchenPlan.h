#pragma once
// What a kitchen scene builds for the loaded level. The level map plays each
// kitchen's dish sets in runs of levels (docs/kitchens.md): the scene builds
// the layout of the level's kitchen with the sets of its run, so two sets at
// most stand together, and the objects later levels bring stay hidden until
// their level. A level off its kitchen's runs (a level table of some other
// shape) gets its whole kitchen, everything shown; a scene built with no
// kitchen number builds every kitchen it has.
#include <array>
#include <cstddef>

enum class DishSet { Base, Set0, Set1, Set2, Set3, Bakery, Breakfast };
inline constexpr size_t kDishSets = 7;

struct KitchenPlan {
    int level = 0;
    int gpNumber = -1;
    bool onMap = false;                  // the level is one of its kitchen's runs
    std::array<bool, kDishSets> sets{};  // the sets that stand

    bool plays(DishSet s) const { return sets[static_cast<size_t>(s)]; }
    // Whether the scene builds the layout of kitchen number `kitchen`.
    bool builds(int kitchen) const { return gpNumber < 0 || gpNumber > 3 || kitchen == gpNumber; }
    // An object a level brings: shown from `fromLevel` on the map, always off it.
    bool shownFrom(int fromLevel) const { return !onMap || level >= fromLevel; }
    // Objects unlocked by a level's unlock list wait for it only on the map.
    bool unlocksByLevel() const { return onMap; }

    static KitchenPlan of(int level, int gpNumber);
    // The level the economy has loaded (no level: every kitchen).
    static KitchenPlan ofLoadedLevel();
};

// The kitchen ("GP_NO") the level map plays a level in (the bonus level 161:
// kitchen 0); -1 for a level not on the map.
int mapKitchenOf(int level);
