#pragma once
// Tap makers: a tap on an idle maker starts one timed batch; when it ends the
// maker clones its product template one to three times and hands every clone
// on (naan, gol gappa, hummus, pie, cake) or leaves it under itself (fries).
//
// `TapMaker` runs the batch once for all six kinds from a row of
// `TapMakerRow`; the kinds add their own pictures through the hooks below.
#include <string>
#include <vector>

#include "foundation/TappingItems.h"
#include "platform/Routine.h"
#include "platform/Ui.h"
#include "platform/World.h"

class GameManager;
class IndianDishesHolderManager;

// What tells one maker from another.
struct TapMakerRow {
    const char* kindName = "";
    int (*timer)() = nullptr;          // batch time in whole seconds, read at each batch
    bool honoursInstantCook = true;    // the instant-cook power-up makes the batch 0 s
    bool sparkleWhenInstant = false;   // plays the sparkle at an instant batch's start
    float popFirst = 2.5f, popSecond = 2;  // ring pops; 0: no pops
    bool ringShrinks = true;           // full ring shrinks to 0.7 before it hides
    const char* ringHiddenStep = "";   // tutorial step sent once the ring is hidden
    float cloneScale = 0.5f;
    void (*endSound)() = nullptr;
};

class TapMaker : public eng::Behaviour<TapMaker, TappingItems> {
public:
    explicit TapMaker(const TapMakerRow& row) : row_(&row) {}
    const TapMakerRow& row() const { return *row_; }

    bool isWorking = false;
    float timerOfMaker = 0;
    bool isInstantCook = false;
    eng::Ref<eng::Object> productTemplate;    // the kind's `nan`, `pie`, `cakes`...
    eng::Ref<eng::Object> lastClone;
    int productsToMake = 1;                   // the kind's `nanToMake`, `pieToMake`...
    eng::Ref<eng::Object> timer;              // the ring; its first child's fill runs 0 to 1
    std::vector<eng::Sprite> upgradeImage;    // the maker's picture per tier

    void onTap() override;
    void startMaking();
    void setTime();
    void activeInstantCooking() { isInstantCook = true; }
    virtual void upgradeItem() {}
    void DoActiveItems() { showByUnlockKey(); }
    // Logs a list the scene left shorter than needed; true when it is long enough.
    bool checkList(size_t size, size_t needed, const char* what) const;

protected:
    virtual bool tapAllowed() const { return isClickable && !isWorking; }
    // At batch start, after the time is set and before `isWorking`.
    virtual void beforeWorking() {}
    // At batch start, once the ring runs: frames, sounds, sparkle.
    virtual void onBatchStarted() {}
    // At batch end, before the clones.
    virtual void onBatchEnded() {}
    // At batch end, after the clones.
    virtual void afterClones() {}
    // Where a clone goes; the default leaves it under the maker.
    virtual void handOn(eng::Object* /*clone*/) {}
    eng::Image* image() const { return gameObject()->getComponent<eng::Image>(); }
    void setPicture(const std::vector<eng::Sprite>& list, int i) const;
    GameManager* controller() const;

    // Frame runs: `frames` on `target`, the step time / count (float), the last frame stays.
    eng::Routine showFrames(eng::Ref<eng::Image> target, std::vector<eng::Sprite> frames, float total);
    eng::RoutineHandle frameRoutine;
    // A batch's products: cloned at the template's place and handed on one by one.
    void makeClones();

private:
    void runRing();
    void endBatch();
    const TapMakerRow* row_;
};

// --- the six makers

const TapMakerRow& tandoorRow();
const TapMakerRow& golGappyMakerRow();
const TapMakerRow& hummusMakingRow();
const TapMakerRow& pieMakerRow();
const TapMakerRow& cakeMakerRow();
const TapMakerRow& fryerRow();

// The makers whose products the Indian-dish holders take.
class IndianDishMaker : public TapMaker {
public:
    using TapMaker::TapMaker;
    eng::Ref<IndianDishesHolderManager> indianDishesHolderManager;
};

class Tandoor : public eng::Behaviour<Tandoor, IndianDishMaker> {
public:
    Tandoor() : Behaviour(tandoorRow()) {}
    eng::Ref<eng::Object> nanInTandoor;            // the naan seen baking inside
    std::vector<eng::Sprite> nanAnimationImages;
    eng::Ref<eng::Object>& nan() { return productTemplate; }
    int& nanToMake() { return productsToMake; }
    void upgradeItem() override;
protected:
    void beforeWorking() override;
    void onBatchStarted() override;
    void afterClones() override;
    void handOn(eng::Object* clone) override;
};

