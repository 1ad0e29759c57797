#pragma once
// The stove family: one cooking place that takes a raw item, cooks it over a
// set time and, unless something stops it, burns it over a second time.
//
// `Stove` carries the fields and the six virtual operations every kind shares.
// `CycleStove` runs the cook-and-burn cycle once for all kinds from a row of
// `StoveKindRow`; a kind is a row plus a thin leaf class (the typed lists of
// `StoveManager` and the plates' type tests need the leaf classes), and kinds
// that look different override the few hooks below.
#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/Ui.h"
#include "platform/World.h"

class StoveManager;
class CookingItem;

// The picture of a stove item and of its first child (the cooked layer), or null.
namespace stationPictures {
inline eng::Image* imageOf(eng::Object* o) { return o ? o->getComponent<eng::Image>() : nullptr; }
inline eng::Image* firstChildImage(eng::Object* o) {
    return o && o->childCount() > 0 ? o->child(0)->getComponent<eng::Image>() : nullptr;
}
} // namespace stationPictures

class Stove : public eng::Behaviour<Stove> {
public:
    eng::Ref<StoveManager> stoveManager;
    eng::Ref<eng::Object> itemOnStove;
    // An image whose sprite is the phase's ring; its first child is the fill image.
    eng::Ref<eng::Object> timer;
    eng::Ref<eng::Object> lockOfStove;
    // [0] shown while cooking, [1] once burnt; the others hidden whenever one shows.
    std::vector<eng::Ref<eng::Object>> smoke;
    eng::Ref<eng::Object> positionOfItem;
    std::vector<eng::Sprite> counterImages;       // ring: [0] cooking, [1] burning
    std::vector<eng::Sprite> counterChildImages;  // fill: [0] cooking, [1] burning
    bool isLocked = false;
    bool hasDoneCook = false;
    bool isFree = false;
    bool isAutoOn = false;
    bool isInstantCook = false;
    bool isTutorialLevel = false;
    int unlockedNumber = 0;
    float timeOfStoveForCook = 0;
    float scaleOfItem = 1;
    eng::RoutineHandle burnCorutine;
    eng::RoutineHandle cookCorutine;

    // --- virtual operations, in slot order
    virtual void getItem(eng::Object* /*item*/) {}
    virtual void disableSmoke() {}
    virtual void stopBurnCoroutine() {}
    virtual void stopCookCoroutine() {}
    virtual void upgradeItems() {}
    virtual void doFreeStoves();

    // The timer's ring and fill images (null when the scene left them out).
    eng::Image* timerRing() const;
    eng::Image* timerFill() const;
    // The cookable part of the item on the stove, if any.
    CookingItem* cookingItemOnStove() const;
};

// How the raw picture turns into the cooked one while the item cooks.
enum class StoveFade {
    CookTime,   // raw fades out over the cooking time, cooked in over one second less
    Fixed7_5,   // both over 7.5 s whatever the cooking time
};

// What tells one stove kind from another. Times are read from the economy at
// the moment they are needed, so a changed value applies from the next item.
struct StoveKindRow {
    const char* kindName = "";
    const std::string* unlockKey = nullptr;   // + decimal unlockedNumber
    int (*cookingTime)() = nullptr;
    int (*burningTime)() = nullptr;
    int tutorialLevel = 1;
    bool tutorialExempt = true;               // a cooked item never burns on the tutorial level
    const char* cookedStep = "";              // step ID sent when an item is cooked
    void (*placingSound)() = nullptr;
    float popFirst = 2, popSecond = 2;        // timer pops when a phase starts
    StoveFade fade = StoveFade::CookTime;
    float burnEndPop = 0.7f;                  // timer pop when the burn fill ends
    bool holdsCookRoutine = true;             // cook routine held, stoppable, item clip played
    bool countsBurn = true;                   // a burn counts in the statistics
    bool movesCookedLayer = false;            // the item's first child goes to the item place too
};

class CycleStove : public Stove {
public:
    explicit CycleStove(const StoveKindRow& row) : row_(&row) {}
    const StoveKindRow& row() const { return *row_; }

    void getItem(eng::Object* item) override;
    void disableSmoke() override;
    void stopBurnCoroutine() override;
    void stopCookCoroutine() override;
    void upgradeItems() override;

    void setCookingTime();
    eng::Routine waitTillItemCooked();
    eng::Routine waitTillItemBurnt();

protected:
    // Shown when the stored unlock key opens the stove, before the lock hides.
    virtual void onUnlocked() {}
    // Once the item is a child of the stove, before the timer moves last.
    virtual void afterTake(eng::Object& /*item*/) {}
    // At the moment the timer shows (0.2 s after placement): the picture
    // change and the cook routine.
    virtual void onTimerShown();
    // When the raw picture has faded out.
    virtual void onRawFaded(eng::Object& /*item*/) {}
    // When the burn wait has ended, before the burnt smoke shows.
    virtual void beforeBurntSmoke() {}
    // The burnt look, once the item is burnt and reported.
    virtual void showBurnt(CookingItem& item);

    // The cross-fade of the item's two pictures.
    void startProgress();
    void startCookRoutine();
    void showOnlySmoke(int index);

private:
    void popTimer();
    void afterPlacingPops();
    const StoveKindRow* row_;
};

// --- the kinds that are a row of the cycle and nothing more

