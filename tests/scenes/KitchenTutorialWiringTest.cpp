// The tutorial's objects in the kitchens of the shipped level table: on a
// level of each dish-set combination, every step of the sets the level plays
// points at an object of the kind its hint names, at the step table's index.
// Where two sets share an index the set the level introduces holds it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "scenes/KitchenPlan.h"
#include "serving/CakePlate.h"
#include "serving/CarrierPlates.h"
#include "serving/DishPlates.h"
#include "serving/EggPlate.h"
#include "serving/FishPlate.h"
#include "serving/Holders.h"
#include "serving/PanCakePlate.h"
#include "serving/PattyPlate.h"
#include "serving/PouredGlass.h"
#include "serving/Sauce.h"
#include "serving/Sweets.h"
#include "serving/TimedAddOns.h"
#include "serving/TwoItemPlates.h"
#include "serving/Vegitables.h"
#include "stations/CookingItem.h"
#include "stations/Stove.h"
#include "stations/TapMaker.h"
#include "tests/kitchen/KitchenServices.h"

using namespace eng;

namespace {

// Holds two tests for one component type as plain function pointers, so that rows naming different
// component classes can sit in one table. The first asks whether one given object carries the
// component itself and answers false for null, so an empty tutorial slot becomes a failed
// expectation and not a crash. The second searches below a kitchen layout, which tells a kind the
// kitchen does not contain from a hint wired to the wrong object. It dereferences the layout, so
// the caller must have ruled out null.
struct Kind {
    bool (*is)(const Object*);
    bool (*inKitchen)(Object* layout);
};
// Neither lambda captures anything, which is what lets them convert to the function pointers in
// Kind. The component type is fixed by the template argument, so a new row needs no other code
// than its kind<T>().
template <class T>
Kind kind() {
    return {[](const Object* o) { return o && o->getComponent<T>() != nullptr; },
            [](Object* layout) { return layout->getComponentInChildren<T>(true) != nullptr; }};
}

// Ties a tutorial step to the component its hint should point at. The step is found by the text of
// its done flag, not by its index, so the table in Tutorial stays the one source of indices and a
// renumbered step needs no edit here. A row that leaves the level out gets 0 and applies wherever
// its set is played.
struct Row {
    DishSet set;
    const char* flag;   // the step, by its done flag
    Kind kind;          // what its hint points at
    int level = 0;      // > 0: on that level only; < 0: on every level but that one
};

using S = DishSet;
// Built once, on the first call, and shared by both passes of the test. A flag may stand under two
// sets: isCakeBowlTutorialPlayed is listed for Base and for Bakery, and both rows resolve to the
// same index because the lookup sees the flag alone. Within a set, two rows that share an index
// need level limits that exclude each other, since rows of the introduced set are not skipped for
// a held index.
const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        {S::Base, "isPattyTutorialPlayed", kind<Patty>()},
        {S::Base, "isPattyStoveTutorialPlayed", kind<PattyStove>()},
        {S::Base, "isPattyPlateTutorialPlayed", kind<PattyPlate>()},
        {S::Base, "isFishTutorialPlayed", kind<Fish>()},
        {S::Base, "isFishStoveTutorialPlayed", kind<FishStove>()},
        {S::Base, "isFishPlateTutorialPlayed", kind<FishPlate>()},
        {S::Base, "isColdDrinkTutorialPlayed", kind<Glass>()},
        {S::Base, "isPattyVegiTutorialPlayed", kind<AdOn1>()},
        {S::Base, "isFishVegiTutorialPlayed", kind<AdOn2>()},
        {S::Base, "isPattySauceTutorialPlayed", kind<AdOn3>()},
        {S::Base, "isFishSauceTutorialPlayed", kind<AdOn4>()},
        {S::Base, "isCakeBowlTutorialPlayed", kind<Cakes>()},

