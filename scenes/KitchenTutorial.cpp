// The tutorial of the kitchen scenes: its hint bar, hand, breakfast frame and
// highlight pictures, and the kitchen objects its steps point at. Those stand
// at fixed indices that every dish set shares (the burger patty and the
// jalebi both at 0), so the scene wires the objects of the sets the loaded
// level plays, the set a level introduces first. Objects a kitchen does not
// have yet stay empty: their steps show the bar without a hand.
#include <string>
#include <vector>

#include "foundation/ItemsEconomy.h"
#include "foundation/LocalizationManager.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "scenes/KitchenScene.h"
#include "scenes/SceneKit.h"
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

using namespace kit;

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

constexpr int kObjects = 42;       // indices 0..41
constexpr int kBackgrounds = 43;   // indices 0..42

// The first object of the layout carrying T: the first of its kind in scene
// order (stove 0, plate 0, the counter's raw item).
template <class T>
Object* firstOf(Object* layout) {
    T* c = layout ? layout->getComponentInChildren<T>(true) : nullptr;
    return c ? c->gameObject() : nullptr;
}

struct Slot {
    int index;
    Object* (*find)(Object* layout);
    int onlyLevel = 0;   // > 0: this object stands at the index on that level only
};

// A dish set: the objects its steps point at, by index, and the step IDs it teaches.
struct StepSet {
    std::vector<Slot> slots;
    std::vector<std::string> steps;
};

