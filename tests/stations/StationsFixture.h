/*
 * Assembles a stove counter entirely in code, so a station test can tap a raw item, move the clock
 * by hand and read the state of the stove and its item. StationsTest resets the world and writes
 * the timers first; its build() then has StationsKitchen create services, controller, managers,
 * stoves and raw items inside one build scope, and runs a frame after that scope has closed. From
 * there tapRaw() starts a cycle: the tap goes through the managers, a clone lands on a free stove,
 * and itemOn() reads it back. Timers are read from the settings, so they must be written before
 * the tap they should affect.
 */
#pragma once
// A small kitchen counter for the station tests: the controller and its level
// parts, the stove router with patty, fish and egg stoves, the raw items, a
// bin, the long-lived services, all driven by the hand clock.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "foundation/achievementManager.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameComplete.h"
#include "kitchen/GameManager.h"
#include "kitchen/PowerUp.h"
#include "kitchen/Tutorial.h"
#include "platform/Anim.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "serving/PlateManager.h"
#include "platform/Files.h"
#include "stations/CookingItem.h"
#include "stations/StoveManager.h"
#include "tests/platform/TempDir.h"

namespace stations_test {

// One step of the clock at 60 frames a second, about 0.0167 s. Tests that check a moment leave a
// margin of more than this on either side, such as 0.05 s, because things change on whole frames.
constexpr double kFrame = 1.0 / 60.0;

// The pointers are null and the lists empty until build() has run, and the tests follow them
// without checking. They point at objects of the world, so they are of no use after the world is
// reset.
struct StationsKitchen {
    krtest::TempDir dataDir;   // the statistics file lands here
    eng::Object* counter = nullptr;
    GameManager* gm = nullptr;
    StoveManager* stoves = nullptr;
    CookingItemManager* items = nullptr;
    PlateManager* plates = nullptr;
    GameComplete* complete = nullptr;
    ItemsEconomy* economy = nullptr;
    achievementManager* record = nullptr;
    std::vector<PattyStove*> patty;
    std::vector<FishStove*> fish;
    std::vector<EggStove*> egg;
    Patty* rawPatty = nullptr;
    Fish* rawFish = nullptr;
    Egg* rawEgg = nullptr;
    eng::Object* bin = nullptr;
    // One open stove and a raw item of each further kind, by item class name.
    struct KindPair { Stove* stove = nullptr; CookingItem* raw = nullptr; };
    // Filled by addKind(). Patty, Fish and Egg are not in it: they have several stoves and live in
    // the lists above, which is why stoveOf() and rawOf() treat them first.
    std::map<std::string, KindPair> kinds;

