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
    // At the moment the timer shows (0.2 s after placement): the picture change.
    virtual void startProgress();
    // The burnt look, once the burn wait has ended.
    virtual void showBurnt(CookingItem& item);

    void showOnlySmoke(int index);

private:
    void popTimer();
    void afterPlacingPops();
    const StoveKindRow* row_;
};

// --- the kinds of the first kitchens

const StoveKindRow& pattyStoveRow();
const StoveKindRow& fishStoveRow();
const StoveKindRow& eggStoveRow();

class PattyStove : public eng::Behaviour<PattyStove, CycleStove> {
public:
    PattyStove() : Behaviour(pattyStoveRow()) {}
};

class FishStove : public eng::Behaviour<FishStove, CycleStove> {
public:
    FishStove() : Behaviour(fishStoveRow()) {}
    eng::Ref<eng::Object> byDelfaultStove;   // the pan, shown once the stove unlocks
protected:
    void onUnlocked() override;
};

class EggStove : public eng::Behaviour<EggStove, CycleStove> {
public:
    EggStove() : Behaviour(eggStoveRow()) {}
};