const StepSet& baseSet() {
    static const StepSet s{
        {{0, firstOf<Patty>},    {1, firstOf<PattyStove>}, {2, firstOf<PattyPlate>}, {3, firstOf<Fish>},
         {4, firstOf<FishStove>}, {5, firstOf<FishPlate>},  {8, firstOf<AdOn1>},      {9, firstOf<AdOn2>},
         {10, firstOf<AdOn3>},   {11, firstOf<AdOn4>},     {15, firstOf<Cakes>},   {7, firstOf<Glass>}},
        {"A1", "A2", "A3", "B1", "B2", "B3", "C1", "D1", "F1", "c1_Click"}};
    return s;
}
const StepSet& set0() {
    static const StepSet s{
        {{12, firstOf<Shashlik>}, {13, firstOf<ShashlikStove>}, {14, firstOf<ShashlikPlate>},
         {15, firstOf<ChiniesRice>}, {16, firstOf<Chinies_Rice_Stove>}, {17, firstOf<ChiniesRicePlate>},
         {18, firstOf<PieMaker>}, {20, firstOf<AdOn1_1>},
         {21, firstOf<AdOn4_1>},  {22, firstOf<AdOn3_1>},     {23, firstOf<AdOn2_1>}, {25, firstOf<PieHolder>}, {19, firstOf<GlassHolder_Soda>}},
        {"A1_0", "A2_0", "A3_0", "B1_0", "B2_0", "B3_0", "C1_0", "C1_0_Click", "D1_0"}};
    return s;
}
const StepSet& set1() {
    static const StepSet s{
        {{26, firstOf<Dosa>},    {27, firstOf<DosaStove>}, {28, firstOf<DosaPlate>}, {29, firstOf<Poori>}, {30, firstOf<PooriStove>},
         {31, firstOf<Bhaji>},   {32, firstOf<BhajiStove>}, {33, firstOf<PooriPlate>}, {35, firstOf<GolGappyMaker>}, {37, firstOf<AdOn1_2>},
         {38, firstOf<AdOn4_2>}, {39, firstOf<OnionPlate>}, {40, firstOf<AdOn3_2>}, {41, firstOf<AdOn2_2>},
         {34, firstOf<GlassHolder_Lassi>}, {36, firstOf<GolGappyHolder>}},
        {"A1_1", "A2_1", "A3_1", "B1_1", "B2_1", "B3_1", "C1_1", "D1_1", "D1_1_Click"}};
    return s;
}
const StepSet& set2() {
    // Index 14 is both the pratha sauce (level 87) and the gulab jamun (level 90).
    static const StepSet s{
        {{0, firstOf<Jalaibi>},  {1, firstOf<JalaibiStove>}, {2, firstOf<SheeraPlate>}, {3, firstOf<JalaibiPlate>},
         {4, firstOf<Pratha>}, {5, firstOf<PrathaStove>},
         {6, firstOf<Kabab>},    {7, firstOf<KababStove>},   {8, firstOf<PrathaPlate>},   {10, firstOf<Tandoor>}, {12, firstOf<AdOn1_3>},
         {14, firstOf<AdOn3_3>, 90}, {14, firstOf<AdOn4_3>}, {15, firstOf<AdOn2_3>},
         {9, firstOf<GlassHolder_SugerCane>}, {11, firstOf<NanHolder>}},
        {"A1_2", "A2_2", "A3_2", "B1_2", "B2_2", "B3_2", "C1_2", "D1_2", "D1_2_Click"}};
    return s;
}
const StepSet& set3() {
    static const StepSet s{
        {{0, firstOf<ShawarmaBread>}, {1, firstOf<ShawarmaStove>},   {2, firstOf<ShawarmaMeat>},
         {3, firstOf<ShawarmaMachineStove>}, {4, firstOf<ShawarmaPlate>}, {5, firstOf<MandiRice>},
         {6, firstOf<RiceCookerStove>}, {7, firstOf<MandiMeat>},     {8, firstOf<MandiMeatStove>},
         {9, firstOf<MandiPlate>},      {10, firstOf<HummusMaking>}, {13, firstOf<AdOn1_4>},
         {14, firstOf<AdOn2_4>},        {15, firstOf<AdOn4_5>},      {16, firstOf<AdOn4_4>},
         {11, firstOf<HummusHolder>}, {12, firstOf<CoffeeHolder>}, {17, firstOf<FriesPlate>}},
        {"A1_3", "A2_3", "A3_3", "B1_3", "B2_3", "B3_3", "C1_3", "D1_3"}};
    return s;
}
const StepSet& bakerySet() {
    static const StepSet s{{{6, firstOf<CakeMaker>}, {12, firstOf<CakeStove>}, {13, firstOf<CakePlate>},
                            {14, firstOf<CreamYellowAdOn>}, {15, firstOf<Cakes>}, {24, firstOf<CakeHolder>}, {10, firstOf<Coffee>}, {11, firstOf<Wafle>}},
                           {"Oven", "CREAMWHITE", "CAKE_A", "W1", "D2", "C1", "F1", "c1_Click"}};
    return s;
}
const StepSet& breakfastSet() {
    static const StepSet s{
        {{0, firstOf<Egg>}, {1, firstOf<EggStove>}, {2, firstOf<BreadAdOn>}, {3, firstOf<EggPlate>},
         {4, firstOf<PanCake>}, {5, firstOf<PanCakeStove>}, {6, firstOf<PanCakePlate>},
         {7, firstOf<JuiceGlass>}, {8, firstOf<CoffeeGlass>}},
        {"E1", "EggCooked", "EggBreadButton", "EggCookedPlate", "P1", "PanCakeStove", "PanCakePlate", "D3", "D4"}};
    return s;
}

// The sets the kitchen builds for the level, the one it introduces first; a
// later set fills only the indices the first left free.
std::vector<const StepSet*> setsOf(const KitchenPlan& plan) {
    auto pair = [&plan](DishSet added, const StepSet& second, const StepSet& first) {
        return plan.plays(added) ? std::vector<const StepSet*>{&second, &first} : std::vector<const StepSet*>{&first};
    };
    switch (plan.gpNumber) {
    case 0: return {&baseSet()};
    case 1: return pair(DishSet::Set3, set3(), set2());
    case 2: return pair(DishSet::Bakery, bakerySet(), set0());
    case 3: return pair(DishSet::Breakfast, breakfastSet(), set1());
    default: return {};
    }
}

void wireObjects(GameManager* gm, Object* layout, const KitchenPlan& plan) {
    const int level = plan.level;
    gm->objectsForTutorial.assign(kObjects, eng::Ref<Object>());
    for (const auto* set : setsOf(plan)) {
        for (const Slot& slot : set->slots) {
            if (slot.index < 0 || slot.index >= kObjects || gm->objectsForTutorial[static_cast<size_t>(slot.index)]) continue;
            if (slot.onlyLevel > 0 && slot.onlyLevel != level) continue;
            if (Object* o = slot.find(layout)) gm->objectsForTutorial[static_cast<size_t>(slot.index)] = o;
        }
    }
}