    // Builds the counter; `locked[i]` leaves stove i of each kind locked.
    void build(std::vector<bool> locked = {false, true, true}) {
        // Done ahead of the services, so the achievement record is not created while the data
        // folder still points somewhere else.
        eng::files::setDataDir(dataDir.path());
        // Stays open to the end of the function, so fields set after addComponent(), such as the
        // frame lists and the links between managers, are in place when the scope closes.
        eng::BuildScope b;
        eng::Object* services = eng::newObject("Services");
        economy = eng::newObject("ItemsEconomy", services)->addComponent<ItemsEconomy>();
        // The two numbers must differ, since a level's side target is compared with them. A test
        // that sets sideTarget to 1 fails its level on a burn, and binning an item reports 2 and
        // does not match.
        economy->burnStatusNumber = 1;
        economy->binStatusNumber = 2;
        record = eng::newObject("achievementManager", services)->addComponent<achievementManager>();
        auto* soundObj = eng::newObject("SoundManager", services);
        auto* sound = soundObj->addComponent<SoundManager>();
        sound->soundAudioSource = soundObj->addComponent<eng::EffectsSource>();
        sound->grilling = "grilling";
        sound->frying = "frying";
        sound->microWaveSound = "microWave";
        sound->boiling = "boiling";
        sound->dosaMaking = "dosaMaking";
        sound->itemTap = "itemTap";
        sound->itemCook = {"itemCook"};
        sound->trash = {"trash"};

        counter = eng::newObject("Kitchen");
        // The controller never starts here: the tests set its level by hand.
        eng::Object* controller = eng::newObject("GameManager", counter);
        controller->setActive(false);
        gm = controller->addComponent<GameManager>();
        // Level 5 is not a tutorial level for the kinds tested here, which use 1, 21 and 41.
        // Cooked items therefore go on to burn unless a test changes the level and calls
        // upgradeStoves().
        gm->levelNumber = 5;
        complete = eng::newObject("GameComplete", counter)->addComponent<GameComplete>();
        gm->gameComplete = complete;
        gm->customerManager = eng::newObject("CustomerManager", counter)->addComponent<CustomerManager>();
        gm->powerUps = eng::newObject("PowerUp", counter)->addComponent<PowerUp>();
        gm->gamePlayUI = eng::newObject("GamePlayUI", counter);
        eng::newObject("Tutorial", counter)->addComponent<Tutorial>();

        stoves = eng::newObject("StoveManager", counter)->addComponent<StoveManager>();
        // Links run both ways: each manager points to the controller and the controller points
        // back. Nothing looks them up later in this fixture, so a new manager needs both
        // assignments.
        stoves->gameManager = gm;
        gm->stoveManager = stoves;
        items = eng::newObject("CookingItemManager", counter)->addComponent<CookingItemManager>();
        items->gameManager = gm;
        gm->cookingItemManager = items;
        plates = eng::newObject("PlateManager", counter)->addComponent<PlateManager>();
        plates->gameManager = gm;
        gm->plateManager = plates;

        bin = eng::newObject("Bin", counter);
        // Lies to the right of the last stove column, which is at x = 1720, so that the bin does
        // not cover a stove or an item.
        bin->setPosition({1800, 1000, 0});

        // The size of `locked` sets how many stoves each of the three kinds gets, at x = 300, 500,
        // 700 and so on. It must not be empty, because stoveOf() reads element 0.
        for (size_t i = 0; i < locked.size(); ++i) {
            const int n = static_cast<int>(i);
            patty.push_back(makeStove<PattyStove>("PattyStove", {300.0f + 200 * n, 400}, n, locked[i]));
            fish.push_back(makeStove<FishStove>("FishStove", {300.0f + 200 * n, 650}, n, locked[i]));
            egg.push_back(makeStove<EggStove>("EggStove", {300.0f + 200 * n, 900}, n, locked[i]));
            // The router gets the same pointers in the same order, so patty[1] in a test is also
            // the router's second grill.
            stoves->pattyStove.push_back(patty.back());
            stoves->fishStove.push_back(fish.back());
            stoves->eggStove.push_back(egg.back());
        }
        rawPatty = makeItem<Patty>("Patty", {100, 400});
        rawFish = makeItem<Fish>("Fish", {100, 650});
        rawEgg = makeItem<Egg>("Egg", {100, 900});

        // The last argument is the place in the grid and must be different for each kind, or two
        // stoves would lie on top of each other and take each other's taps.
        addKind<PanCakeStove, PanCake>("PanCake", stoves->panCakeStoves, 0);
        addKind<CakeStove, Cakes>("Cakes", stoves->cakeStoves, 1);
        addKind<ShashlikStove, Shashlik>("Shashlik", stoves->shashlikStove, 2);
        addKind<Chinies_Rice_Stove, ChiniesRice>("ChiniesRice", stoves->chinies_Rice_Stove, 3);
        addKind<KababStove, Kabab>("Kabab", stoves->kababStoves, 4);
        addKind<PrathaStove, Pratha>("Pratha", stoves->prathaStoves, 5);
        addKind<MandiMeatStove, MandiMeat>("MandiMeat", stoves->mandiMeatStove, 6);
        addKind<BhajiStove, Bhaji>("Bhaji", stoves->bhajiStoves, 7);
        auto* cooker = addKind<RiceCookerStove, MandiRice>("MandiRice", stoves->riceCookerStove, 8);
        // The lid and the rim, drawn over the rice.
        cooker->cover = eng::newObject("Lid", cooker->gameObject());
        // Lid and rim are created after the children that makeStove() adds, which makes them the
        // cooker's last two. The rice is slotted in just under these two, so a child added later
        // would change the drawing order the tests expect.
        eng::newObject("Rim", cooker->gameObject());
        cooker->InteractableAreaForCookedRiceClick = "riceTapArea";
        auto* dosa = addKind<DosaStove, Dosa>("Dosa", stoves->dosaStoves, 9);
        // Six frames share the 1.5 s of batter, which gives 0.25 s a frame.
        dosa->rawAnimation = frames("batter", 6);
        frameStove(addKind<JalaibiStove, Jalaibi>("Jalaibi", stoves->jalaibiStoves, 10));
        frameStove(addKind<PooriStove, Poori>("Poori", stoves->pooriStoves, 11));
        frameStove(addKind<ShawarmaStove, ShawarmaBread>("ShawarmaBread", stoves->shawarmaStoves, 12));
        frameStove(addKind<ShawarmaMachineStove, ShawarmaMeat>("ShawarmaMeat", stoves->shawarmaMachineStoves, 13));
    }

