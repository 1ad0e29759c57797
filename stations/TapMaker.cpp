/*
 * Runs timed batches: a tap starts a progress ring and a scale tween on the maker, and the end of
 * that tween finishes the batch and produces the clones. The shared steps read their settings from
 * a constant row per kind, while the kinds add pictures, sounds and destinations through hooks.
 * The hooks run in a fixed order: beforeWorking, onBatchStarted, onBatchEnded, handOn for each
 * clone, afterClones. isWorking is set for the length of a batch and keeps a second one from
 * starting. upgradeItem prepares the pictures and, except for the fryer, the number of products
 * that makeClones reads.
 */
#include "stations/TapMaker.h"

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Anim.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "serving/Holders.h"
#include "serving/HolderManagers.h"
#include "stations/MakerParts.h"
#include "stations/Stove.h"

using eng::Image;
using eng::Object;
using stationPictures::firstChildImage;

namespace {

using makerParts::seconds;
using makerParts::sound;

// The rows store these functions rather than numbers, so a constant row still yields the time that
// holds when a batch starts.
int tandoorTime() { return seconds(&ItemsEconomy::TIMER_OF_TANDOOR); }
int golGappyTime() { return seconds(&ItemsEconomy::TIMER_OF_GOL_GAPPY_MAKING); }
int hummusTime() { return seconds(&ItemsEconomy::TIMER_OF_HUMMUS); }
int pieTime() { return seconds(&ItemsEconomy::TIMER_OF_PIE_MAKING); }
int cakeTime() { return seconds(&ItemsEconomy::TIMER_OF_CAKE_MAKING); }
int fryerTime() { return seconds(&ItemsEconomy::TIMER_OF_FRYER); }

void ovenDoorOpen() { if (auto* s = sound()) s->ovenDoorOpenSound(1); }
void fryingComplete() { if (auto* s = sound()) s->fryingCompleteSound(1); }

// Fields not named in a row keep the struct's defaults, here ring pops of 2.5 and 2, a clone scale
// of 0.5 and no tutorial step.
const TapMakerRow kTandoor{.kindName = "Tandoor", .timer = tandoorTime, .sparkleWhenInstant = true,
                           .endSound = ovenDoorOpen};
const TapMakerRow kGolGappy{.kindName = "GolGappyMaker", .timer = golGappyTime, .sparkleWhenInstant = true,
                            .endSound = ovenDoorOpen};
const TapMakerRow kHummus{.kindName = "HummusMaking", .timer = hummusTime, .sparkleWhenInstant = true,
                          .ringHiddenStep = "C1_3", .cloneScale = 1, .endSound = ovenDoorOpen};
// The pie maker honours instant cooking but has no sparkle, so an instant batch starts without
// that sound.
const TapMakerRow kPie{.kindName = "PieMaker", .timer = pieTime, .popFirst = 1.7f, .popSecond = 1.5f,
                       .endSound = ovenDoorOpen};
// A popFirst of 0 skips both pops, and ringShrinks = false hides the ring as soon as it is full.
// The instant-cook flag has no effect on this row's time.
const TapMakerRow kCake{.kindName = "CakeMaker", .timer = cakeTime, .honoursInstantCook = false, .popFirst = 0,
                        .popSecond = 0, .ringShrinks = false};
const TapMakerRow kFryer{.kindName = "Fryer", .timer = fryerTime, .honoursInstantCook = false, .popFirst = 1.1f,
                         .popSecond = 0.9f, .endSound = fryingComplete};

void offTutorial() { if (Tutorial::instance) Tutorial::instance->offTutorial(); }

using makerParts::refresh;

} // namespace

// The rows are local to this source file, and the makers' constructors reach them through these
// functions. TapMaker keeps a pointer to its row, so a row must outlive its makers, as these do.
const TapMakerRow& tandoorRow() { return kTandoor; }
const TapMakerRow& golGappyMakerRow() { return kGolGappy; }
const TapMakerRow& hummusMakingRow() { return kHummus; }
const TapMakerRow& pieMakerRow() { return kPie; }
const TapMakerRow& cakeMakerRow() { return kCake; }
const TapMakerRow& fryerRow() { return kFryer; }

// ---------------------------------------------------------------- TapMaker

GameManager* TapMaker::controller() const { return GameManager::instance.get(); }

// Only reports: the callers here ignore the result and carry on, so the code that uses the list
// must cope with a short one.
bool TapMaker::checkList(size_t size, size_t needed, const char* what) const {
    if (size >= needed) return true;
    eng::log::warn(row().kindName, " ", gameObject()->name, ": ", what, " has ", size, " entries, needs ", needed);
    return false;
}

