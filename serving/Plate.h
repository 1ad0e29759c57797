#pragma once
// The plate family: a fixed counter object that takes one cooked main item,
// then add-ons, and after every addition works out which order it now holds.
// A tap serves it, two quick unmatched taps bin it, and it comes back empty.
//
// The life cycle is written once here; a kind is a row of `PlateKind` plus a
// thin subclass that names its fields and routes its virtual operations to
// the shared steps below.
#include <string>

#include "foundation/ProductsGame.h"
#include "platform/Routine.h"
#include "platform/World.h"
#include "serving/OrderServingScript.h"

class PlateManager;

// A reordering of the items on a plate: every child that the test picks is
// moved first, last or to index 1. The pass visits the children from index 0
// upward and tests, at each index, the child standing there now (a moved
// child shifts the others).
struct DrawMove {
    enum To { First, Last, IndexOne };
    bool (*test)(const eng::Object&) = nullptr;
    To to = Last;
};
struct DrawPass {
    DrawMove moves[3] = {};
};

// What tells one dish plate kind from another.
struct PlateKind {
    const char* unlockKey = "";            // + decimal unlockedNumber
    const char* tutorialFlag = "";         // a tap hides the tutorial once this reads 1
    const char* placementStep = nullptr;   // sent on every main-item placement
    bool servesThroughGameManager = true;  // else through PlateManager.clickedOnPlate
    int mainItemIndex = 1;                 // sibling index of the main item, -1 = last
    eng::Vec3 mainItemScale{1, 1, 1};
    bool mainItemPictureOnChild = true;    // the item's first child shows the plate picture
    bool mainItemFreesStove = true;        // false: a carrier released the stove already
    bool mainItemMovesChild = true;        // its first child moves with it
    bool ownNameWithMainItem = true;       // the plate's own name goes in as the main item lands
    eng::Vec3 firstSquash{1.3f, 0.8f, 1};
    std::string (ProductsGame::*comboId)(const ProductsGame::List&) = nullptr;
    // Run after every add-on is attached.
    DrawPass addOnPass;
    // An add-on tagged "adon1" to "adon<n>" lies at sibling index 1; "adon1" also
    // sends this step, after the delay.
    int tagsAtIndexOne = 0;
    const char* firstTagStep = nullptr;
    double firstTagDelay = 0;
    // The sideways bounce when the main item arrives.
    bool bounce = false;
    // A serving tap also sends this step after the delay, whoever takes the plate.
    const char* servingTapStep = nullptr;
    double servingTapDelay = 0;
    // A throw-away counts only toward the bonus level's limit, as the flight
    // starts, and reports nothing when it ends.
    bool binCountsAtFlightStart = false;
    // Run in every recompute, right after the new name.
    DrawPass recomputePass;
    // An add-on with this tag lies at sibling index 2.
    const char* tagAtIndexTwo = nullptr;
};

class Plate : public eng::Behaviour<Plate, OrderServingScript> {
public:
    eng::Ref<PlateManager> plateManager;
    eng::Ref<eng::Object> originalPosition;
    eng::Ref<eng::Object> positionOfItems;
    eng::Ref<eng::Object> parentOfItems;   // child order is draw order
    eng::Ref<eng::Object> trash;
    eng::Ref<eng::Object> lockOfPlate;
    std::string nameOfItem;
    bool isAdOn3Added = false;
    bool isAdOn4Added = false;
    bool isAdOn5Added = false;
    bool isMainItemPlaced = false;
    bool isLocked = false;
    bool isUpgraded = false;
    bool isEggAdded = false;
    bool isPanCakeAdded = false;
    int32_t unlockedNumber = 0;
    int32_t doubleTap = 0;
    int32_t priceOfItems = 0;
    eng::RoutineHandle doubleTapRoutine;
    eng::RoutineHandle autoServeRoutine;

    // --- virtual operations (after those of OrderServingScript)
    void autoServePowerUpisActive() override;
    virtual void upgradeItems() {}
    virtual void placeItem(eng::Object* /*item*/) {}
    virtual void stopDoubleTapRoutine() {}
    virtual void increaseDoubleTapCounter() {}
    virtual void doFreePlates();
    virtual void serveAutoITem();

    void placeBun(eng::Object* buns);
    eng::Routine servePlateAuto();

    // On its way to a customer or to the bin: takes no tap, no item, no offer.
    bool isInFlight() const { return isSentToCustomer || isFlyingToBin; }
    // Auto-serve will offer the plate shortly.
    bool isOfferPending() const { return autoServeRoutine.isRunning(); }
    // Free for a main item.
    bool isFree() const { return !isMainItemPlaced && !isLocked && !isInFlight(); }
    // What a tap, the recompute and the serve pass need before the plate is offered.
    virtual bool readyToServe() const { return isMainItemPlaced; }
    // An add-on slot can take its add-on: the main item is here, the slot is
    // empty and the plate is going nowhere.
    bool slotFree(bool flag) const { return isMainItemPlaced && !flag && !isInFlight(); }

protected:
    bool isFlyingToBin = false;

    // The shared steps of a dish plate kind.
    virtual const PlateKind& kind() const;
    virtual void showExtras(bool /*on*/) {}      // pictures shown while a main item lies here
    virtual void clearAddOnFlags() {}

    void unlockFromStore();
    void tapToServe();
    void placeMainItem(eng::Object* item);
    // How an item is laid on the plate: where its plate picture shows, whether
    // its first child moves with it, its sibling index (-1 last), its stove.
    struct Laying {
        bool pictureOnChild = true;
        bool movesChild = true;
        int index = -1;
        bool freesStove = true;
        eng::Vec3 scale{1, 1, 1};
    };
    void layItem(eng::Object* item, const Laying& how);
    // A dish's other cooked item: its own flag and tutorial step, laid as asked.
    void placeOtherItem(bool& placed, const char* step, eng::Object* item, const Laying& how);
    // Called first in every recompute.
    virtual void beforeRecompute() {}
    void putAddOn(eng::Object* item);
    // An add-on into its slot: the slot's flag, then the shared add-on steps.
    void addToSlot(bool& flag, eng::Object* item) {
        flag = true;
        putAddOn(item);
    }
    // Kinds whose reset clears what was served before the plate is freed.
    void resetThenFree() {
        onServingAction();
        Plate::doFreePlates();
    }
    void scalePlate(eng::Object* itemForName);
    void countTowardThrowAway();
    void stopZeroingRoutine();
    void resetAfterServing();

    eng::Routine zeroDoubleTap();
    void squash(int step);
    void runPass(const DrawPass& pass);
    void sendFirstTagStep();
    void serveNow();
    void setTappable(bool on);
};

// A dish plate kind that runs the shared life cycle unchanged.
class DishPlate : public Plate {
public:
    void onTap() override { tapToServe(); }
    void onServingAction() override { resetAfterServing(); }
    void upgradeItems() override { unlockFromStore(); }
    void placeItem(eng::Object* item) override { placeMainItem(item); }
    void stopDoubleTapRoutine() override { stopZeroingRoutine(); }
    void increaseDoubleTapCounter() override { countTowardThrowAway(); }
    void serveAutoITem() override { Plate::serveAutoITem(); }
    void start() override {}
};

// The manager is complete wherever a plate is (its references are copied with it).
#include "serving/PlateManager.h"
