/*
 * Runs the cook-and-burn cycle for a whole family of stoves from constant rows of settings, with
 * small overrides for the kinds that look different. Placing an item starts two short pops, then
 * the timer, the picture change and the cook routine; the cook routine marks the item cooked and,
 * unless an exemption applies, starts the burn routine. The phases share itemOnStove, hasDoneCook
 * and the timer's fill, which they look up again as they go because the item can be taken away in
 * between. doFreeStoves resets that state, so it has to run between one item and the next.
 */
#include "stations/Stove.h"

#include <algorithm>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "foundation/achievementManager.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Anim.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "stations/CookingItem.h"
#include "stations/StoveManager.h"

using eng::Image;
using eng::Object;

namespace {

using stationPictures::firstChildImage;
using stationPictures::imageOf;

// Turns an index outside the list into null instead of reading past its end, so callers can treat
// a missing picture as nothing to show. The pointer refers into the list and is good only while
// the list is unchanged.
const eng::Sprite* spriteAt(const std::vector<eng::Sprite>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

// Looked up on each call, not kept, so the result may be null and every use here checks it.
ItemsEconomy* economy() { return ItemsEconomy::instance.get(); }

// The economy's time of a kind, 0 without an economy.
template <int (ItemsEconomy::*Time)() const>
int timeOf() { return economy() ? (economy()->*Time)() : 0; }
using IE = ItemsEconomy;

SoundManager* sound() { return SoundManager::_instance.get(); }
// The row stores a plain function pointer without arguments, so the sound and its strength are
// fixed as template arguments. The strength is given in tenths: 7 becomes 0.7f and the default 10
// becomes 1.0f. Without a sound manager the call does nothing.
template <void (SoundManager::*Play)(float), int Tenths = 10>
void play() { if (auto* s = sound()) (s->*Play)(Tenths / 10.0f); }
const auto grilling = play<&SoundManager::grillingSound>;
const auto fryingFish = play<&SoundManager::fryingSound, 7>;
const auto frying = play<&SoundManager::fryingSound>;
const auto microWave = play<&SoundManager::microWaveMachineSound>;
const auto boiling = play<&SoundManager::boilingSound>;
const auto dosaMaking = play<&SoundManager::dosaMakingSound>;

using GC = GameConstants;
using F = StoveFade;

// Both pops and burnEndPop are 2, so the timer grows to 2, stays there through each phase, and is
// hidden after the burn without shrinking first. The row holds the address of the unlock key, not
// its text, so it does not matter whether the string is constructed before or after this row.
const StoveKindRow kPatty{
    .kindName = "PattyStove",
    .unlockKey = &GC::unlockPattyStoves,
    .cookingTime = timeOf<&IE::TIMER_OF_COOKING_PATTY_STOVE>,
    .burningTime = timeOf<&IE::TIMER_OF_BURNING_PATTY_STOVE>,
    .tutorialLevel = 1, .tutorialExempt = true,
    .cookedStep = "A1",
    .placingSound = grilling,
    .popFirst = 2, .popSecond = 2,
    .fade = F::CookTime,
    .burnEndPop = 2,
    .holdsCookRoutine = true, .countsBurn = true,
};

// Differs from the patty row in its key, times, step ID and a quieter placing sound, 0.7 instead
// of 1.0.
const StoveKindRow kFish{
    .kindName = "FishStove",
    .unlockKey = &GC::unlockFishStoves,
    .cookingTime = timeOf<&IE::TIMER_OF_COOKING_FISH_STOVE>,
    .burningTime = timeOf<&IE::TIMER_OF_BURNING_FISH_STOVE>,
    .tutorialLevel = 1, .tutorialExempt = true,
    .cookedStep = "B1",
    .placingSound = fryingFish,
    .popFirst = 2, .popSecond = 2,
    .fade = F::CookTime,
    .burnEndPop = 2,
    .holdsCookRoutine = true, .countsBurn = true,
};

// The egg pan, the pancake pan and the cake oven: a held cook routine, a
// fixed cross-fade, burns reported but not counted. The two pans cook on the
// patty grill's times.
constexpr StoveKindRow heldPan(const char* name, const std::string* key, int (*cook)(), int (*burn)(),
                               const char* step, void (*placing)()) {
    // Fixed7_5 separates the picture change from the cooking time: whatever cook() returns, both
    // fades take 7.5 s. The timer pops to 2.7, settles at 2.5 and shrinks to 0.7 before it hides
    // at the end of a burn.
    return {.kindName = name, .unlockKey = key, .cookingTime = cook, .burningTime = burn,
            .tutorialLevel = 1, .tutorialExempt = true, .cookedStep = step, .placingSound = placing,
            .popFirst = 2.7f, .popSecond = 2.5f, .fade = F::Fixed7_5, .burnEndPop = 0.7f,
            .holdsCookRoutine = true, .countsBurn = false};
}
const StoveKindRow kEgg = heldPan("EggStove", &GC::unlockEggStoves, timeOf<&IE::TIMER_OF_COOKING_PATTY_STOVE>,
                                  timeOf<&IE::TIMER_OF_BURNING_PATTY_STOVE>, "EggCooked", grilling);
const StoveKindRow kPanCake = heldPan("PanCakeStove", &GC::unlockPanCakeStoves,
                                      timeOf<&IE::TIMER_OF_COOKING_PATTY_STOVE>,
                                      timeOf<&IE::TIMER_OF_BURNING_PATTY_STOVE>, "PanCakeStove", grilling);
// Unlike the two pans it has cook and burn times of its own, and the microwave sound on placing.
const StoveKindRow kCake = heldPan("CakeStove", &GC::unlockCakeStoves, timeOf<&IE::TIMER_OF_COOKING_CAKE_STOVE>,
                                   timeOf<&IE::TIMER_OF_BURNING_CAKE_STOVE>, "Oven", microWave);

// The lean kinds: a cook routine nobody holds or stops, no item clip, burns
// counted. Tutorial level 21 keeps a cooked item cooked; the level-41 kinds
// burn there too.
struct Pops { float first, second; };
// Each pair is the size the timer overshoots to and the size it settles at, so first is the larger
// one.
constexpr Pops kSmallPops{1.7f, 1.5f};
constexpr Pops kWokPops{1.5f, 1.3f};
constexpr Pops kLargePops{2.5f, 2.0f};
constexpr StoveKindRow lean(const char* name, const std::string* key, int (*cook)(), int (*burn)(), int tutorial,
                            const char* step, void (*placing)(), Pops pops, bool movesCookedLayer = false) {
    // tutorialExempt follows from the level: 21 gives true, so a cooked item stays cooked on that
    // level, while 41 gives false and the burn phase runs there as well. With holdsCookRoutine
    // false, cookCorutine is not used, so stopCookCoroutine does not end a cook wait of these
    // kinds.
    return {.kindName = name, .unlockKey = key, .cookingTime = cook, .burningTime = burn,
            .tutorialLevel = tutorial, .tutorialExempt = tutorial != 41, .cookedStep = step,
            .placingSound = placing, .popFirst = pops.first, .popSecond = pops.second, .fade = F::CookTime,
            .burnEndPop = 0.7f, .holdsCookRoutine = false, .countsBurn = true,
            .movesCookedLayer = movesCookedLayer};
}
// Expands to two arguments, the cook and the burn getter. The second name is pasted after
// TIMER_OF_ alone, so its BURNING_ part is written out at each use; this lets the rice cooker pass
// BURNIG_RICE_STOVE, the spelling its getter has.
#define KR_TIMES(C, B) timeOf<&IE::TIMER_OF_COOKING_##C>, timeOf<&IE::TIMER_OF_##B>
const StoveKindRow kShashlik = lean("ShashlikStove", &GC::unlockShashlikStoves, KR_TIMES(SHASHLIK_STOVE, BURNING_SHASHLIK_STOVE),
                                    21, "A1_0", grilling, kSmallPops);
// The final true sets movesCookedLayer: the item's first child is put on the item place too, not
// just the item itself.
const StoveKindRow kChiniesRice = lean("Chinies_Rice_Stove", &GC::unlock_Chinies_Rice_Stoves,
                                       KR_TIMES(CHINIES_RICE_STOVE, BURNING_CHINIES_RICE_STOVE), 21, "B1_0", frying,
                                       kWokPops, true);
const StoveKindRow kKabab = lean("KababStove", &GC::unlockKababStoves, KR_TIMES(KABAB_STOVE, BURNING_KABAB_STOVE), 21,
                                 "B1_2", grilling, kSmallPops);
const StoveKindRow kPratha = lean("PrathaStove", &GC::unlockPrathaStove, KR_TIMES(PRATHA_STOVE, BURNING_PRATHA_STOVE),
                                  21, "B1_2", grilling, kSmallPops);
const StoveKindRow kMandiMeat = lean("MandiMeatStove", &GC::unlockMandiMeatStoves,
                                     KR_TIMES(MANDI_MEAT_STOVE, BURNING_MANDI_MEAT_STOVE), 21, "B1_3", grilling,
                                     kSmallPops);
const StoveKindRow kBhaji = lean("BhajiStove", &GC::unlockBhajiStoves, KR_TIMES(BHAJI_STOVE, BURNING_BHAJI_STOVE), 41,
                                 "B1_1", boiling, kLargePops);
const StoveKindRow kRiceCooker = lean("RiceCookerStove", &GC::unlockRiceCookerStove,
                                      KR_TIMES(RICE_STOVE, BURNIG_RICE_STOVE), 21, "B1_3", grilling, kSmallPops);
const StoveKindRow kDosa = lean("DosaStove", &GC::unlockDosaStoves, KR_TIMES(DOSA_STOVE, BURNING_DOSA_STOVE), 41,
                                "A1_1", dosaMaking, kLargePops);
const StoveKindRow kJalaibi = lean("JalaibiStove", &GC::unlockJalaibiStove,
                                   KR_TIMES(JALAIBI_STOVE, BURNING_JALAIBI_STOVE), 41, "A1_2", frying, kLargePops, true);
const StoveKindRow kPoori = lean("PooriStove", &GC::unlockPooriStove, KR_TIMES(POORI_STOVE, BURNING_POORI_STOVE), 41,
                                 "B1_1", frying, kLargePops, true);
const StoveKindRow kShawarma = lean("ShawarmaStove", &GC::unlockShawarmaStove,
                                    KR_TIMES(SHAWARMA_STOVE, BURNING_SHAWARMA_STOVE), 41, "A1_3", frying, kLargePops,
                                    true);
const StoveKindRow kShawarmaMachine = lean("ShawarmaMachineStove", &GC::unlockShawarmaMeatStove,
                                           KR_TIMES(SHAWARMA_MEAT_STOVE, BURNING_SHAWARMA_MEAT_STOVE), 41, "A1_3",
                                           frying, kLargePops, true);
#undef KR_TIMES

} // namespace

// CycleStove keeps a pointer to its row, so these return references to objects that live as long
// as the program, not copies. They are functions because RowStove and RowFrameStove take them as
// template arguments and call them when a stove is constructed.
const StoveKindRow& pattyStoveRow() { return kPatty; }
const StoveKindRow& fishStoveRow() { return kFish; }
const StoveKindRow& eggStoveRow() { return kEgg; }
const StoveKindRow& panCakeStoveRow() { return kPanCake; }
const StoveKindRow& cakeStoveRow() { return kCake; }
const StoveKindRow& shashlikStoveRow() { return kShashlik; }
const StoveKindRow& chiniesRiceStoveRow() { return kChiniesRice; }
const StoveKindRow& kababStoveRow() { return kKabab; }
const StoveKindRow& prathaStoveRow() { return kPratha; }
const StoveKindRow& mandiMeatStoveRow() { return kMandiMeat; }
const StoveKindRow& bhajiStoveRow() { return kBhaji; }
const StoveKindRow& riceCookerStoveRow() { return kRiceCooker; }
const StoveKindRow& dosaStoveRow() { return kDosa; }
const StoveKindRow& jalaibiStoveRow() { return kJalaibi; }
const StoveKindRow& pooriStoveRow() { return kPoori; }
const StoveKindRow& shawarmaStoveRow() { return kShawarma; }
const StoveKindRow& shawarmaMachineStoveRow() { return kShawarmaMachine; }

// ---------------------------------------------------------------- Stove

Image* Stove::timerRing() const { return imageOf(timer.get()); }
Image* Stove::timerFill() const { return firstChildImage(timer.get()); }

// Null for an empty stove and also for an item without a CookingItem, so callers have to check the
// result even when itemOnStove is set.
CookingItem* Stove::cookingItemOnStove() const {
    return itemOnStove ? itemOnStove->getComponent<CookingItem>() : nullptr;
}

// Resets the stove and destroys what lies on it. The smoke and stop calls are virtual, so each
// kind adds its own cleanup here; for a FrameStove, disableSmoke also ends the floating loop and
// clears isBurnt.
void Stove::doFreeStoves() {
    hasDoneCook = false;
    isFree = true;
    if (auto* fill = timerFill()) eng::tween::kill(fill);
    if (timer) {
        eng::tween::kill(timer.get());
        timer->setActive(false);
    }
    disableSmoke();
    stopCookCoroutine();
    stopBurnCoroutine();
    if (Object* item = itemOnStove.get()) {
        // The item, its image, its first child and that child's image are separate tween targets,
        // so each is killed by itself, and before the item they belong to is destroyed.
        eng::tween::kill(item);
        if (auto* img = imageOf(item)) eng::tween::kill(img);
        if (item->childCount() > 0) {
            eng::tween::kill(item->child(0));
            if (auto* childImg = firstChildImage(item)) eng::tween::kill(childImg);
        }
        eng::destroy(item);
    }
    // With the reference cleared, cookingItemOnStove returns null and the floating loop of a
    // FrameStove ends at its next step.
    itemOnStove = nullptr;
}

// ---------------------------------------------------------------- CycleStove

void CycleStove::upgradeItems() {
    // The key is the row's prefix followed by the stove's number. Only a stored 1 opens the stove;
    // with any other value, or none, isLocked, isFree and the lock object stay as they were.
    const std::string key = GameConstants::key(row().unlockKey ? *row().unlockKey : "", unlockedNumber);
    if (eng::Settings::getInt(key, 0) == 1) {
        isLocked = false;
        isFree = true;
        onUnlocked();
        if (lockOfStove) lockOfStove->setActive(false);
    }
    GameManager* gm = stoveManager ? stoveManager->gameManager.get() : nullptr;
    // False without a manager. The flag is worked out only here, so a change of level reaches
    // waitTillItemCooked only after upgradeItems has run again.
    isTutorialLevel = gm && gm->levelNumber == row().tutorialLevel;
}

// Called from getItem for each item, so isInstantCook and the economy's time are sampled at
// placement and hold for that item's whole cook.
void CycleStove::setCookingTime() {
    timeOfStoveForCook = isInstantCook ? 0.0f : static_cast<float>(row().cookingTime ? row().cookingTime() : 0);
}

// Takes a raw item and starts the cycle; null is ignored before any state changes. The item is
// parented before afterTake because an override may reorder the stove's children, and the timer is
// moved last only after that, so it ends up behind none of them in the child order.
void CycleStove::getItem(Object* item) {
    if (!item) return;
    setCookingTime();
    if (row().placingSound) row().placingSound();

    itemOnStove = item;
    isFree = false;
    if (auto* ci = item->getComponent<CookingItem>()) ci->occupiesStove = this;

    if (positionOfItem) {
        item->setPosition(positionOfItem->position());
        if (row().movesCookedLayer && item->childCount() > 0) item->child(0)->setPosition(positionOfItem->position());
    }
    item->setParent(gameObject(), true);
    afterTake(*item);

    if (timer) timer->setAsLastSibling();
    // A burn phase leaves picture [1] on the ring and the fill, so both go back to [0] for the new
    // item. An empty list keeps the current picture.
    if (auto* ring = timerRing(); ring && !counterImages.empty()) ring->sprite = counterImages[0];
    if (auto* fill = timerFill(); fill && !counterChildImages.empty()) fill->sprite = counterChildImages[0];

    // The item pops up and settles; the timer and the cook follow 0.2 s later.
    eng::Ref<Object> placed = item;
    // Two tweens of 0.1 s each run one after the other. The fill is emptied in between because the
    // cook tween later runs from the current amount up to 1. If the item is gone by then, the
    // chain stops and neither the timer nor the cook starts.
    eng::tween::scaleTo(item, 1.1f, 0.1).onComplete([this, placed] {
        if (auto* fill = timerFill()) fill->fillAmount = 0;
        if (!placed) return;
        eng::tween::scaleTo(placed.get(), scaleOfItem, 0.1).onComplete([this] { afterPlacingPops(); });
    });
}

void CycleStove::afterPlacingPops() {
    popTimer();
    onTimerShown();
}

void CycleStove::onTimerShown() {
    startProgress();
    startCookRoutine();
}

// Held kinds stop the previous routine before replacing the handle, so at most one cook wait per
// stove is reachable through cookCorutine. The lean kinds drop the handle.
void CycleStove::startCookRoutine() {
    if (row().holdsCookRoutine) {
        cookCorutine.stop();
        cookCorutine = startCoroutine(waitTillItemCooked());
    } else {
        startCoroutine(waitTillItemCooked());
    }
}

// Grows for 0.2 s and settles for 0.2 s, for example to 1.7 and then 1.5 with kSmallPops. Without
// a timer object nothing is shown, but the cook goes on.
void CycleStove::popTimer() {
    if (!timer) return;
    timer->setActive(true);
    eng::Ref<Object> t = timer;
    const float second = row().popSecond;
    eng::tween::scaleTo(timer.get(), row().popFirst, 0.2).onComplete([t, second] {
        if (t) eng::tween::scaleTo(t.get(), second, 0.2);
    });
}

// The item's own picture fades out while its first child's fades in. With CookTime and a cooking
// time of 5 s, raw takes 5 s and cooked 4 s, so the cooked picture is complete before the raw one
// is gone. No starting transparency is set here; the item has to arrive with the right one.
void CycleStove::startProgress() {
    Object* item = itemOnStove.get();
    if (!item) return;
    double rawFade = timeOfStoveForCook;
    double cookedFade = timeOfStoveForCook - 1.0;
    if (row().fade == StoveFade::Fixed7_5) rawFade = cookedFade = 7.5;
    if (auto* raw = imageOf(item)) {
        eng::Ref<CycleStove> self = this;
        eng::Ref<Object> faded = item;
        // Passes on the item the fade was started for, not whatever is on the stove by then, and
        // skips the hook if either the stove or that item no longer exists.
        eng::tween::fadeTo(raw, 0.0f, rawFade).onComplete([self, faded] {
            if (self && faded) self->onRawFaded(*faded);
        });
    }
    if (auto* cooked = firstChildImage(item)) eng::tween::fadeTo(cooked, 1.0f, cookedFade);
}

// An index without an entry simply hides every smoke object.
void CycleStove::showOnlySmoke(int index) {
    for (int i = 0; i < static_cast<int>(smoke.size()); ++i)
        if (smoke[static_cast<size_t>(i)]) smoke[static_cast<size_t>(i)]->setActive(i == index);
}

// The wait, not the fill tween, decides when the item is cooked; the tween only draws the timer
// and hides it at the end. Both use the same cookFor, so they take equally long, and a stove
// without a fill image still cooks.
eng::Routine CycleStove::waitTillItemCooked() {
    showOnlySmoke(0);
    const double cookFor = timeOfStoveForCook;
    if (auto* fill = timerFill()) {
        eng::Ref<Object> t = timer;
        eng::tween::fillTo(fill, 1.0f, cookFor).onComplete([t] { if (t) t->setActive(false); });
    }
    co_await eng::wait(cookFor);

    // Set before anything else because the animations of the dosa and frame stoves read it to
    // choose what to do next. It stays true through the burn phase until doFreeStoves clears it.
    hasDoneCook = true;
    if (auto* tutorial = Tutorial::instance.get()) tutorial->sendIDForTutorial(row().cookedStep);
    if (auto* s = sound()) s->itemCookSound(1);
    if (CookingItem* item = cookingItemOnStove()) {
        item->isCooked = true;
        if (row().holdsCookRoutine)
            if (auto* clip = item->gameObject()->getComponent<eng::Animation>()) clip->play();
    }
    // Ends the cycle with the item cooked and no burn wait. A patty on level 1 stops here; a bhaji
    // on level 41 also has isTutorialLevel set, but its row is not exempt, so it goes on to burn.
    if ((row().tutorialExempt && isTutorialLevel) || isAutoOn) co_return;

    burnCorutine.stop();
    burnCorutine = startCoroutine(waitTillItemBurnt());
}

// Reuses the cook phase's timer: empties the fill, changes to the [1] pictures and shows it again.
// The fill pointer is used only before the wait, and the item is looked up afresh after it, since
// either may change meanwhile.
eng::Routine CycleStove::waitTillItemBurnt() {
    Image* fill = timerFill();
    if (fill) fill->fillAmount = 0;
    if (auto* ring = timerRing(); ring && counterImages.size() > 1) ring->sprite = counterImages[1];
    if (fill && counterChildImages.size() > 1) fill->sprite = counterChildImages[1];
    if (timer) timer->setActive(true);

    const double burnFor = row().burningTime ? row().burningTime() : 0;
    if (fill) {
        eng::Ref<Object> t = timer;
        const float pop = row().burnEndPop;
        eng::tween::fillTo(fill, 1.0f, burnFor).onComplete([t, pop] {
            if (!t) return;
            eng::tween::scaleTo(t.get(), pop, 0.1).onComplete([t] { if (t) t->setActive(false); });
        });
    }
    co_await eng::wait(burnFor);

    // Runs while hasDoneCook is still true, which is how a FrameStove's new animation run knows to
    // play its cook-to-burn frames.
    beforeBurntSmoke();
    showOnlySmoke(1);
    CookingItem* item = cookingItemOnStove();
    if (item) {
        // Cooked and burnt exclude each other, so one flag is cleared as the other is set. The
        // burn is reported to the manager even if no CookingItem is found.
        item->isCooked = false;
        item->isBurnt = true;
    }
    if (row().countsBurn) achievementManager::addToStatistic(&Player_Stat::items_burned);
    if (stoveManager) stoveManager->itemIsBurnt(economy() ? economy()->burnStatusNumber : 1);
    if (item) showBurnt(*item);
}

// Puts entry [2] of the item's own list on its first child, the layer that has faded in by now. A
// shorter list is logged and keeps the cooked look.
void CycleStove::showBurnt(CookingItem& item) {
    const eng::Sprite* burnt = spriteAt(item.imagesTransforamtion, 2);
    if (!burnt) {
        eng::log::warn(row().kindName, ": item has no burnt picture");
        return;
    }
    if (auto* child = firstChildImage(item.gameObject())) child->sprite = *burnt;
}

void CycleStove::disableSmoke() {
    for (auto& s : smoke)
        if (s) s->setActive(false);
}

void CycleStove::stopBurnCoroutine() { burnCorutine.stop(); }

// For a lean kind this leaves a running cook wait alone, because its handle was not kept.
void CycleStove::stopCookCoroutine() {
    if (row().holdsCookRoutine) cookCorutine.stop();
    Stove::stopCookCoroutine();
}

// ---------------------------------------------------------------- fish pan

void FishStove::onUnlocked() {
    if (byDelfaultStove) byDelfaultStove->setActive(true);
}

// ---------------------------------------------------------------- rice cooker

void RiceCookerStove::awake() {
    // The rice goes just before the cooker's last two children.
    if (!cover) eng::log::warn(gameObject()->name, ": rice cooker without a lid");
    // Only warns. With fewer than two children afterTake still places the rice, at index 0.
    if (gameObject()->childCount() < 2)
        eng::log::warn(gameObject()->name, ": rice cooker with ", gameObject()->childCount(),
                       " children; the rice needs two to lie under");
}

void RiceCookerStove::afterTake(Object& item) {
    // The count already includes the rice, which was just added. With three children of its own
    // the cooker now has four, so the rice goes to index 1 and the last two children stay after
    // it. The max keeps the index from going negative.
    item.setSiblingIndex(std::max(0, gameObject()->childCount() - 3));
}

// The raw picture is fully transparent by now, so changing its sprite is not visible; it only
// alters the shape and size of the image over the cooked layer. Without a tap-area picture it
// keeps its old size.
void RiceCookerStove::onRawFaded(Object& item) {
    if (InteractableAreaForCookedRiceClick.empty()) return;
    if (auto* raw = imageOf(&item)) {
        raw->sprite = InteractableAreaForCookedRiceClick;
        raw->setNativeSize();
    }
}

// ---------------------------------------------------------------- dosa griddle

void DosaStove::onTimerShown() {
    animationCoroutine.stop();
    animationCoroutine = startCoroutine(startAnimationOfDosa());
}

eng::Routine DosaStove::startAnimationOfDosa() {
    const int frames = static_cast<int>(rawAnimation.size());
    // The 1.5 s is divided evenly, so 15 frames last 0.1 s each, and it comes on top of the
    // cooking time. With instant cooking the time is 0 and the frames do not delay the cook; with
    // no frames it starts at once.
    const double batterTime = isInstantCook ? timeOfStoveForCook : 1.5;
    const double step = frames > 0 ? batterTime / frames : 0;
    for (int counter = 0; counter < frames; ++counter) {
        if (auto* own = imageOf(itemOnStove.get())) own->sprite = rawAnimation[static_cast<size_t>(counter)];
        co_await eng::wait(step);
    }
    if (hasDoneCook) co_return;
    startProgress();
    startCookRoutine();
}

// ---------------------------------------------------------------- frame stoves

void FrameStove::awake() {
    // Only warns; showFrame skips what is missing. The floating list needs at least as many frames
    // as the just-cooked one because the floating loop wraps at the just-cooked count.
    const size_t r = rawToCookAnimation.size(), c = cookToBurnAnimation.size();
    const size_t j = justCookAnimation.size(), f = floatingAnimation.size();
    if (r < 1 || j < r || f < j || c < leastCookToBurnFrames())
        eng::log::warn(gameObject()->name, ": frame lists too short (raw ", r, ", just cooked ", j, ", floating ", f,
                       ", cook to burn ", c, "); missing frames are not shown");
}

void FrameStove::onUnlocked() {
    if (byDefaultSmoke) byDefaultSmoke->setActive(true);
}

void FrameStove::showFrame(const std::vector<eng::Sprite>& frames, int index) {
    const eng::Sprite* frame = spriteAt(frames, index);
    Image* own = imageOf(itemOnStove.get());
    if (frame && own) own->sprite = *frame;
}

void FrameStove::onTimerShown() {
    // The picture run and the cook wait start together but run independently, and hasDoneCook is
    // their only link.
    animationCoroutine.stop();
    animationCoroutine = startCoroutine(startAnimation());
    startCookRoutine();
}

// Before the item is cooked, it plays the raw frames and then the just-cooked ones: with five of
// each, ten steps, after which the floating loop takes over. Started once the item is cooked, it
// plays cook-to-burn from frame 0 and ends. The flag is read at each step, so a run still going
// when cooking ends moves to the cook-to-burn list at its current counter.
eng::Routine FrameStove::startAnimation() {
    const int raw = static_cast<int>(rawToCookAnimation.size());
    const int cookToBurn = static_cast<int>(cookToBurnAnimation.size());
    const int justCooked = static_cast<int>(justCookAnimation.size());
    // One full sequence lasts the stove's sequence time, whatever its length.
    const int frames = hasDoneCook ? cookToBurn : raw;
    // The step is fixed at the start from the first list played: 10 frames in 0.5 s give 0.05 s
    // each, and the just-cooked frames keep that pace. The max avoids dividing by zero for an
    // empty list.
    const double step = sequenceTime_ / std::max(frames, 1);
    int counter = 0;
    bool showingJustCooked = false;
    for (;;) {
        if (hasDoneCook) {
            if (counter >= cookToBurn) break;
            showFrame(cookToBurnAnimation, counter);
        } else {
            if (counter >= raw) {
                if (showingJustCooked && counter >= justCooked) break;
                showingJustCooked = true;
                counter = 0;
            }
            showFrame(showingJustCooked ? justCookAnimation : rawToCookAnimation, counter);
        }
        ++counter;
        // Returning here skips both the floating loop and onRunEnd, unlike leaving the loop with
        // break.
        if (!afterFrameStep()) co_return;
        co_await eng::wait(step);
    }
    if (!hasDoneCook) restartFloatingLoop();
    onRunEnd();
}

// Stopping the old loop first keeps two loops from writing to the same picture.
void FrameStove::restartFloatingLoop() {
    justCookAnimationCoroutine.stop();
    justCookAnimationCoroutine = startCoroutine(startJustCookAnimation());
}

eng::Routine FrameStove::startJustCookAnimation() {
    // Wraps at the just-cooked count, not at the floating frames'.
    const int wrapAt = static_cast<int>(justCookAnimation.size());
    // With 6 just-cooked and 8 floating frames, floating frames 0 to 5 repeat every 0.6 s. The
    // loop has no end of its own: it runs until the stove is empty, the burn begins or
    // disableSmoke stops it.
    for (int counter = 0;; ++counter) {
        if (counter >= wrapAt) counter = 0;
        if (!itemOnStove) {
            justCookAnimationCoroutine.stop();
            co_return;
        }
        showFrame(floatingAnimation, counter);
        co_await eng::wait(0.1);
    }
}

// Besides hiding the smoke, this is where a frame stove is reset when doFreeStoves runs.
// animationCoroutine is not stopped here.
void FrameStove::disableSmoke() {
    isBurnt = false;
    justCookAnimationCoroutine.stop();
    CycleStove::disableSmoke();
}

void FrameStove::beforeBurntSmoke() {
    // The floating loop would otherwise keep writing its frames every 0.1 s over the cook-to-burn
    // frames on the same picture.
    justCookAnimationCoroutine.stop();
    // An earlier run still going is left to end by itself.
    animationCoroutine = startCoroutine(startAnimation());
    isBurnt = true;
}

// Frame stoves draw on the item's own picture, so the burnt sprite goes there and not on the first
// child as in the base version. A missing sprite is skipped without a warning.
void FrameStove::showBurnt(CookingItem& item) {
    const eng::Sprite* burnt = spriteAt(item.imagesTransforamtion, 2);
    if (auto* own = imageOf(item.gameObject()); own && burnt) own->sprite = *burnt;
}

// Called after showFrame and before the wait, so cook-to-burn frame [0] is what stays on screen
// for the step. Without an item picture it returns false, which ends the run.
bool ShawarmaStove::afterFrameStep() {
    Image* own = imageOf(itemOnStove.get());
    if (!own) return false;
    if (const eng::Sprite* first = spriteAt(cookToBurnAnimation, 0)) own->sprite = *first;
    return true;
}

void ShawarmaStove::onRunEnd() {
    if (!isBurnt) return;
    // Index 9 is the tenth frame, which is why leastCookToBurnFrames returns 10. isBurnt separates
    // the burn run from the run before cooking, which must not end on this picture.
    const eng::Sprite* last = spriteAt(cookToBurnAnimation, 9);
    if (auto* own = imageOf(itemOnStove.get()); own && last) own->sprite = *last;
}

// Sizes the item's own picture to its sprite once, after it has become a child of the stove and
// before the pop tweens begin.
void ShawarmaMachineStove::afterTake(Object& item) {
    if (auto* own = imageOf(&item)) own->setNativeSize();
}