    static std::vector<eng::Sprite> frames(const std::string& prefix, int n) {
        // frames("raw", 3) gives raw0, raw1 and raw2; a count of zero gives an empty list, which
        // the tests use for stoves without pictures.
        std::vector<eng::Sprite> out;
        for (int i = 0; i < n; ++i) out.emplace_back(prefix + std::to_string(i));
        return out;
    }
    // Five raw-to-cooked, five just-cooked, five floating and ten cook-to-burn frames.
    static void frameStove(FrameStove* s, int raw = 5, int just = 5, int floating = 5, int cookToBurn = 10) {
        // Replaces the four lists whole, so a test may call this again with other counts before it
        // taps. Each call also adds a new standing smoke object and points the stove at that one.
        s->rawToCookAnimation = frames("raw", raw);
        s->justCookAnimation = frames("just", just);
        s->floatingAnimation = frames("float", floating);
        s->cookToBurnAnimation = frames("ctb", cookToBurn);
        s->byDefaultSmoke = eng::newObject("StandingSmoke", s->gameObject());
    }

    template <class S, class I>
    S* addKind(const std::string& name, StoveManager::List<S>& list, int slot) {
        // Seven columns 120 apart and rows 250 apart. Slot 8 is column 1 of row 1, at x = 1120 and
        // y = 550; the row comes from an integer division, made before the cast.
        const eng::Vec2 at{1000.0f + 120 * (slot % 7), 300.0f + 250 * static_cast<float>(slot / 7)};
        S* s = makeStove<S>(name + "Stove", at, 0, false);
        list.push_back(s);
        // The raw item sits 120 away from its stove along y, clear of it, so a tap on one does not
        // hit the other. A second call with the same name would replace this entry.
        kinds[name] = {s, makeItem<I>(name, {at.x, at.y + 120})};
        return s;
    }

    // The stove and the raw item of a kind, by item class name.
    Stove* stoveOf(const std::string& name) const {
        // Returns the first stove, the one that is open by default. A name that is not known ends
        // in map::at, which throws instead of handing back null.
        if (name == "Patty") return patty[0];
        if (name == "Fish") return fish[0];
        if (name == "Egg") return egg[0];
        return kinds.at(name).stove;
    }
    CookingItem* rawOf(const std::string& name) const {
        if (name == "Patty") return rawPatty;
        if (name == "Fish") return rawFish;
        if (name == "Egg") return rawEgg;
        return kinds.at(name).raw;
    }

    template <class S>
    S* makeStove(const std::string& name, eng::Vec2 at, int number, bool locked) {
        // The number is appended to the object's name, so "PattyStove" with number 1 becomes
        // "PattyStove1".
        eng::Object* o = eng::newObject(name + std::to_string(number), counter);
        o->setPosition({at.x, at.y, 0});
        o->addComponent<eng::Image>()->sprite = "stove";
        auto* s = o->addComponent<S>();
        s->stoveManager = stoves;
        // Completes the unlock key: stove 1 opens when the key ending in "1" is set and
        // upgradeStoves() is called.
        s->unlockedNumber = number;
        s->isLocked = locked;
        // A locked stove also starts as not free, so both flags agree that it cannot take an item.
        s->isFree = !locked;
        s->scaleOfItem = 1;
        eng::Object* marker = eng::newObject("ItemPlace", o);
        marker->setLocalPosition({0, -10, 0});
        // The clone is placed at this marker, 10 off the stove's own origin, and the tests compare
        // the two positions.
        s->positionOfItem = marker;
        for (int k = 0; k < 2; ++k) {
            eng::Object* smoke = eng::newObject("Smoke" + std::to_string(k), o);
            smoke->setActive(false);
            // Order matters: smoke 0 shows while the item cooks and stays for the cooked item,
            // smoke 1 replaces it once the item is burnt.
            s->smoke.push_back(smoke);
        }
        eng::Object* lock = eng::newObject("Lock", o);
        lock->setActive(locked);
        s->lockOfStove = lock;
        eng::Object* timer = eng::newObject("Timer", o);
        // The timer only shows; taps go through it, as in the kitchens.
        auto* ring = timer->addComponent<eng::Image>();
        ring->sprite = "ring";
        ring->raycastTarget = false;
        // The fill is a child of the ring and a tap target of its own, so it has to be switched
        // off for taps separately.
        auto* fill = eng::newObject("Fill", timer)->addComponent<eng::Image>();
        fill->filled = true;
        fill->raycastTarget = false;
        timer->setActive(false);
        s->timer = timer;
        // Index 0 is the cooking look and index 1 the burning look, in both lists.
        s->counterImages = {"ringCook", "ringBurn"};
        s->counterChildImages = {"fillCook", "fillBurn"};
        return s;
    }