        {S::Set0, "isShashlikTutorialPlayed", kind<Shashlik>()},
        {S::Set0, "isShashlikStoveTutorialPlayed", kind<ShashlikStove>()},
        {S::Set0, "isShashlikPlateTutorialPlayed", kind<ShashlikPlate>()},
        {S::Set0, "isRiceTutorialPlayed", kind<ChiniesRice>()},
        {S::Set0, "isRicePaneTutorialPlayed", kind<Chinies_Rice_Stove>()},
        {S::Set0, "isRicePlateTutorialPlayed", kind<ChiniesRicePlate>()},
        {S::Set0, "isPieMakerTutorialPlayed", kind<PieMaker>()},
        {S::Set0, "isPieTutorialPlayed", kind<PieHolder>()},
        {S::Set0, "isSodaDrinkTutorialPlayed", kind<GlassHolder_Soda>()},
        {S::Set0, "isShashlikSaledTutorialPlayed", kind<AdOn1_1>()},
        {S::Set0, "isRiceSaladTutorialPlayed", kind<AdOn4_1>()},
        {S::Set0, "isBBQSauceTutorialPlayed", kind<AdOn3_1>()},
        {S::Set0, "isManchorianSauceTutorialPlayed", kind<AdOn2_1>()},

        {S::Set1, "isDosaTutorialPlayed", kind<Dosa>()},
        {S::Set1, "isDosaStoveTutorialPlayed", kind<DosaStove>()},
        {S::Set1, "isDosaPlateTutorialPlayed", kind<DosaPlate>()},
        {S::Set1, "isPooriTutorialPlayed", kind<Poori>()},
        {S::Set1, "isPooriPaneTutorialPlayed", kind<PooriStove>()},
        {S::Set1, "isBhajiTutorialPlayed", kind<Bhaji>()},
        {S::Set1, "isBhajiPaneTutorialPlayed", kind<BhajiStove>()},
        {S::Set1, "isPooriPlateTutorialPlayed", kind<PooriPlate>()},
        {S::Set1, "islassiGlassTutorialPlayed", kind<GlassHolder_Lassi>()},
        {S::Set1, "isGolGappyMakerClickedTutorialPlayed", kind<GolGappyMaker>()},
        {S::Set1, "isGolGappyClickedTutorialPlayed", kind<GolGappyHolder>()},
        {S::Set1, "isDosaSaledTutorialPlayed", kind<AdOn1_2>()},
        {S::Set1, "isPooriSaladTutorialPlayed", kind<AdOn4_2>()},
        {S::Set1, "isPooriSaladPlateTutorialPlayed", kind<OnionPlate>()},
        {S::Set1, "isDosaSauceTutorialPlayed", kind<AdOn3_2>()},
        {S::Set1, "isPooriSauceTutorialPlayed", kind<AdOn2_2>()},

        {S::Set2, "isJalaibiTutorialPlayed", kind<Jalaibi>()},
        {S::Set2, "isJalaibiStoveTutorialPlayed", kind<JalaibiStove>()},
        {S::Set2, "isSheeraPlateTutorialPlayed", kind<SheeraPlate>()},
        {S::Set2, "isJalaibiPlateTutorialPlayed", kind<JalaibiPlate>()},
        {S::Set2, "isPrathaTutorialPlayed", kind<Pratha>()},
        {S::Set2, "isPrathaPaneTutorialPlayed", kind<PrathaStove>()},
        {S::Set2, "isKababTutorialPlayed", kind<Kabab>()},
        {S::Set2, "isKababPaneTutorialPlayed", kind<KababStove>()},
        {S::Set2, "isPrathaPlateTutorialPlayed", kind<PrathaPlate>()},
        {S::Set2, "isugerCaneTutorialPlayed", kind<GlassHolder_SugerCane>()},
        {S::Set2, "tanddorClickedTutorialPlayed", kind<Tandoor>()},
        {S::Set2, "nanClickedTutorialPlayed", kind<NanHolder>()},
        {S::Set2, "isKheerTutorialPlayed", kind<AdOn1_3>()},
        // Index 14 serves the pratha sauce's hint (level 87) and the gulab jamun's (level 90).
        {S::Set2, "isPrathaSauceTutorialPlayed", kind<AdOn4_3>(), -90},
        {S::Set2, "isGulabJamanTutorialPlayed", kind<AdOn3_3>(), 90},
        {S::Set2, "isPrathaSaladTutorialPlayed", kind<AdOn2_3>()},

