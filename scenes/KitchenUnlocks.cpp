// The kitchens' level-unlocked objects (`unlockItemsbyLevel`): the add-on
// stations, the tandoor, the gol-gappa maker and the cupcakes, which read
// their "UnlockItemWithName_" key, each at the index the level table's
// "Unlock Items" names on the level whose hint first needs it; and kitchen
// 3's three breakfast groups, which the controller shows by level itself.
// tools/make_gamedata.py's UNLOCKS lists the same indices by level.
#include <string>
#include <vector>

#include "foundation/TappingItems.h"
#include "kitchen/CupCakes.h"
#include "kitchen/GameManager.h"
#include "platform/Log.h"
#include "scenes/KitchenScene.h"
#include "serving/Sauce.h"
#include "serving/Sweets.h"
#include "serving/TimedAddOns.h"
#include "serving/Vegitables.h"
#include "stations/TapMaker.h"

namespace {

using eng::Object;

template <class T>
Object* firstOf(const KitchenBuild& k, int gp) {
    Object* layout = k.layouts[static_cast<size_t>(gp)];
    T* c = layout ? layout->getComponentInChildren<T>(true) : nullptr;
    return c ? c->gameObject() : nullptr;
}

Object* cupCakes(const KitchenBuild& k, int) {
    CupCakes* c = k.gameManager ? k.gameManager->cupCakes.get() : nullptr;
    return c ? c->gameObject() : nullptr;
}
Object* breakfastDrinks(const KitchenBuild& k, int) { return breakfastDrinksGroup(k); }
Object* pancakeTopping(const KitchenBuild& k, int) { return pancakeToppingGroup(k); }
Object* breakfast(const KitchenBuild& k, int) { return breakfastGroup(k); }

struct UnlockRow {
    int index;
    Object* (*find)(const KitchenBuild& k, int gp);
    const char* what;   // the dish, or the level, that first needs it
};

// By kitchen number. The breakfast groups are kitchen 3's objects 1 to 3, as
// the controller's set-up has them.
const std::vector<UnlockRow>& rowsOf(int gp) {
    static const std::vector<UnlockRow> rows[4] = {
        {{0, cupCakes, "level 8"},
         {1, firstOf<AdOn1>, "A2"},
         {2, firstOf<AdOn2>, "B2"},
         {3, firstOf<AdOn3>, "A3"},
         {4, firstOf<CreamYellowAdOn>, "C1"},
         {5, firstOf<AdOn4>, "B3"}},
        {{0, firstOf<Tandoor>, "D1_2"},
         {1, firstOf<AdOn1_3>, "A2_2"},
         {2, firstOf<AdOn4_3>, "B2_2"},
         {3, firstOf<AdOn3_3>, "A3_2"},
         {4, firstOf<AdOn2_3>, "B3_2"},
         {5, firstOf<AdOn1_4>, "A2_3"},
         {6, firstOf<AdOn2_4>, "B2_3"},
         {7, firstOf<AdOn4_5>, "A3_3"},
         {8, firstOf<AdOn4_4>, "B3_3"},
         {9, firstOf<AdOn3_4>, "A3_3"}},
        {{0, firstOf<AdOn1_1>, "A2_0"},
         {1, firstOf<AdOn2_1>, "B2_0"},
         {2, firstOf<AdOn3_1>, "A3_0"},
         {3, firstOf<AdOn4_1>, "B3_0"}},
        {{0, firstOf<GolGappyMaker>, "D1_1"},
         {1, breakfastDrinks, "level 62"},
         {2, pancakeTopping, "level 64"},
         {3, breakfast, "level 61"},
         {4, firstOf<AdOn4_2>, "B2_1"},
         {5, firstOf<AdOn1_2>, "A2_1"},
         {6, firstOf<AdOn3_2>, "A3_1"},
         {7, firstOf<AdOn2_2>, "B3_1"}},
    };
    static const std::vector<UnlockRow> none;
    return gp >= 0 && gp < 4 ? rows[gp] : none;
}

// The kitchen whose list the scene holds: the level's, or with no level the
// scene's last kitchen (the bakery scene's breakfast groups are kitchen 3's).
int kitchenListed(const KitchenBuild& k) {
    const int gp = k.plan.gpNumber;
    if (gp >= 0 && gp < 4) return gp;
    for (int i = 3; i >= 0; --i)
        if (k.sceneName == kitchenSceneFor(i)) return i;
    return -1;
}

} // namespace

void wireLevelUnlocks(KitchenBuild& kitchen) {
    GameManager* gm = kitchen.gameManager;
    if (!gm) return;
    const int gp = kitchenListed(kitchen);
    if (gp < 0 || kitchen.sceneName != kitchenSceneFor(gp)) return;
    // Off the map (other level tables) every object stands from the start.
    const bool byLevel = kitchen.plan.unlocksByLevel();
    if (CupCakes* c = gm->cupCakes.get()) c->byDefaultUnlock = !byLevel;
    for (const UnlockRow& row : rowsOf(gp)) {
        Object* o = row.find(kitchen, gp);
        if (!o) continue;   // its dish set is not built for this level
        if (auto* item = o->getComponent<TappingItems>()) item->byDefaultUnlock = !byLevel;
        auto& list = gm->unlockItemsbyLevel;
        if (list.size() <= static_cast<size_t>(row.index)) list.resize(static_cast<size_t>(row.index) + 1);
        list[static_cast<size_t>(row.index)] = o;
    }
}