void TapMaker::setPicture(const std::vector<eng::Sprite>& list, int i) const {
    makerParts::showPicture(image(), list, i, std::string(row().kindName) + " " + gameObject()->name);
}

// For the fryer, tapAllowed lets a tap through mid-batch, and the isWorking test in startMaking
// then stops it after the click.
void TapMaker::onTap() {
    if (!tapAllowed()) return;
    offTutorial();
    if (auto* s = sound()) s->itemTapSound(1);
    startMaking();
}

void TapMaker::setTime() {
    // Both the row and the maker's flag must agree. With a timer of 8, a flagged tandoor gets 0
    // seconds, while a flagged fryer still gets 8.
    const bool instant = row().honoursInstantCook && isInstantCook;
    timerOfMaker = instant ? 0.0f : static_cast<float>(row().timer ? row().timer() : 0);
}

void TapMaker::startMaking() {
    // Fryer::startFryer comes here without passing tapAllowed, so the test for a running batch is
    // made again.
    if (isWorking) return;
    // Must come first: the ring, the frame runs and the batch clock all take their length from
    // timerOfMaker.
    setTime();
    beforeWorking();
    isWorking = true;
    offTutorial();
    runRing();
    onBatchStarted();
    if (row().sparkleWhenInstant && row().honoursInstantCook && isInstantCook)
        if (auto* s = sound()) s->sparckleSound(1);
    // The batch clock: the maker's own scale, which stands at 1, run over the batch time.
    eng::tween::scaleTo(gameObject(), 1.0f, timerOfMaker).onComplete([this] { endBatch(); });
}

// The ring is display only. A maker without one still finishes its batch, because the batch clock
// is a separate tween.
void TapMaker::runRing() {
    Object* t = timer.get();
    if (!t) return;
    Image* fill = firstChildImage(t);
    // The previous batch left the fill at 1, so it has to go back to 0 before the ring is shown.
    if (fill) fill->fillAmount = 0;
    t->setActive(true);
    // The callbacks run later, when the ring may be gone, so they hold a Ref and test it.
    eng::Ref<Object> ring = t;
    // With the defaults the ring grows to 2.5 in 0.2 s, then settles at 2 in another 0.2 s, while
    // the fill is already running.
    if (row().popFirst > 0) {
        const float second = row().popSecond;
        eng::tween::scaleTo(t, row().popFirst, 0.2).onComplete([ring, second] {
            if (ring) eng::tween::scaleTo(ring.get(), second, 0.2);
        });
    }
    if (!fill) return;
    const bool shrinks = row().ringShrinks;
    const std::string step = row().ringHiddenStep;
    eng::tween::fillTo(fill, 1.0f, timerOfMaker).onComplete([ring, shrinks, step] {
        if (!ring) return;
        // This path returns before the tutorial step, so ringHiddenStep only works on a row whose
        // ring shrinks.
        if (!shrinks) {
            ring->setActive(false);
            return;
        }
        eng::tween::scaleTo(ring.get(), 0.7f, 0.1).onComplete([ring, step] {
            if (ring) ring->setActive(false);
            if (!step.empty() && Tutorial::instance) Tutorial::instance->sendIDForTutorial(step);
        });
    });
}

// The frame run is stopped before onBatchEnded, so a late frame can't replace the picture that
// hook sets. The clones come after it, and afterClones runs even if the template is missing.
void TapMaker::endBatch() {
    isWorking = false;
    frameRoutine.stop();
    onBatchEnded();
    if (row().endSound) row().endSound();
    makeClones();
    afterClones();
}

// CakeMaker::serveCakeAuto also calls this outside a batch, so it must not rely on the batch
// state.
void TapMaker::makeClones() {
    Object* tmpl = productTemplate.get();
    if (!tmpl) {
        eng::log::warn(row().kindName, " ", gameObject()->name, ": no product template");
        return;
    }
    for (int i = 0; i < productsToMake; ++i) {
        // At the template's place, upright, under the maker.
        Object* clone = eng::instantiate(tmpl, gameObject(), tmpl->position());
        clone->setLocalScale(row().cloneScale);
        if (auto* img = clone->getComponent<Image>()) img->setNativeSize();
        // A clone of an inactive template would be inactive too, so it is switched on before
        // handOn receives it.
        clone->setActive(true);
        // After a batch this refers to the last product made.
        lastClone = clone;
        handOn(clone);
    }
}

// The frames are taken by value, so replacing the maker's list during a batch doesn't disturb the
// run. With 5 frames over 10 s the step is 2 s: frames appear at 0, 2, 4, 6 and 8 s. There is no
// wait after the last one, which simply stays. An empty list returns before the division.
eng::Routine TapMaker::showFrames(eng::Ref<Image> target, std::vector<eng::Sprite> frames, float total) {
    if (frames.empty()) co_return;
    const float step = total / static_cast<float>(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        if (!target) co_return;
        target->sprite = frames[i];
        if (i + 1 < frames.size()) co_await eng::wait(step);
    }
}