class GolGappyMaker : public eng::Behaviour<GolGappyMaker, IndianDishMaker> {
public:
    GolGappyMaker() : Behaviour(golGappyMakerRow()) {}
    eng::Ref<eng::Object>& golGappy() { return productTemplate; }
    int& golGappyToMake() { return productsToMake; }
    void upgradeItem() override;
protected:
    void onBatchStarted() override;
    void onBatchEnded() override;
    void handOn(eng::Object* clone) override;
private:
    eng::Routine playSound();
    eng::RoutineHandle soundLoop;
};

class HummusMaking : public eng::Behaviour<HummusMaking, IndianDishMaker> {
public:
    HummusMaking() : Behaviour(hummusMakingRow()) {}
    std::vector<eng::Sprite> hummus1AnimationImages;
    std::vector<eng::Sprite> hummus2AnimationImages;
    std::vector<eng::Sprite> hummus3AnimationImages;
    std::vector<eng::Sprite> hummusAnimationImages;   // the frames in use
    eng::Ref<eng::Object>& hummus() { return productTemplate; }
    int& hummusToMake() { return productsToMake; }
    void upgradeItem() override;
protected:
    void onBatchStarted() override;
    void handOn(eng::Object* clone) override;
};

class PieMaker : public eng::Behaviour<PieMaker, TapMaker> {
public:
    PieMaker() : Behaviour(pieMakerRow()) {}
    eng::Ref<GameManager> gameManager;
    eng::Ref<eng::Object> Glow;
    std::vector<eng::Sprite> upgrade0OpenCloseDoor;   // [0] door open, [1] door closed
    std::vector<eng::Sprite> upgrade1OpenCloseDoor;
    std::vector<eng::Sprite> upgrade2OpenCloseDoor;
    std::vector<eng::Sprite> openCloseDoor;           // the tier's pair in use
    eng::Ref<eng::Object>& pie() { return productTemplate; }
    int& pieToMake() { return productsToMake; }
    void upgradeItem() override;
protected:
    void beforeWorking() override;
    void onBatchEnded() override;
    void handOn(eng::Object* clone) override;
};

class CakeMaker : public eng::Behaviour<CakeMaker, TapMaker> {
public:
    CakeMaker() : Behaviour(cakeMakerRow()) {}
    eng::Ref<GameManager> gameManager;
    eng::Sprite cookedfries;     // the maker's picture while a batch runs
    eng::Sprite uncookedFries;   // and once one has ended
    eng::Ref<eng::Object> OilParticles;
    int limmitOfCutting = 3;
    std::vector<eng::Sprite> cake1CuttAnimation;
    std::vector<eng::Sprite> cake2CuttAnimation;
    std::vector<eng::Sprite> cake3CuttAnimation;
    std::vector<eng::Sprite> cakeCuttingAnimation;
    eng::Sprite fullCake;
    eng::Ref<eng::Object>& cakes() { return productTemplate; }
    int& cakeToMake() { return productsToMake; }
    void upgradeItem() override;
    void enableTouch() { isClickable = true; }
    void disableTouch() { isClickable = false; }
    // A batch's cakes at once, without the batch.
    void serveCakeAuto();
protected:
    void beforeWorking() override;
    void onBatchEnded() override;
    void handOn(eng::Object* clone) override;
};

class Fryer : public eng::Behaviour<Fryer, TapMaker> {
public:
    Fryer() : Behaviour(fryerRow()) {}
    eng::Ref<eng::Object> animationOfSoup;   // its animator runs while frying
    eng::Ref<eng::Object> whiteSmoke;
    bool isFree = true;
    eng::Ref<eng::Object>& fires() { return productTemplate; }
    int& firesToMake() { return productsToMake; }
    void startFryer() { startMaking(); }
    void upgradeItem() override;
protected:
    // A tap mid-batch still hides the hint and clicks; the batch ignores it.
    bool tapAllowed() const override { return isClickable && isFree; }
    void beforeWorking() override;
    void onBatchEnded() override;
};

// The fries station's smoke, shown from level 125 on.
class CheckForFries : public eng::Behaviour<CheckForFries> {
public:
    eng::Ref<eng::Object> smok;
    void start() override;
};