const StoveKindRow& pattyStoveRow();
const StoveKindRow& fishStoveRow();
const StoveKindRow& eggStoveRow();
const StoveKindRow& panCakeStoveRow();
const StoveKindRow& cakeStoveRow();
const StoveKindRow& shashlikStoveRow();
const StoveKindRow& chiniesRiceStoveRow();
const StoveKindRow& kababStoveRow();
const StoveKindRow& prathaStoveRow();
const StoveKindRow& mandiMeatStoveRow();
const StoveKindRow& bhajiStoveRow();
const StoveKindRow& riceCookerStoveRow();
const StoveKindRow& dosaStoveRow();
const StoveKindRow& jalaibiStoveRow();
const StoveKindRow& pooriStoveRow();
const StoveKindRow& shawarmaStoveRow();
const StoveKindRow& shawarmaMachineStoveRow();

template <class D, const StoveKindRow& (*Row)()>
class RowStove : public eng::Behaviour<D, CycleStove> {
public:
    RowStove() : eng::Behaviour<D, CycleStove>(Row()) {}
};

class PattyStove : public RowStove<PattyStove, pattyStoveRow> {};
class EggStove : public RowStove<EggStove, eggStoveRow> {};
class PanCakeStove : public RowStove<PanCakeStove, panCakeStoveRow> {};
class CakeStove : public RowStove<CakeStove, cakeStoveRow> {};
class ShashlikStove : public RowStove<ShashlikStove, shashlikStoveRow> {};
class Chinies_Rice_Stove : public RowStove<Chinies_Rice_Stove, chiniesRiceStoveRow> {};
class KababStove : public RowStove<KababStove, kababStoveRow> {};
class PrathaStove : public RowStove<PrathaStove, prathaStoveRow> {};
class MandiMeatStove : public RowStove<MandiMeatStove, mandiMeatStoveRow> {};
class BhajiStove : public RowStove<BhajiStove, bhajiStoveRow> {};

class FishStove : public RowStove<FishStove, fishStoveRow> {
public:
    eng::Ref<eng::Object> byDelfaultStove;   // the pan, shown once the stove unlocks
protected:
    void onUnlocked() override;
};

// --- the kinds with a look of their own

// The rice lies inside the cooker, under its last two children (the lid and
// the rim); the cooked rice answers taps over the tap-area picture.
class RiceCookerStove : public RowStove<RiceCookerStove, riceCookerStoveRow> {
public:
    eng::Ref<eng::Object> cover;   // the lid; only the stove router turns it
    eng::Sprite InteractableAreaForCookedRiceClick;

    void awake() override;
protected:
    void afterTake(eng::Object& item) override;
    void onRawFaded(eng::Object& item) override;
};

// The batter spreads over 1.5 s before the cross-fade and the cook begin.
class DosaStove : public RowStove<DosaStove, dosaStoveRow> {
public:
    std::vector<eng::Sprite> rawAnimation;
    eng::RoutineHandle animationCoroutine;

    eng::Routine startAnimationOfDosa();
protected:
    void onTimerShown() override;
};

// Stoves that play picture sequences on the item instead of the cross-fade:
// raw-to-cooked, then just-cooked frames, a floating loop while the cooked
// item waits, and cook-to-burn frames once it is cooked.
class FrameStove : public CycleStove {
public:
    FrameStove(const StoveKindRow& row, double sequenceTime) : CycleStove(row), sequenceTime_(sequenceTime) {}

    eng::Ref<eng::Object> byDefaultSmoke;   // shown once unlocked, never hidden
    bool isBurnt = false;
    std::vector<eng::Sprite> rawToCookAnimation;
    std::vector<eng::Sprite> cookToBurnAnimation;
    std::vector<eng::Sprite> justCookAnimation;
    std::vector<eng::Sprite> floatingAnimation;
    eng::RoutineHandle animationCoroutine;
    eng::RoutineHandle justCookAnimationCoroutine;

    void disableSmoke() override;
    void awake() override;

    eng::Routine startAnimation();
    eng::Routine startJustCookAnimation();

protected:
    void onUnlocked() override;
    void onTimerShown() override;
    void beforeBurntSmoke() override;
    void showBurnt(CookingItem& item) override;
    // After a step that does not end the run; false ends the run at once.
    virtual bool afterFrameStep() { return true; }
    // When a run ends.
    virtual void onRunEnd() {}
    // Shows frame `index` of `frames` on the item's own picture; a frame
    // that is not there, like an empty stove, shows nothing.
    void showFrame(const std::vector<eng::Sprite>& frames, int index);
    virtual size_t leastCookToBurnFrames() const { return 0; }

private:
    void restartFloatingLoop();
    double sequenceTime_;
};

template <class D, const StoveKindRow& (*Row)(), int SequenceTenths = 5>
class RowFrameStove : public eng::Behaviour<D, FrameStove> {
public:
    RowFrameStove() : eng::Behaviour<D, FrameStove>(Row(), SequenceTenths / 10.0) {}
};

class JalaibiStove : public RowFrameStove<JalaibiStove, jalaibiStoveRow> {};
class PooriStove : public RowFrameStove<PooriStove, pooriStoveRow, 20> {};

// Shows cook-to-burn frame [0] after every step and [9] when a burnt run ends.
class ShawarmaStove : public RowFrameStove<ShawarmaStove, shawarmaStoveRow> {
protected:
    bool afterFrameStep() override;
    void onRunEnd() override;
    void showBurnt(CookingItem&) override {}
    size_t leastCookToBurnFrames() const override { return 10; }
};

class ShawarmaMachineStove : public RowFrameStove<ShawarmaMachineStove, shawarmaMachineStoveRow> {
protected:
    void afterTake(eng::Object& item) override;
};
