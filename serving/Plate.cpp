/*
 * Runs a plate from its first item to serving or the bin, reading the differences between plate
 * kinds from the row that kind() returns. Main items, other items and add-ons are laid under
 * parentOfItems and end in scalePlate, which extends orderNames, raises the price, derives the
 * product ID and may start an auto-serve offer. A bun skips that step. A tap either serves the
 * plate or, under auto-serve, counts toward throwing it away. resetAfterServing then empties the
 * plate and brings it back for the next order.
 */
#include "serving/Plate.h"

#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "foundation/TappingItems.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Anim.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "serving/PlateManager.h"
#include "stations/CookingItem.h"

namespace {

SoundManager* sound() { return SoundManager::_instance.get(); }

// Accepts null, so a kind without a tutorial step can pass its empty row field straight in.
void sendTutorialStep(const char* id) {
    if (id && Tutorial::instance) Tutorial::instance->sendIDForTutorial(id);
}

// The squash of an addition: six scale steps, each started by the one before.
struct SquashStep { eng::Vec3 to; double seconds; };
constexpr SquashStep kSquash[] = {
    {{1.3f, 0.8f, 1}, 0.1}, {{1, 1, 1}, 0.1}, {{1, 1.2f, 1}, 0.05},
    {{1, 1, 1}, 0.05},      {{1, 1.1f, 1}, 0.02}, {{1, 1, 1}, 0.02},
};

} // namespace

// The fallback row is static because callers hold the result by reference.
const PlateKind& Plate::kind() const {
    static const PlateKind none{};
    return none;
}

// With isClickable off, tapToServe can no longer take its serving branch, so from here on taps
// count toward the bin instead.
void Plate::autoServePowerUpisActive() {
    isClickable = false;
    isAutoServeOn = true;
}

void Plate::setTappable(bool on) {
    if (auto* img = gameObject()->getComponent<eng::Image>()) img->raycastTarget = on;
}

// --- step 1: unlock
void Plate::unlockFromStore() {
    // The number completes the key: a plate with unlockedNumber 2 reads the prefix followed by
    // "2". A key that was never stored reads 0 and leaves the plate as it was; nothing here locks
    // a plate again.
    const std::string key = std::string(kind().unlockKey) + std::to_string(unlockedNumber);
    if (eng::Settings::getInt(key, 0) != 1) return;
    isLocked = false;
    if (auto* parent = gameObject()->parent()) parent->setActive(true);
    if (lockOfPlate) lockOfPlate->setActive(false);
}

// --- step 2: tap
void Plate::tapToServe() {
    if (isInFlight()) return;   // already on its way: neither served nor counted again
    if (readyToServe() && isClickable) {
        if (eng::Settings::getInt(kind().tutorialFlag, 0) == 1 && Tutorial::instance) Tutorial::instance->offTutorial();
        if (const char* step = kind().servingTapStep) invoke(kind().servingTapDelay, [step] { sendTutorialStep(step); });
        serveNow();
    } else if (isAutoServeOn) {
        increaseDoubleTapCounter();
    }
}

void Plate::serveNow() {
    if (!plateManager) return;
    if (kind().servesThroughGameManager) {
        if (auto* gm = plateManager->gameManager.get()) gm->clickedOnItemForServing(this);
    } else {
        plateManager->clickedOnPlate(this);
    }
}

// --- step 3: main item
void Plate::placeMainItem(eng::Object* item) {
    if (!item) return;
    const PlateKind& k = kind();
    if (auto* s = sound()) s->itemTapSound(1);
    sendTutorialStep(k.placementStep);
    // Goes in before scalePlate appends the item's name, so the combo lookup sees the plate's own
    // name first, then the item's.
    if (k.ownNameWithMainItem) orderNames.push_back(nameOfItem);
    isMainItemPlaced = true;
    showExtras(true);
    layItem(item, {k.mainItemPictureOnChild, k.mainItemMovesChild, k.mainItemIndex, k.mainItemFreesStove,
                   k.mainItemScale});
    if (k.bounce && parentOfItems) {
        eng::Ref<eng::Object> items(parentOfItems.get());
        eng::tween::scaleTo(items.get(), eng::Vec3{1.15f, 1, 1}, 0.2).setEase(eng::Ease::OutBack).onComplete([items] {
            if (items) eng::tween::scaleTo(items.get(), eng::Vec3{1.02f, 1, 1}, 0.2).setEase(eng::Ease::InBack);
        });
    }
    scalePlate(item);
}

// `placed` is the caller's slot flag. A null item returns before it is set, so the slot stays
// open.
void Plate::placeOtherItem(bool& placed, const char* step, eng::Object* item, const Laying& how) {
    if (!item) return;
    if (auto* s = sound()) s->itemTapSound(1);
    sendTutorialStep(step);
    placed = true;
    layItem(item, how);
    scalePlate(item);
}

