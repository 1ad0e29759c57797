/*
 * Runs a drink machine's batch from start to hand-off; the kinds differ in a row of settings and a
 * few overrides. startJuicer takes the batch time, sets isWorking and then starts two things side
 * by side: a coroutine that swaps frames and a tween that serves as the clock. That clock is
 * either the ring or the fill of the template glass, as the row says, and its end calls endBatch.
 * endBatch stops the frames, clones the template, passes the clones to handOn and only then clears
 * isWorking, so batches do not overlap.
 */
#include "stations/DrinkMachine.h"

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "foundation/TappingItems.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "serving/Holders.h"
#include "serving/HolderManagers.h"
#include "stations/MakerParts.h"
#include "stations/Stove.h"

using eng::Image;
using eng::Object;
using stationPictures::firstChildImage;

namespace {

using makerParts::copyOver;
using makerParts::refresh;
using makerParts::seconds;
using makerParts::sound;

int sugerCaneTime() { return seconds(&ItemsEconomy::TIMER_OF_JUICE_SUGER_CANE_MACHINE); }
int coffeeTime() { return seconds(&ItemsEconomy::TIMER_OF_COFFEE_MACHINE); }
int lassiTime() { return seconds(&ItemsEconomy::TIMER_OF_CHATTI_LASSI); }
int sodaTime() { return seconds(&ItemsEconomy::TIMER_OF_SODA_MACHINE); }

void grinder() { if (auto* s = sound()) s->grinderSound(1); }
void pouring() { if (auto* s = sound()) s->pouringSound(1); }

// The machines keep a pointer to their row, so the rows are static objects that outlive them.
// Fields left out take the header's defaults: sugar cane and coffee step through their frames once
// and let the ring end the batch.
const DrinkMachineRow kSugerCane{.kindName = "SugerCaneMachine", .timer = sugerCaneTime, .refreshesTierAtStart = true,
                                 .startSound = grinder};
const DrinkMachineRow kCoffee{.kindName = "CoffeeMachine", .timer = coffeeTime, .refreshesTierAtStart = true,
                              .startSound = grinder};
const DrinkMachineRow kLassi{.kindName = "Chatti_Lassi", .timer = lassiTime, .frames = MachineFrames::Cycle,
                             .startSound = grinder};
// Soda takes its full time even with instant cooking on. Its ring is for show, since the
// template's fill ends the batch.
const DrinkMachineRow kSoda{.kindName = "Juicer_Soda", .timer = sodaTime, .honoursInstantCook = false,
                            .popFirst = 1.7f, .popSecond = 1.5f, .frames = MachineFrames::Alternate,
                            .startSound = pouring, .endsWithTemplateFill = true, .oneGlass = true};

} // namespace

const DrinkMachineRow& sugerCaneMachineRow() { return kSugerCane; }
const DrinkMachineRow& coffeeMachineRow() { return kCoffee; }
const DrinkMachineRow& chattiLassiRow() { return kLassi; }
const DrinkMachineRow& juicerSodaRow() { return kSoda; }

// ---------------------------------------------------------------- DrinkMachine

const std::vector<eng::Sprite>& DrinkMachine::batchFrames() const {
    // Static, because the caller receives a reference that must outlive this call. Both frame
    // routines finish at once on an empty list, so a kind without frames still runs its clock.
    static const std::vector<eng::Sprite> none;
    return none;
}

void DrinkMachine::handOn(Object* clone) { IndianDishesHolderManager::noTaker(row().kindName, clone); }

bool DrinkMachine::checkList(size_t size, size_t needed, const char* what) const {
    if (size >= needed) return true;
    eng::log::warn(row().kindName, " ", gameObject()->name, ": ", what, " has ", size, " entries, needs ", needed);
    return false;
}

void DrinkMachine::setPicture(const std::vector<eng::Sprite>& list, int i) const {
    makerParts::showPicture(gameObject()->getComponent<Image>(), list, i, std::string(row().kindName) + " " + gameObject()->name);
}

void DrinkMachine::setTime() {
    // startJuicer takes this value before the clocks start, so activeInstantCooking during a batch
    // counts from the next one.
    const bool instant = row().honoursInstantCook && isInstantCook;
    timerOfMachine = instant ? 0 : (row().timer ? row().timer() : 0);
}

