/*
 * Turns the economy's level and kitchen numbers into a plan: of compares the kitchen with the one
 * mapKitchenOf gives, then marks the dish sets that stand.
 */
#include "scenes/KitchenPlan.h"

#include "foundation/ItemsEconomy.h"

int mapKitchenOf(int level) {
    if (level < 1 || level > 161) return -1;   // not on the map
    if (level == 161) return 0;                // the bonus level
    if (level <= 20) return 0;
    if (level <= 40) return 2;
    if (level <= 80) return 3;
    if (level <= 100) return 1;
    if (level <= 120) return 2;
    if (level <= 140) return 1;
    // Level 141 gives kitchen 0, 144 gives 3, 145 gives 0 again, and 160 ends the run on 3.
    return (level - 141) % 4;   // the last run: every kitchen in turn
}

KitchenPlan KitchenPlan::of(int level, int gpNumber) {
    KitchenPlan p;
    p.level = level;
    p.gpNumber = gpNumber;
    auto set = [&p](DishSet s) { p.sets[static_cast<size_t>(s)] = true; };
    // onMap stays false here, so shownFrom holds for any level; the test also keeps k below inside
    // the four-entry tables.
    if (gpNumber < 0 || gpNumber > 3) {
        p.sets.fill(true);
        return p;
    }
    p.onMap = mapKitchenOf(level) == gpNumber;
    // Each kitchen's first set, and the set its second run adds.
    static constexpr DishSet first[4] = {DishSet::Base, DishSet::Set2, DishSet::Set0, DishSet::Set1};
    static constexpr DishSet added[4] = {DishSet::Base, DishSet::Set3, DishSet::Bakery, DishSet::Breakfast};
    static constexpr int addedFrom[4] = {1, 121, 101, 61};
    const size_t k = static_cast<size_t>(gpNumber);
    set(first[k]);
    // On the map, kitchen 1 gets Set2 alone at level 90 and Set2 with Set3 at 121; off it, both.
    if (!p.onMap || level >= addedFrom[k]) set(added[k]);
    return p;
}

KitchenPlan KitchenPlan::ofLoadedLevel() {
    const ItemsEconomy* economy = ItemsEconomy::instance.get();
    return economy ? of(economy->levelNumber, economy->gpNumber) : of(0, -1);
}