// Parenting comes before the scale, which is relative to the new parent. A negative index puts the
// item last among its siblings; any other value is its exact place. The cooked picture goes on the
// first child only if the row asks for it and a child exists, otherwise on the item itself.
void Plate::layItem(eng::Object* item, const Laying& how) {
    auto* cooked = item->getComponent<CookingItem>();
    eng::Object* firstChild = item->childCount() > 0 ? item->child(0) : nullptr;
    eng::Object* picture = how.pictureOnChild && firstChild ? firstChild : item;
    const eng::Vec3 where = positionOfItems ? positionOfItems->position() : gameObject()->position();
    item->setPosition(where);
    if (firstChild && how.movesChild) firstChild->setPosition(where);
    if (auto* img = item->getComponent<eng::Image>()) img->raycastTarget = false;
    if (cooked)
        if (auto* img = picture->getComponent<eng::Image>()) {
            img->sprite = cooked->plateCookingItemImage;
            if (picture == item) img->setNativeSize();
        }
    if (cooked && how.freesStove) cooked->doFreeStove();

    if (parentOfItems) {
        item->setParent(parentOfItems.get());
        if (how.index < 0) item->setAsLastSibling();
        else item->setSiblingIndex(how.index);
    }
    item->setLocalScale(how.scale);
    if (eng::Object* fitted = firstChild ? firstChild : picture)
        if (auto* img = fitted->getComponent<eng::Image>()) img->setNativeSize();
}

// --- step 4: recompute after an addition
void Plate::scalePlate(eng::Object* itemForName) {
    // Each addition appends exactly one name, empty if the item has no TappingItems, and such an
    // item adds 0 to the price. Items of 10 and then 5 give a serving price of 10, then 15. The ID
    // is worked out again from the whole list each time. The auto-serve offer comes last so that
    // it goes out with the new price and ID.
    beforeRecompute();
    if (auto* s = sound()) s->placePlateSound(1);
    auto* part = itemForName ? itemForName->getComponent<TappingItems>() : nullptr;
    orderNames.push_back(part ? part->nameOfItem : std::string());
    runPass(kind().recomputePass);
    squash(0);
    priceOfItems += part ? part->priceOfItem : 0;
    PRICE_OF_SERVING_ITEM(priceOfItems);
    if (auto* products = ProductsGame::instance.get(); products && kind().comboId)
        idOfProduct = (products->*kind().comboId)(orderNames);
    else
        idOfProduct = "Garbage";
    serveAutoITem();
}

// Step 0 takes its scale from the kind and only its duration from the table. Each later step
// starts when the one before completes, about 0.34 seconds in all, ending at scale 1. The Ref
// stops the chain if the plate is destroyed midway.
void Plate::squash(int step) {
    if (!parentOfItems || step >= static_cast<int>(std::size(kSquash))) return;
    const eng::Vec3 to = step == 0 ? kind().firstSquash : kSquash[step].to;
    eng::Ref<Plate> self(this);
    eng::tween::scaleTo(parentOfItems.get(), to, kSquash[step].seconds).onComplete([self, step] {
        if (self) self->squash(step + 1);
    });
}

// --- step 5: add-on (the slot flag is set by the caller)
void Plate::putAddOn(eng::Object* item) {
    if (!item) return;
    if (auto* s = sound()) s->itemTapSound(1);
    if (positionOfItems) item->setPosition(positionOfItems->position());
    if (parentOfItems) {
        item->setParent(parentOfItems.get());
        item->setLocalScale(1.0f);
        // The kind's pass runs first because it can shift siblings; the tag rules below then place
        // the new item. With tagsAtIndexOne at 2, "adon1" and "adon2" go to index 1 while "adon3"
        // stays where the pass left it.
        runPass(kind().addOnPass);
        if (const char* tag = kind().tagAtIndexTwo; tag && item->tag == tag) item->setSiblingIndex(2);
        for (int n = 1; n <= kind().tagsAtIndexOne; ++n) {
            if (item->tag != "adon" + std::to_string(n)) continue;
            if (n == 1) sendFirstTagStep();
            item->setSiblingIndex(1);
        }
    }
    scalePlate(item);
}

void Plate::sendFirstTagStep() {
    const char* step = kind().firstTagStep;
    if (!step) return;
    if (kind().firstTagDelay > 0) invoke(kind().firstTagDelay, [step] { sendTutorialStep(step); });
    else sendTutorialStep(step);
}

// Rules are tried in row order against whichever child sits at index i at that moment, so an
// earlier move can change which child the next rule tests.
void Plate::runPass(const DrawPass& pass) {
    if (!parentOfItems) return;
    for (int i = 0; i < parentOfItems->childCount(); ++i) {
        for (const DrawMove& m : pass.moves) {
            eng::Object* c = parentOfItems->child(i);   // re-read: a move shifts the others
            if (!m.test || !c || !m.test(*c)) continue;
            if (m.to == DrawMove::First) c->setAsFirstSibling();
            else if (m.to == DrawMove::Last) c->setAsLastSibling();
            else c->setSiblingIndex(1);
        }
    }
}