void DrinkMachine::startJuicer() {
    // Comes before the working check, so a start refused in mid-batch still refreshes the tier.
    // The running frame routine holds its own copy of the frames, while glassToMake is read in
    // endBatch and so follows the newest tier.
    if (row().refreshesTierAtStart) upgradeItem();
    if (isWorking || isLocked) return;
    setTime();
    gameObject()->setActive(true);
    if (row().startSound) row().startSound();
    isWorking = true;
    onBatchStarted();

    // Stopped before the handle is overwritten, or an old routine could go on writing to the same
    // picture.
    fillCoutine.stop();
    eng::Ref<Image> target = framesTarget();
    const std::vector<eng::Sprite>& frames = batchFrames();
    if (row().frames == MachineFrames::WholeSecondSteps) {
        // Whole seconds: the remainder of the division is dropped.
        const int n = static_cast<int>(frames.size());
        // With 10 seconds and 4 frames the step is 2: frames show at 0, 2, 4 and 6, and the last
        // stays until the ring ends the batch. Fewer seconds than frames give a step of 0, and an
        // empty list skips the division.
        fillCoutine = startCoroutine(framesOnce(target, frames, n > 0 ? timerOfMachine / n : 0));
    } else {
        fillCoutine = startCoroutine(framesEvery(target, frames, row().frames == MachineFrames::Alternate));
    }

    // Just one clock may end the batch. If the ring did so as well as the template's fill, the
    // glasses would be handed on twice.
    runRing(!row().endsWithTemplateFill);
    if (row().endsWithTemplateFill) {
        // The glass at the machine fills as it pours; its fill ends the batch.
        Image* level = firstChildImage(glass.get());
        if (level) {
            level->fillAmount = 0;
            eng::tween::fillTo(level, 1.0f, timerOfMachine).onComplete([this] { endBatch(); });
        } else {
            eng::log::warn(row().kindName, " ", gameObject()->name, ": the glass has no drink level");
            // Lasts as long as the missing fill would, so the batch still ends and isWorking is
            // released.
            eng::tween::timer(this, timerOfMachine).onComplete([this] { endBatch(); });
        }
    }
}

void DrinkMachine::runRing(bool endsBatch) {
    Object* t = timer.get();
    Image* fill = firstChildImage(t);
    if (!t || !fill) {
        eng::log::warn(row().kindName, " ", gameObject()->name, ": no ring timer");
        // The extra 0.1 stands in for the ring's closing shrink, so a 5 second batch takes 5.1
        // with or without a ring. When the template's fill ends the batch, nothing is scheduled
        // here.
        if (endsBatch) eng::tween::timer(this, timerOfMachine + 0.1).onComplete([this] { endBatch(); });
        return;
    }
    fill->fillAmount = 0;
    t->setActive(true);
    eng::Ref<Object> ring = t;
    const float second = row().popSecond;
    eng::tween::scaleTo(t, row().popFirst, 0.2).onComplete([ring, second] {
        if (ring) eng::tween::scaleTo(ring.get(), second, 0.2);
    });
    // The fill runs beside the pop above, not after it, so those 0.4 seconds of scaling add
    // nothing to the batch time.
    eng::tween::fillTo(fill, 1.0f, timerOfMachine).onComplete([this, ring, endsBatch] {
        if (!ring) return;
        eng::tween::scaleTo(ring.get(), 0.7f, 0.1).onComplete([this, ring, endsBatch] {
            if (endsBatch) endBatch();
            else if (ring) ring->setActive(false);
        });
    });
}

void DrinkMachine::endBatch() {
    // The soda machine's ring hides after its own shrink, 0.1 s later.
    if (timer && !row().endsWithTemplateFill) timer->setActive(false);
    // The cycling and alternating routines have no end of their own and would go on changing the
    // picture after the batch.
    fillCoutine.stop();
    onBatchEnded();
    if (auto* s = sound()) s->fryingCompleteSound(1);
    if (Object* tmpl = glass.get()) {
        const int count = row().oneGlass ? 1 : glassToMake;
        for (int i = 0; i < count; ++i) {
            Object* clone = eng::instantiate(tmpl, gameObject(), tmpl->position());
            // Dressed before it is shown and before setNativeSize, so the size follows the sprite
            // that dressClone chose.
            dressClone(clone);
            clone->setActive(true);
            clone->setLocalScale(0.5f);
            if (auto* img = clone->getComponent<Image>()) {
                img->setNativeSize();
                img->raycastTarget = true;
            }
            glassClone = clone;
            handOn(clone);
        }
    } else {
        eng::log::warn(row().kindName, " ", gameObject()->name, ": no glass template");
    }
    // Only after the hand-off, so a serve during it cannot start a second batch.
    isWorking = false;
    afterHandOff();
}

eng::Routine DrinkMachine::framesOnce(eng::Ref<Image> target, std::vector<eng::Sprite> frames, int step) {
    for (size_t i = 0; i < frames.size(); ++i) {
        if (!target) co_return;
        target->sprite = frames[i];
        // No wait follows the last frame: the routine ends and leaves that picture standing.
        if (i + 1 < frames.size()) co_await eng::wait(step);
    }
}

