/*
 * Runs the add-on stations whose tap can take time. A cutter's tap starts a coroutine that steps
 * through the frames and ends by handing three portions straight to the controller. A mixer's tap
 * starts fades whose completion callbacks lead from startMixing() to mixed() and then makeSauce(),
 * which hands over one clone. isCutting and isMixing drop taps during a run, and upgradeItem()
 * copies the tier's pictures into the working members the runs read.
 */
#include "serving/TimedAddOns.h"

#include <string>

#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Anim.h"
#include "platform/Log.h"
#include "platform/Tween.h"

namespace CutterRows {
//                             frames on 2nd child   end step  on level
const CutterRow AdOn4_2     = {false,                nullptr,  0};
const CutterRow AdOn4_5     = {true,                 "A3_3",   125};
} // namespace CutterRows

namespace {

// Entry t of a tier list, or nothing (logged) when the scene gave fewer.
const eng::Sprite* tierEntry(const std::vector<eng::Sprite>& list, int32_t t, const AddOnStation& s, const char* what) {
    // The result points into the list itself, so it holds only while that list is not resized; the
    // callers copy the sprite at once.
    if (t >= 0 && t < static_cast<int32_t>(list.size())) return &list[static_cast<size_t>(t)];
    eng::log::warn(s.row().member, " ", s.gameObject()->name, ": no ", what, " for tier ", t);
    return nullptr;
}

// Refills `working` entry by entry from the tier's list; a shorter list
// leaves the rest as they were.
void refill(std::vector<eng::Sprite>& working, const std::vector<eng::Sprite>& from, const AddOnStation& s,
            const char* what) {
    // `working` keeps its own length, so surplus entries of a longer list are ignored. With 10
    // working frames and 8 in the tier's list, 0 to 7 are replaced and 8 and 9 keep the earlier
    // pictures.
    if (from.size() < working.size())
        eng::log::warn(s.row().member, " ", s.gameObject()->name, ": ", what, " has ", from.size(), " of ",
                       working.size(), " frames");
    for (size_t i = 0; i < working.size() && i < from.size(); ++i) working[i] = from[i];
}

template <class T>
const std::vector<T>& byTier(int32_t t, const std::vector<T>& t0, const std::vector<T>& t1, const std::vector<T>& t2) {
    // A tier other than 1 or 2 falls back to the first list, so there is no failing case here. The
    // result refers to one of the arguments, which must outlive it.
    return t == 2 ? t2 : t == 1 ? t1 : t0;
}

} // namespace

// ---------------------------------------------------------------- cutters

const CutterRow& CuttingStation::cutter() const {
    // Static, because the caller gets a reference. The defaults mean frames on the station's own
    // image and no tutorial step.
    static const CutterRow none{};
    return none;
}

void CuttingStation::DoActiveItems() {
    // A locked station takes its carriers with it; the first unlocked set-up
    // brings them out, later ones leave them as they are.
    if (!isUnlockedByKey())
        for (auto& p : onionPlatesForUnlock)
            if (p) p->setActive(false);
    if (showByUnlockKey())
        for (auto& p : onionPlatesForUnlock)
            if (p) p->setActive(true);
}

void CuttingStation::upgradeItem() {
    AddOnStation::upgradeItem();
    const int32_t t = addOnTier();
    // A missing entry leaves the current picture in place, so a portion or idle look from an
    // earlier set-up stays in use.
    if (const eng::Sprite* look = tierEntry(onionCutInPlate, t, *this, "portion look")) onionInPlate = *look;
    if (const eng::Sprite* idle = tierEntry(vegiRawImage, t, *this, "idle look")) ImageForTable = *idle;
    refill(cutAnimation, byTier(t, cutAnimation1, cutAnimation2, cutAnimation3), *this, "the tier's cutting list");
    if (cutter().framesOnSecondChild && !isFryingPan() && gameObject()->childCount() < 2)
        eng::log::warn(row().member, " ", gameObject()->name, ": no second child for the frames; they are skipped");
    if (isFryingPan() && !burningEffect())
        eng::log::warn(row().member, " ", gameObject()->name, ": a frying pan without its burning effect");
}

void CuttingStation::clickOnItem() {
    if (!isClickable || isCutting) return;
    hidePrompt();
    // Set before the coroutine starts and cleared by cutting() after the last frame, so further
    // taps in between are dropped.
    isCutting = true;
    cuttingRoutine = startCoroutine(cutting());
}

void CuttingStation::startCutting() {
    cuttingRoutine = startCoroutine(cutting());
}

eng::Image* CuttingStation::frameImage() {
    if (!cutter().framesOnSecondChild) return gameObject()->getComponent<eng::Image>();
    // Null means that no frame is drawn; cutting() still waits out its frames, so the run lasts as
    // long as it would with pictures.
    if (isFryingPan() || gameObject()->childCount() < 2) return nullptr;
    return gameObject()->child(1)->getComponent<eng::Image>();
}