        {S::Set3, "isShawarmaBreadTutorialPlayed", kind<ShawarmaBread>()},
        {S::Set3, "isShawarmaBreadStoveTutorialPlayed", kind<ShawarmaStove>()},
        {S::Set3, "isShawarmaMeatTutorialPlayed", kind<ShawarmaMeat>()},
        {S::Set3, "isShawarmaMeatStoveTutorialPlayed", kind<ShawarmaMachineStove>()},
        {S::Set3, "isShawarmaPlateTutorialPlayed", kind<ShawarmaPlate>()},
        {S::Set3, "isMandiRiceTutorialPlayed", kind<MandiRice>()},
        {S::Set3, "isMandiRiceStoveTutorialPlayed", kind<RiceCookerStove>()},
        {S::Set3, "isMandiMeatTutorialPlayed", kind<MandiMeat>()},
        {S::Set3, "isMandiMeatStoveTutorialPlayed", kind<MandiMeatStove>()},
        {S::Set3, "isMandiPlateTutorialPlayed", kind<MandiPlate>()},
        {S::Set3, "hummusMachineClickedTutorialPlayed", kind<HummusMaking>()},
        {S::Set3, "hummusClickedTutorialPlayed", kind<HummusHolder>()},
        {S::Set3, "isCoffeeTutorialPlayed", kind<CoffeeHolder>()},
        {S::Set3, "isShawarmaSouceTutorialPlayed", kind<AdOn1_4>()},
        {S::Set3, "isMandiSaladTutorialPlayed", kind<AdOn2_4>()},
        {S::Set3, "isShawarmaFriesTutorialPlayed", kind<AdOn4_5>()},
        {S::Set3, "isShawarmaFriesPlateTutorialPlayed", kind<FriesPlate>()},
        {S::Set3, "isMandiSouceTutorialPlayed", kind<AdOn4_4>()},

        {S::Bakery, "isCakeClickTutorialPlayed", kind<CakeMaker>()},
        {S::Bakery, "isOvenCakeTutorialPlayed", kind<CakeStove>()},
        {S::Bakery, "isPlateCakeTutorialPlayed", kind<CakePlate>()},
        {S::Bakery, "isCakeCreamWhiteTutorialPlayed", kind<CreamYellowAdOn>()},
        {S::Bakery, "isCakeBowlTutorialPlayed", kind<Cakes>()},
        {S::Bakery, "isCakePlateTutorialPlayed", kind<CakeHolder>()},
        {S::Bakery, "isCofeeDrinkTutorialPlayed", kind<Coffee>()},
        {S::Bakery, "isWafleTutorialPlayed", kind<Wafle>()},

        {S::Breakfast, "isEggButtonTutorialPlayed", kind<Egg>()},
        {S::Breakfast, "isEggCookedTutorialPlayed", kind<EggStove>()},
        {S::Breakfast, "isEggPlateBreadTutorialPlayed", kind<BreadAdOn>()},
        {S::Breakfast, "isEggPlateTutorialPlayed", kind<EggPlate>()},
        {S::Breakfast, "isPanCakeTutorialPlayed", kind<PanCake>()},
        {S::Breakfast, "isPanCakeStoveTutorialPlayed", kind<PanCakeStove>()},
        {S::Breakfast, "isPanCakePlateTutorialPlayed", kind<PanCakePlate>()},
        {S::Breakfast, "isD3TutorialPlayed", kind<JuiceGlass>()},
        {S::Breakfast, "isD4TutorialPlayed", kind<CoffeeGlass>()},
    };
    return r;
}

// Scans the tutorial's steps in order and returns the object index of the first whose flag has the
// same text. Steps without a flag are passed over before the string is built, because a
// std::string must not be made from null.
int objectIndexOf(const char* flag) {
    for (const TutorialStep& s : Tutorial::steps())
        if (s.flag && std::string(s.flag) == flag) return s.object;
    // No step has this flag. The test asserts on the result before using it as an index, so a
    // misspelt flag in the table fails by name and is not silently skipped.
    return -1;
}

// Reads the sign convention of Row::level. On level 90 the row marked -90 is out and the row
// marked 90 is in; on level 81 it is the other way round, so one of the two claims their shared
// index on any level.
bool onLevel(const Row& r, int level) { return r.level == 0 || (r.level > 0 ? level == r.level : level != -r.level); }