eng::Routine DrinkMachine::framesEvery(eng::Ref<Image> target, std::vector<eng::Sprite> frames, bool alternate) {
    // An empty list would make the modulo below divide by zero.
    if (frames.empty()) co_return;
    // The pour alternates its first two frames; one frame just stays.
    const size_t count = alternate ? std::min<size_t>(frames.size(), 2) : frames.size();
    // Two frames give 0, 1, 0, 1 and so on; with one frame k stays 0. The loop runs until the
    // target is gone or the handle is stopped.
    for (size_t k = 0;; k = (k + 1) % count) {
        if (!target) co_return;
        target->sprite = frames[k];
        co_await eng::wait(0.1);
    }
}

// ---------------------------------------------------------------- sugar cane and coffee

void TieredDrinkMachine::upgradeItem() {
    // The tier indexes a table of three, so it has to be 0, 1 or 2. It also sets the batch size:
    // tier 0 makes one glass, tier 2 makes three.
    const int t = TappingItems::tierOf(tierKey());
    const std::vector<eng::Sprite>* tiers[3] = {&update1, &update2, &update3};
    copyOver(*tiers[t], machineAnimationSprite, row().kindName);
    glassToMake = t + 1;
    setPicture(upgradeImage, t);
    refreshTemplate();
}

const std::string& SugerCaneMachine::tierKey() const { return GameConstants::unlockJuice_Suger_Cane_Glasses; }
void SugerCaneMachine::refreshTemplate() { refresh<SugerCan_JuiceGlass>(glass.get()); }
void SugerCaneMachine::handOn(Object* clone) {
    if (indianDishesHolderManager) indianDishesHolderManager->sendSugerCaneGlassOnPositions(clone);
    else IndianDishesHolderManager::noTaker("SugerCaneMachine", clone);
}

const std::string& CoffeeMachine::tierKey() const { return GameConstants::unlockCoffee_Cups; }
void CoffeeMachine::refreshTemplate() { refresh<::CoffeeCup>(glass.get()); }
void CoffeeMachine::handOn(Object* clone) {
    if (indianDishesHolderManager) indianDishesHolderManager->sendCoffeePositions(clone);
    else IndianDishesHolderManager::noTaker("CoffeeMachine", clone);
}

// ---------------------------------------------------------------- lassi pot

void Chatti_Lassi::upgradeItem() {
    // The lassi row does not refresh the tier at start, so startJuicer does not call this.
    // glassToMake is left alone here.
    setPicture(upgradeImage, TappingItems::tierOf(GameConstants::unlockLassiGlasses));
    refresh<Glass_Lassi>(glass.get());
}

Image* Chatti_Lassi::framesTarget() const { return chattiAnimation ? chattiAnimation->getComponent<Image>() : nullptr; }

void Chatti_Lassi::onBatchStarted() {
    // Nothing in this class hides the pot when the batch ends, unlike the soda machine's pour
    // picture.
    if (chattiAnimation) chattiAnimation->setActive(true);
}

void Chatti_Lassi::handOn(Object* clone) {
    if (indianDishesHolderManager) indianDishesHolderManager->sendLassiGlassOnPositions(clone);
    else IndianDishesHolderManager::noTaker("Chatti_Lassi", clone);
}

// ---------------------------------------------------------------- soda machine

void Juicer_Soda::upgradeItem() {
    const int t = TappingItems::tierOf(GameConstants::unlockSodaGlasses);
    const std::vector<eng::Sprite>* tiers[3] = {&spriteOf0Pouring, &spriteOf1Pouring, &spriteOf2Pouring};
    // Overwrites the list in use. A batch already running has its own copy and keeps its old pour
    // frames until the next start.
    copyOver(*tiers[t], spriteOfPouring, "Juicer_Soda");
    refresh<Glass_Soda>(glass.get());
}

Image* Juicer_Soda::framesTarget() const { return poringImages ? poringImages->getComponent<Image>() : nullptr; }

void Juicer_Soda::onBatchStarted() {
    if (poringImages) poringImages->setActive(true);
}

void Juicer_Soda::onBatchEnded() {
    if (poringImages) poringImages->setActive(false);
}

void Juicer_Soda::dressClone(Object* clone) {
    const Glass_Soda* tmpl = glass ? glass->getComponent<Glass_Soda>() : nullptr;
    // The clone shows the finished drink as a single picture, so its first child, the level that
    // rose during the pour, is hidden below.
    if (auto* img = clone->getComponent<Image>(); img && tmpl) img->sprite = tmpl->tableImage;
    if (clone->childCount() > 0) clone->child(0)->setActive(false);
}

void Juicer_Soda::handOn(Object* clone) {
    if (juicer_Soda_Manager) juicer_Soda_Manager->sendSodaGlassOnPositions(clone);
    else IndianDishesHolderManager::noTaker("Juicer_Soda", clone);
}

void Juicer_Soda::afterHandOff() {
    // Runs once the clone has been taken, so the glass at the machine stands empty between
    // batches. startJuicer zeroes the level again before the next pour.
    if (Image* level = firstChildImage(glass.get())) level->fillAmount = 0;
}
