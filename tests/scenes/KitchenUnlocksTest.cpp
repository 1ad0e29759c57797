// What the kitchens of the shipped level table show by level, played as a
// career plays them: each level-unlocked object is hidden before its level,
// shown on it and on every later level (its key); kitchen 3's breakfast comes
// in three steps from level 61 and not before; kitchen 1's hummus maker stands
// only where hummus is played; kitchen 0's juice machine stands from level 1.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kitchen/GameManager.h"
#include "scenes/KitchenPlan.h"
#include "serving/GlassManagers.h"
#include "serving/PouredGlass.h"
#include "serving/Pourer.h"
#include "serving/Sauce.h"
#include "stations/CookingItem.h"
#include "stations/DrinkMachine.h"
#include "stations/Stove.h"
#include "stations/TapMaker.h"
#include "tests/kitchen/KitchenServices.h"

using namespace eng;

namespace {

class KitchenUnlocks : public krtest::KitchenSceneTest {
protected:
    void SetUp() override {
        startServices(9);
        krtest::registerMenuStub();
    }
    void open(int level, int job) {
        openJob(level, job, 2);
        ASSERT_NE(gm, nullptr);
    }
    Object* unlocked(int index) const {
        return index >= 0 && index < static_cast<int>(gm->unlockItemsbyLevel.size())
                   ? gm->unlockItemsbyLevel[static_cast<size_t>(index)].get()
                   : nullptr;
    }
    template <class T>
    Object* first() const {
        T* c = world().sceneRoot()->getComponentInChildren<T>(true);
        return c ? c->gameObject() : nullptr;
    }
    static bool shown(const Object* o) { return o && o->activeInHierarchy(); }
};

// A level and the objects its first job brings.
struct Unlock {
    int level;
    std::vector<int> indices;
};

TEST_F(KitchenUnlocks, EachLevelUnlockedObjectComesOnItsLevelAndStaysAfterIt) {
    std::vector<Unlock> unlocks;
    size_t objects = 0;
    for (int level = 1; level <= 160; ++level) {
        ASSERT_TRUE(economy->initializeData(level, 1));
        if (economy->unlockItemNumbers.empty()) continue;
        unlocks.push_back({level, {economy->unlockItemNumbers.begin(), economy->unlockItemNumbers.end()}});
        objects += economy->unlockItemNumbers.size();
    }
    ASSERT_GE(objects, 20u);
    int checked = 0;
    for (const Unlock& u : unlocks) {
        SCOPED_TRACE("level " + std::to_string(u.level));
        // All of a level's objects are looked at before it is played: its
        // first job stores every key it brings. On its run's first level (the
        // tandoor, the gol-gappa maker) the level's later job, opened before
        // its first, shows them hidden.
        const bool runStart = mapKitchenOf(u.level - 1) != mapKitchenOf(u.level);
        open(runStart ? u.level : u.level - 1, 2);
        std::vector<std::pair<int, std::string>> placed;
        for (int index : u.indices) {
            Object* o = unlocked(index);
            if (!o) continue;   // a kind still to be placed in this kitchen
            placed.emplace_back(index, o->name);
            EXPECT_FALSE(shown(o)) << o->name << " before its level";
        }
        krtest::leaveKitchen();
        if (placed.empty()) continue;

        open(u.level, 1);
        for (const auto& [index, name] : placed) {
            EXPECT_TRUE(shown(unlocked(index))) << name << " on its level";
            EXPECT_EQ(Settings::getInt("UnlockItemWithName_" + name, 0), 1);
        }
        krtest::leaveKitchen();
        // Later jobs and levels list them no more: their keys keep them.
        for (int later : {u.level, u.level + 1}) {
            open(later, 2);
            for (const auto& [index, name] : placed) EXPECT_TRUE(shown(unlocked(index))) << name << " on level " << later;
            krtest::leaveKitchen();
        }
        checked += static_cast<int>(placed.size());
    }
    EXPECT_GE(checked, 20);
}

TEST_F(KitchenUnlocks, BreakfastComesAt61ItsDrinksAt62AndThePancakeToppingAt64) {
    // The dosa kitchen's own run builds no breakfast at all.
    open(41, 2);
    EXPECT_EQ(first<Egg>(), nullptr);
    EXPECT_EQ(first<EggStove>(), nullptr);
    EXPECT_EQ(first<BreakFastJuicer>(), nullptr);
    EXPECT_NE(first<Dosa>(), nullptr);
    krtest::leaveKitchen();

    struct Step { int level; bool drinks; bool topping; };
    for (const Step& s : {Step{61, false, false}, Step{62, true, false}, Step{63, true, false}, Step{64, true, true}}) {
        SCOPED_TRACE(s.level);
        open(s.level, 2);
        EXPECT_TRUE(shown(first<Egg>()));
        EXPECT_TRUE(shown(first<PanCakeStove>()));
        EXPECT_TRUE(shown(first<Dosa>()));   // the dosa kitchen's set stays
        EXPECT_EQ(shown(first<BreakFastJuicer>()), s.drinks);
        EXPECT_EQ(shown(first<PanCakeAdOn>()), s.topping);
        // The same groups the controller shows by level.
        EXPECT_EQ(unlocked(3), first<Egg>()->parent()->parent());
        krtest::leaveKitchen();
    }

    // Shown from the scene's start, the drinks' jug pours its open glass.
    open(62, 2);
    GlassHolderManager* glasses = gm->glassHolderManager.get();
    ASSERT_TRUE(glasses && !glasses->juiceGlasses.empty());
    PouredGlass* glass = glasses->juiceGlasses[0].get();
    EXPECT_TRUE(krtest::advanceUntil([&] { return glass->isFilled; }, 15));
}

TEST_F(KitchenUnlocks, TheHummusMakerStandsWhereHummusIsPlayedAndTheJuiceMachineFromLevelOne) {
    open(1, 2);
    EXPECT_TRUE(shown(first<Juicer>()));
    krtest::leaveKitchen();

    open(81, 2);
    ASSERT_NE(gm->hummuseMaker.get(), nullptr);   // the set-up's refresh needs it
    EXPECT_FALSE(shown(gm->hummuseMaker->gameObject()));
    EXPECT_EQ(first<ShawarmaStove>(), nullptr);
    krtest::leaveKitchen();

    open(121, 2);
    ASSERT_NE(gm->hummuseMaker.get(), nullptr);
    EXPECT_TRUE(shown(gm->hummuseMaker->gameObject()));
    EXPECT_TRUE(shown(first<ShawarmaStove>()));
    EXPECT_TRUE(shown(first<JalaibiStove>()));   // the sweets' set stays
}

} // namespace