// --- step 6: double-tap throw-away
void Plate::countTowardThrowAway() {
    if (isInFlight()) return;   // a plate on its way anywhere is not binned again
    // Two taps within 0.5 seconds bin the plate. Taps at 0 and 0.4 seconds reach 2; with taps at 0
    // and 0.6, zeroDoubleTap has already cleared the first, so the second counts as 1.
    doubleTap += 1;
    if (doubleTap > 1) {
        if (auto* s = sound()) s->trashSound(1);
        setTappable(false);
        isFlyingToBin = true;
        autoServeRoutine.stop();   // a pending offer must not serve a plate in the bin
        const bool countedAtStart = kind().binCountsAtFlightStart;
        if (countedAtStart && plateManager) plateManager->checkForBunusLevelFail();
        // Without a trash object the plate flies to its own position, so the completion below
        // still runs and resets it.
        const eng::Vec3 bin = trash ? trash->position() : gameObject()->position();
        eng::Ref<Plate> self(this);
        eng::tween::moveTo(gameObject(), bin, 0.3).onComplete([self, countedAtStart] {
            if (!self) return;
            if (!countedAtStart && self->plateManager) {
                const int number = ItemsEconomy::instance ? ItemsEconomy::instance->binStatusNumber : 0;
                self->plateManager->itemIsInBin(number);
            }
            // Checked again in case the manager call above has destroyed the plate.
            if (!self) return;
            self->onServingAction();
            self->showExtras(false);
            self->doubleTap = 0;
        });
    }
    // The old timer is stopped first, otherwise it could zero the count too soon after this tap.
    stopDoubleTapRoutine();
    if (gameObject()->activeInHierarchy()) doubleTapRoutine = startCoroutine(zeroDoubleTap());
}

eng::Routine Plate::zeroDoubleTap() {
    co_await eng::wait(0.5);
    doubleTap = 0;
}

void Plate::stopZeroingRoutine() { doubleTapRoutine.stop(); }

// --- step 7: reset
void Plate::resetAfterServing() {
    if (doubleTapRoutine) stopDoubleTapRoutine();
    autoServeRoutine.stop();
    priceOfItems = 0;
    eng::Object* self = gameObject();
    self->setActive(false);
    if (originalPosition) self->setPosition(originalPosition->position());
    clearAddOnFlags();
    isMainItemPlaced = false;
    isSentToCustomer = false;
    isFlyingToBin = false;
    orderNames.clear();
    if (parentOfItems) parentOfItems->destroyChildren();
    eng::Ref<Plate> ref(this);
    // The plate stays hidden for these 0.3 seconds. Tapping comes back only at the end, which also
    // undoes the switch-off made when it was binned.
    eng::tween::scaleTo(self, eng::Vec3{1, 1, 1}, 0.3).onComplete([ref] {
        if (!ref) return;
        ref->gameObject()->setActive(true);
        ref->setTappable(true);
    });
}

// --- step 8: auto-serve
void Plate::serveAutoITem() {
    // Every addition restarts the wait, so a plate still being filled is offered 0.5 seconds after
    // its last item, and only once.
    if (!isAutoServeOn || !gameObject()->activeInHierarchy() || !readyToServe() || isInFlight()) return;
    autoServeRoutine.stop();
    autoServeRoutine = startCoroutine(servePlateAuto());
}

eng::Routine Plate::servePlateAuto() {
    co_await eng::wait(0.5);
    // The state may have changed during the wait, for example by a tap that sent the plate to the
    // bin, so it is tested again.
    if (isInFlight() || !readyToServe()) co_return;
    if (plateManager) plateManager->clickedOnPlate(this);
}

// --- step 9: bun
void Plate::placeBun(eng::Object* buns) {
    if (!buns) return;
    if (auto* s = sound()) s->placePlateSound(1);
    if (parentOfItems) {
        buns->setParent(parentOfItems.get());
        buns->setAsFirstSibling();
    }
    if (positionOfItems) buns->setPosition(positionOfItems->position());
    if (auto* anim = buns->getComponent<eng::Animation>()) anim->play();
    auto* part = buns->getComponent<TappingItems>();
    orderNames.push_back(part ? part->nameOfItem : std::string());
}

// Clears the contents, the ID and the base's slot flags. Position, price and flight flags are left
// to resetAfterServing, which in turn does not touch the ID.
void Plate::doFreePlates() {
    if (parentOfItems) parentOfItems->destroyChildren();
    idOfProduct = "";
    orderNames.clear();
    isAdOn3Added = false;
    isAdOn4Added = false;
    isAdOn5Added = false;
    isMainItemPlaced = false;
}