// Hints never take the taps meant for the kitchen.
Object* hint(const std::string& name, Object* parent, const std::string& sprite, Vec3 at, Vec2 size) {
    return pictureAt(name, parent, sprite, at, size, false, false);
}

// Each highlight lies over the object of the first step, among the dish sets
// the level plays, that uses it and has its object here; the others (the
// side-target rules among them) dim the whole screen.
void placeHighlights(Tutorial* tutorial, GameManager* gm, Object* root, const KitchenPlan& plan) {
    const auto sets = setsOf(plan);
    auto played = [&](const char* id) {
        for (const StepSet* set : sets)
            for (const std::string& step : set->steps)
                if (step == id) return true;
        return false;
    };
    for (int b = 0; b < kBackgrounds; ++b) {
        Object* over = nullptr;
        for (const TutorialStep& step : Tutorial::steps()) {
            if (step.bg != b || step.object < 0 || step.object >= static_cast<int>(gm->objectsForTutorial.size())) continue;
            if (!played(step.id)) continue;
            if ((over = gm->objectsForTutorial[static_cast<size_t>(step.object)].get())) break;
        }
        Object* h = over ? hint("Highlight " + std::to_string(b), root, "tutorial_glow", over->position(),
                                over->size() + Vec2{40, 40})
                         : hint("Highlight " + std::to_string(b), root, "panel_dim", {kScreenW / 2, kScreenH / 2},
                                {kScreenW, kScreenH});
        tutorial->bgsForTutorial.push_back(h);
    }
}

Tutorial* tutorialOfScene() {
    Object* root = eng::world().sceneRoot();
    for (auto& child : root->children())
        if (auto* t = child->getComponent<Tutorial>()) return t;
    return eng::newObject("Tutorial")->addComponent<Tutorial>();
}

} // namespace

void wireTutorial(KitchenBuild& kitchen) {
    GameManager* gm = kitchen.gameManager;
    if (!gm) return;
    Tutorial* tutorial = tutorialOfScene();
    tutorial->gameManager = gm;
    Object* root = tutorial->gameObject();

    const KitchenPlan& plan = kitchen.plan;
    const int gp = plan.gpNumber;
    Object* layout = gp >= 0 && gp < static_cast<int>(kitchen.layouts.size()) ? kitchen.layouts[static_cast<size_t>(gp)] : nullptr;
    if (layout) wireObjects(gm, layout, plan);
    else eng::log::debug("tutorial: no kitchen layout for kitchen ", gp, "; no tutorial objects");

    placeHighlights(tutorial, gm, root, plan);

    // The bar waits off screen at one of two rest places and slides in over the
    // counter, between the customers' orders and the stations.
    Object* places = eng::newObject("HintBarPlaces", root);
    const Vec3 rest[2] = {{-600, 540, 0}, {kScreenW + 600, 540, 0}};
    for (int i = 0; i < 2; ++i) {
        Object* p = eng::newObject("Rest " + std::to_string(i), places);
        p->setPosition(rest[i]);
        tutorial->dialogueBarPositions.push_back(p);
    }
    Object* shown = eng::newObject("Shown", places);
    shown->setPosition({kScreenW / 2, 540, 0});
    tutorial->dialogueBarPositions.push_back(shown);

    Object* bar = hint("HintBar", root, "panel_hint", rest[0], {760, 110});
    Object* textObj = eng::newObject("Text", bar);
    textObj->setPosition(rest[0]);
    textObj->setSize({700, 90});
    auto* text = textObj->addComponent<eng::Text>();
    text->text = "Tap Here";
    text->fontSize = 44;
    text->color = {0.35f, 0.2f, 0.1f};   // dark on the light panel
    textObj->addComponent<LocalizedText>();
    tutorial->dialogueBar = bar;
    tutorial->textOfCharecter = text;

    if (kitchen.sceneName == "GamePlayBakery")
        tutorial->dialogueBreakfast = hint("BreakfastHint", root, "panel_breakfast", {kScreenW - 260, 300, 0}, {420, 220});

    // Last, so it is drawn over everything it points at.
    tutorial->hand = hint("Hand", root, "hand", {kScreenW / 2, kScreenH / 2, 0}, {90, 90});
}