// ---------------------------------------------------------------- Tandoor

void Tandoor::upgradeItem() {
    DoActiveItems();
    const int t = tierOf(GameConstants::upgradeTandoor);
    setPicture(upgradeImage, t);
    // Tier 0 makes one naan per batch, tier 2 makes three.
    productsToMake = t + 1;
    refresh<Nan>(productTemplate.get());
}

void Tandoor::beforeWorking() {
    if (nanInTandoor) nanInTandoor->setActive(true);
}

void Tandoor::onBatchStarted() {
    // The old run is stopped before its handle is overwritten; otherwise two runs could write to
    // the same image.
    frameRoutine.stop();
    checkList(nanAnimationImages.size(), 1, "nanAnimationImages");
    // A missing picture gives a null target, on which showFrames returns without drawing.
    eng::Ref<Image> target = nanInTandoor ? nanInTandoor->getComponent<Image>() : nullptr;
    frameRoutine = startCoroutine(showFrames(target, nanAnimationImages, timerOfMaker));
}

void Tandoor::afterClones() {
    // Hidden only once the clones exist, so the baking naan stays visible until its products
    // appear.
    if (nanInTandoor) nanInTandoor->setActive(false);
}

// Without a holder manager, the clone goes to noTaker together with the maker's name.
void Tandoor::handOn(Object* clone) {
    if (indianDishesHolderManager) indianDishesHolderManager->placeNanOnPlace(clone);
    else IndianDishesHolderManager::noTaker("Tandoor", clone);
}

// ---------------------------------------------------------------- GolGappyMaker

void GolGappyMaker::upgradeItem() {
    DoActiveItems();
    const int t = tierOf(GameConstants::upgradeGolGappyMaker);
    setPicture(upgradeImage, t);
    productsToMake = t + 1;
    refresh<GolGappy>(productTemplate.get());
}

void GolGappyMaker::onBatchStarted() {
    soundLoop.stop();
    // Under instant cooking the sparkle plays instead of the making sound.
    if (!isInstantCook) soundLoop = startCoroutine(playSound());
}

// playSound has no end of its own, so this stop is what silences it.
void GolGappyMaker::onBatchEnded() { soundLoop.stop(); }

// Starts the sound again every 0.4 s and looks up the sound manager on each turn, so it may come
// or go during a batch.
eng::Routine GolGappyMaker::playSound() {
    for (;;) {
        if (auto* s = sound()) s->golGappyMakingSound(0.5f);
        co_await eng::wait(0.4);
    }
}

void GolGappyMaker::handOn(Object* clone) {
    if (indianDishesHolderManager) indianDishesHolderManager->placeGolGappyOnPlace(clone);
    else IndianDishesHolderManager::noTaker("GolGappyMaker", clone);
}

// ---------------------------------------------------------------- HummusMaking

void HummusMaking::upgradeItem() {
    const int t = tierOf(GameConstants::upgradeHummusMaking);
    setPicture(upgradeImage, t);
    // The tier indexes this array directly and must therefore be 0, 1 or 2.
    const std::vector<eng::Sprite>* sets[3] = {&hummus1AnimationImages, &hummus2AnimationImages,
                                               &hummus3AnimationImages};
    hummusAnimationImages = *sets[t];
    refresh<Hummus>(productTemplate.get());
    // The bowls per batch follow their own counter, not the tier.
    productsToMake = eng::Settings::getInt(GameConstants::upgradeHummusMakingCount, 1);
}

void HummusMaking::onBatchStarted() {
    frameRoutine.stop();
    checkList(hummusAnimationImages.size(), 1, "hummusAnimationImages");
    // The frames are drawn on the maker's own image, replacing the tier picture. The last one
    // stays when the batch ends.
    frameRoutine = startCoroutine(showFrames(image(), hummusAnimationImages, timerOfMaker));
}

void HummusMaking::handOn(Object* clone) {
    if (indianDishesHolderManager) indianDishesHolderManager->placeHummusOnPlace(clone);
    else IndianDishesHolderManager::noTaker("HummusMaking", clone);
}

// ---------------------------------------------------------------- PieMaker

void PieMaker::upgradeItem() {
    const int t = tierOf(GameConstants::upgradePieMaker);
    setPicture(upgradeImage, t);
    const std::vector<eng::Sprite>* doors[3] = {&upgrade0OpenCloseDoor, &upgrade1OpenCloseDoor,
                                                &upgrade2OpenCloseDoor};
    // beforeWorking and onBatchEnded draw from openCloseDoor, so the tier's pair has to be in
    // place before a batch.
    makerParts::copyOver(*doors[t], openCloseDoor, "PieMaker " + gameObject()->name);
    productsToMake = t + 1;
    refresh<Pie>(productTemplate.get());
}