eng::Routine CuttingStation::cutting() {
    int32_t counter = 0;
    double frameTime = 0;
    const int32_t frames = static_cast<int32_t>(cutAnimation.size());
    if (isInstantCookOn) {
        SoundManager::play(&SoundManager::sparckleSound);
    } else {
        SoundManager::play(&SoundManager::choppingSound);
        // The frames share the run's five seconds: 10 frames last 0.5 seconds each. The test
        // avoids a division by zero; with an empty list the loop below is skipped and the portions
        // come at once. On an instant-cook run frameTime stays 0.
        if (frames > 0) frameTime = kRunSeconds / frames;
    }
    // Looked up once, so the object switched off after the loop is the one switched on here.
    eng::Ref<eng::Object> burning = isFryingPan() ? burningEffect() : nullptr;
    if (burning) burning->setActive(true);
    while (counter < frames) {
        if (eng::Image* img = frameImage()) img->sprite = cutAnimation[static_cast<size_t>(counter)];
        ++counter;
        co_await eng::wait(frameTime);
    }
    counter = 0;
    if (burning) burning->setActive(false);
    const CutterRow& r = cutter();
    // Only a row with an end step gets this far: AdOn4_5 sends "A3_3" after a run on level 125,
    // while AdOn4_2 has no step and sends nothing.
    if (r.endStep && ItemsEconomy::instance && ItemsEconomy::instance->levelNumber == r.endStepLevel &&
        Tutorial::instance)
        Tutorial::instance->sendIDForTutorial(r.endStep);
    // The station is idle again, in flag and in look, before the portions are made from it.
    isCutting = false;
    if (auto* img = gameObject()->getComponent<eng::Image>()) img->sprite = ImageForTable;
    for (int32_t i = 0; i < kPortions; ++i) makePortion();
}

// One portion, straight to the controller: the router lays it on the first
// free carrier or destroys it.
void CuttingStation::makePortion() {
    eng::Object* clone = makeClone(&onionInPlate);
    // A portion must not keep a handle to the station's run.
    if (auto* c = clone->getComponent<CuttingStation>()) c->cuttingRoutine = {};
    // The fries' frame holder stays with the station.
    if (cutter().framesOnSecondChild && clone->childCount() >= 2) eng::destroy(clone->child(1));
    // False skips the vegetable manager's own method, but the manager must still be wired, since
    // handOver() finds the controller through it; otherwise the portion is destroyed.
    handOver(clone, false);
}

// ---------------------------------------------------------------- mixers

void MixingStation::upgradeItem() {
    AddOnStation::upgradeItem();
    const int32_t t = addOnTier();
    refill(mixAnimation, byTier(t, mixAnimation1, mixAnimation2, mixAnimation3), *this, "the tier's mixing list");
    // Setting the length here also replaces the 0 that an instant-cook run leaves behind. Tier 0
    // mixes for 2 seconds, the higher tiers for 1.
    time = t == 0 ? 2.0f : 1.0f;
}

void MixingStation::clickOnItem() {
    if (!isClickable || isMixing) return;
    hidePrompt();
    // Without a run isMixing stays false, so every accepted tap makes a clone.
    if (!mixes()) {
        makeSauce();
        return;
    }
    isMixing = true;
    startMixing();
}

void MixingStation::startMixing() {
    auto* img = gameObject()->getComponent<eng::Image>();
    eng::Image* mixerImage = mixer ? mixer->getComponent<eng::Image>() : nullptr;
    // All three pictures or none: a list with fewer entries leaves the present looks alone, and
    // the run goes on with them.
    if (mixAnimation.size() >= 3) {
        if (img) img->sprite = mixAnimation[0];
        if (mixSauce) mixSauce->sprite = mixAnimation[1];
        if (mixerImage) mixerImage->sprite = mixAnimation[2];
    }
    if (isInstantCookOn) {
        time = 0;   // for the rest of the level
        SoundManager::play(&SoundManager::sparckleSound);
    } else {
        SoundManager::play(&SoundManager::choppingSound);
    }
    if (mixer) mixer->setActive(true);
    if (mixSauce) eng::tween::fadeTo(mixSauce.get(), 1, time);
    if (mixer)
        if (auto* anim = mixer->getComponent<eng::Animation>()) anim->play();
    // The station's own fade is the clock of the run: its end calls mixed(), and the sauce fades
    // in over the same time. Without an image there is nothing to wait for, so the run ends at
    // once.
    if (img)
        eng::tween::fadeTo(img, 0, time).onComplete([this] { mixed(); });
    else
        mixed();
}

// The station has faded out: the mixer goes, the station comes back at
// once, and its sauce follows the fade back.
void MixingStation::mixed() {
    isMixing = false;
    if (mixer)
        if (auto* anim = mixer->getComponent<eng::Animation>()) anim->stop();
    if (mixSauce) eng::tween::fadeTo(mixSauce.get(), 0, 0);
    if (mixer) mixer->setActive(false);
    // The clone is made from the station, so it waits until the station's image is opaque again;
    // made earlier, it could start out transparent.
    if (auto* img = gameObject()->getComponent<eng::Image>())
        eng::tween::fadeTo(img, 1, 0).onComplete([this] { makeSauce(); });
    else
        makeSauce();
}

void MixingStation::makeSauce() {
    eng::Object* clone = makeClone();
    // The clone leaves without the station's children and, unlike a cutter's portions, asks for
    // the route through the manager.
    clone->destroyChildren();
    handOver(clone, true);
}