// The set each kitchen's second run adds and teaches first.
DishSet addedSet(int gp) {
    // Indexed by kitchen number without a range check, so gp must be 0 to 3. For example, 3 gives
    // Breakfast, the set that joins that kitchen from level 61.
    static constexpr DishSet added[4] = {S::Base, S::Set3, S::Bakery, S::Breakfast};
    return added[gp];
}

// Has no SetUp of its own: the test visits many levels and starts the services itself on each
// pass.
class KitchenTutorialWiring : public krtest::KitchenSceneTest {};


// For each level it opens the first job, works out which set has first claim on the shared
// indices, collects those indices, and then compares the remaining rows with the objects the
// GameManager holds for the tutorial.
TEST_F(KitchenTutorialWiring, EveryStepOfThePlayedSetsPointsAtAnObjectOfItsKind) {
    // The tutorial levels, the level where index 14 changes hands, and the last run.
    for (int level : {1, 21, 41, 61, 81, 90, 101, 121, 141, 142, 143, 144}) {
        // Adds the level to the message of any failure below, which otherwise would not tell which
        // pass of the loop it came from.
        SCOPED_TRACE(level);
        startServices(5);
        krtest::registerMenuStub();
        openJob(level, 1);
        // The kitchen number is read from the opened game, so the plan and the layout below
        // describe the same kitchen.
        const KitchenPlan plan = KitchenPlan::of(level, gm->gpNumber);
        Object* layout = gm->gplays[static_cast<size_t>(gm->gpNumber)].get();
        // Both passes over the rows search below this object, so the test stops here if it is
        // missing.
        ASSERT_NE(layout, nullptr);
        // The set a kitchen adds takes precedence only where the level plays it. On a level that
        // does not, the first played set in enum order takes its place.
        const DishSet first = plan.plays(addedSet(gm->gpNumber)) ? addedSet(gm->gpNumber) : [&] {
            // Turns the numbers from 0 up to kDishSets into sets, so it relies on the enumerators
            // being consecutive and starting at 0.
            for (size_t s = 0; s < kDishSets; ++s)
                if (plan.plays(DishSet(s))) return DishSet(s);
            // Reached only if the plan plays no set at all; it gives the lambda a result on every
            // path.
            return S::Base;
        }();

        // Indices the introduced set holds; the other set fills the rest.
        std::set<int> held;
        // Needs a pass of its own, because the introduced set's rows may stand below those of the
        // set they displace, as Bakery's do below Base's. An index counts as held only if the
        // object is in the layout; otherwise the other set's row for that index is still checked.
        for (const Row& r : rows())
            if (r.set == first && onLevel(r, level) && r.kind.inKitchen(layout)) held.insert(objectIndexOf(r.flag));
        int checked = 0;
        for (const Row& r : rows()) {
            // Rows of sets this level does not play say nothing about its wiring, so they are
            // dropped before their flag is looked up.
            if (!plan.plays(r.set) || !onLevel(r, level)) continue;
            const int k = objectIndexOf(r.flag);
            ASSERT_GE(k, 0) << r.flag;
            // Another set's row gives way on a held index, because the slot then points at the
            // introduced set's object. The introduced set's own rows must be exempt: their indices
            // are in held too, and without the first condition none of them would be checked.
            if (r.set != first && held.count(k)) continue;
            if (!r.kind.inKitchen(layout)) continue;   // not built in this kitchen yet
            // The index is known not to be negative by now, so the cast cannot wrap, and this
            // bound makes the element access below valid.
            ASSERT_LT(static_cast<size_t>(k), gm->objectsForTutorial.size());
            // An expectation and not an assertion, so one run reports all the miswired steps of a
            // level, each with its flag and index.
            EXPECT_TRUE(r.kind.is(gm->objectsForTutorial[static_cast<size_t>(k)].get())) << r.flag << " at " << k;
            ++checked;
        }
        // Rows whose kind is absent from the layout are skipped without failing, so a nearly empty
        // kitchen could otherwise pass. This floor demands at least eight real comparisons on each
        // level.
        EXPECT_GE(checked, 8);
        krtest::leaveKitchen();
    }
}

} // namespace