void PieMaker::beforeWorking() {
    if (auto* s = sound()) s->ovenDoorCloseSound(1);
    setPicture(openCloseDoor, 1);
    if (auto* s = sound()) s->ovenSound(1);
    if (Glow) Glow->setActive(true);
}

// Opens the door and turns the glow off before the pies are cloned.
void PieMaker::onBatchEnded() {
    setPicture(openCloseDoor, 0);
    if (Glow) Glow->setActive(false);
}

void PieMaker::handOn(Object* clone) {
    if (GameManager* gm = gameManager.get()) gm->sendPieOnPositions(clone);
    else IndianDishesHolderManager::noTaker("PieMaker", clone);
}

// ---------------------------------------------------------------- CakeMaker

void CakeMaker::upgradeItem() {
    const int t = tierOf(GameConstants::upgradeCakeMaker);
    const std::vector<eng::Sprite>* cuts[3] = {&cake1CuttAnimation, &cake2CuttAnimation, &cake3CuttAnimation};
    // The list takes its length from the third set, whatever the tier. If that set has 9 sprites
    // and the tier's has 3, entries 3 to 8 stay empty sprites; extra sprites in a longer set are
    // left out.
    cakeCuttingAnimation.assign(cake3CuttAnimation.size(), eng::Sprite{});
    for (size_t i = 0; i < cuts[t]->size() && i < cakeCuttingAnimation.size(); ++i)
        cakeCuttingAnimation[i] = (*cuts[t])[i];
    productsToMake = t + 1;
    // The limit grows with the batch: 3, 6 or 9 for one, two or three cakes.
    limmitOfCutting = 3 * (t + 1);
    // If there is no picture for the tier, fullCake keeps its earlier value.
    if (t < static_cast<int>(upgradeImage.size())) fullCake = upgradeImage[static_cast<size_t>(t)];
    setPicture(upgradeImage, t);
    refresh<Cake>(productTemplate.get());
}

void CakeMaker::beforeWorking() {
    if (Image* img = image()) img->sprite = cookedfries;
    if (OilParticles)
        if (auto* p = OilParticles->getComponent<eng::ParticleSystem>()) p->play();
}

// Undoes beforeWorking: the idle picture returns and the particles stop.
void CakeMaker::onBatchEnded() {
    if (Image* img = image()) img->sprite = uncookedFries;
    if (OilParticles)
        if (auto* p = OilParticles->getComponent<eng::ParticleSystem>()) p->stop();
}

void CakeMaker::handOn(Object* clone) {
    if (GameManager* gm = gameManager.get()) gm->sendCakeOnPositions(clone);
    else IndianDishesHolderManager::noTaker("CakeMaker", clone);
}

// Leaves out the ring, the wait, the end sound and the isWorking test; the cakes still go through
// handOn.
void CakeMaker::serveCakeAuto() { makeClones(); }

// ---------------------------------------------------------------- Fryer

void Fryer::upgradeItem() {
    // Each packet key by itself, so the last one bought decides.
    static const char* const packets[3] = {"Soup1", "Soup2", "Soup3"};
    // If the keys for Soup1 and Soup3 are both 1, picture 0 is set first and then picture 2, which
    // remains. If no key is 1, nothing changes. productsToMake isn't touched here.
    for (int i = 0; i < 3; ++i) {
        if (eng::Settings::getInt(GameConstants::key(GameConstants::unlockFriesPackets, packets[i]), 0) != 1) continue;
        setPicture(upgradeImage, i);
        refresh<Fries>(productTemplate.get());
    }
}

void Fryer::beforeWorking() {
    if (animationOfSoup)
        if (auto* a = animationOfSoup->getComponent<eng::Animator>()) a->enabled = true;
    if (whiteSmoke) whiteSmoke->setActive(true);
    if (auto* s = sound()) s->boilingSound(1);
}

// Switches off the animator and smoke that beforeWorking turned on.
void Fryer::onBatchEnded() {
    if (animationOfSoup)
        if (auto* a = animationOfSoup->getComponent<eng::Animator>()) a->enabled = false;
    if (whiteSmoke) whiteSmoke->setActive(false);
}

// ---------------------------------------------------------------- CheckForFries

void CheckForFries::start() {
    // Without ItemsEconomy the level counts as 0, so the smoke is hidden. The level is read once,
    // at start.
    const int level = ItemsEconomy::instance ? ItemsEconomy::instance->levelNumber : 0;
    if (smok) smok->setActive(level > 124);
}