    template <class I>
    I* makeItem(const std::string& name, eng::Vec2 at) {
        eng::Object* o = eng::newObject(name, counter);
        o->setPosition({at.x, at.y, 0});
        o->addComponent<eng::Image>()->sprite = name + "Counter";
        // Must stay the first child, since the tests read the cooked layer as child(0). It starts
        // transparent, and taps pass through it to the item itself.
        auto* cooked = eng::newObject("Cooked", o)->addComponent<eng::Image>();
        cooked->setAlpha(0);
        cooked->raycastTarget = false;
        o->addComponent<eng::Animation>()->defaultClip = "cooked";
        auto* item = o->addComponent<I>();
        item->cookingItemManager = items;
        item->trashObject = bin;
        item->isClickable = true;
        item->nameOfItem = name;
        // Raw, cooked, burnt, in that order. The names are built from the item's name so that a
        // test can tell from a sprite which kind and which state it sees.
        item->imagesTransforamtion = {name + "Raw", name + "Cooked", name + "Burnt"};
        item->Upgraded0mages = item->imagesTransforamtion;
        item->Upgraded1Images = {name + "Raw1", name + "Cooked1", name + "Burnt1"};
        item->upgraded2Images = {name + "Raw2", name + "Cooked2", name + "Burnt2"};
        item->cookingItemRawImages = {name + "Counter", name + "Counter1", name + "Counter2"};
        item->cookingItemPlate = {name + "Plate", name + "Plate1", name + "Plate2"};
        item->plateCookingItemImage = name + "Plate";
        items->cookingItems.push_back(item);
        return item;
    }

    static void setTimes(const std::string& cookKey, int cook, const std::string& burnKey, int burn) {
        // Whole seconds. Some kinds share keys: the egg pan and the pancake stove run on the
        // grill's two, so changing those changes three kinds.
        eng::Settings::setInt(cookKey, cook);
        eng::Settings::setInt(burnKey, burn);
    }
};

// A fresh world with the grill cooking in 5 s and burning 4 s later, the fish
// pan in 6 s and 3 s; the counter is built by build().
class StationsTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so the counter and its scratch folder
    // are not shared between tests.
    StationsKitchen k;

    void SetUp() override {
        eng::world().reset();
        // The settings are opened before the times are written, or the times would go to the store
        // that was open earlier. A derived SetUp() calls this one first and then overrides what it
        // needs.
        eng::Settings::openInMemory();
        StationsKitchen::setTimes(GameConstants::timerOfCookingPattyStove, 5, GameConstants::timerOfBurningPattyStove, 4);
        StationsKitchen::setTimes(GameConstants::timerOfCookingFishStove, 6, GameConstants::timerOfBurningFishStove, 3);
    }
    // Builds the counter and runs its first frame.
    void build(std::vector<bool> locked = {false, true, true}) {
        k.build(std::move(locked));
        eng::world().frame(kFrame);
    }
};

inline CookingItem* itemOn(const Stove* s) { return s->cookingItemOnStove(); }

// Taps the counter item and returns the clone it sent to a stove (none when destroyed).
inline eng::Object* tapRaw(CookingItem* raw) {
    // The item keeps a reference to its latest clone, so a tap that found no stove leaves it
    // unchanged. Comparing before and after keeps an older clone from being reported as new.
    eng::Object* before = raw->itemClone.get();
    eng::world().tap(raw->gameObject());
    eng::Object* clone = raw->itemClone.get();
    return clone != before ? clone : nullptr;
}

} // namespace stations_test
