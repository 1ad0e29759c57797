/*
 * Holds one dish part on a side plate until a tap moves it to a dish plate. An arriving item is
 * stored in the subclass's slot and laid down, which sets isMainItemPlaced; a tap offers it
 * through passOn, and only an accepted offer clears that flag. The subclasses differ in their
 * CarrierKind, slot and PlateManager call.
 */
#include "serving/CarrierPlates.h"

#include "foundation/SoundManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "serving/PlateManager.h"
#include "stations/CookingItem.h"

namespace {

const CarrierKind kOnion{"UNLOCK_PLATE_ONION_", "isPooriSaladPlateTutorialPlayed", true};
const CarrierKind kFries{"UNLOCK_SHAWARMA_PLATE_ONION_", "isShawarmaPlateTutorialPlayed", true};
// The sheera plate answers taps even while isClickable is false.
const CarrierKind kSheera{"UNLOCK_PLATE_SHEERA_", "isSheeraPlateTutorialPlayed", false};

void itemTapSound() {
    if (auto* s = SoundManager::_instance.get()) s->itemTapSound(1);
}

void sendStep(const char* id) {
    if (id && Tutorial::instance) Tutorial::instance->sendIDForTutorial(id);
}

} // namespace

const CarrierKind& CarrierPlate::carrier() const {
    static const CarrierKind none{};
    return none;
}

void CarrierPlate::upgradeItems() {
    // An onion plate with unlockedNumber 2 reads "UNLOCK_PLATE_ONION_2"; a value other than 1
    // leaves the plate as it was.
    const std::string key = std::string(carrier().unlockKey) + std::to_string(unlockedNumber);
    if (eng::Settings::getInt(key, 0) != 1) return;
    isLocked = false;
    if (lockOfPlate) lockOfPlate->setActive(false);
    // SheeraPlate supplies no unlocked picture, so it only loses its lock.
    if (const eng::Sprite* look = unlockedLook())
        if (auto* img = gameObject()->getComponent<eng::Image>()) img->sprite = *look;
}

void CarrierPlate::onTap() {
    if (!isMainItemPlaced) return;
    if (carrier().tapNeedsClickable && !isClickable) return;
    if (eng::Settings::getInt(carrier().tutorialFlag, 0) == 1 && Tutorial::instance) Tutorial::instance->offTutorial();
    eng::Ref<eng::Object>* item = held();
    // A refused item stays placed, so the player can tap again. The slot keeps its old reference
    // after a hand-over; isMainItemPlaced tells whether the plate is full.
    if (item && passOn(item->get())) isMainItemPlaced = false;
}

// The item must not be null: both callers test it first.
void CarrierPlate::layDown(eng::Object* item) {
    isMainItemPlaced = true;
    if (positionOfItems) item->setPosition(positionOfItems->position());
    if (auto* img = item->getComponent<eng::Image>()) img->raycastTarget = false;
    if (parentOfItems) item->setParent(parentOfItems.get());
    item->setLocalScale(1.0f);
}

void CarrierPlate::receivePortion(eng::Object* item, const char* tutorialStep) {
    if (!item) return;
    eng::log::debug("Yes Here");
    itemTapSound();
    if (eng::Ref<eng::Object>* slot = held()) *slot = item;
    sendStep(tutorialStep);
    layDown(item);
}

void SheeraPlate::placeJalaibiOnPlate(eng::Object* item) {
    if (!item) return;
    eng::log::debug("Yes Here");
    itemTapSound();
    // The jalebi leaves the stove here, so its stove is freed before it is laid down.
    if (auto* cooked = item->getComponent<CookingItem>()) cooked->doFreeStove();
    jalaibiInPlate = item;
    sendStep("A1_2");
    if (auto* jalebi = item->getComponent<Jalaibi>())
        if (auto* img = item->getComponent<eng::Image>()) {
            img->sprite = jalebi->sheeraBowl;
            img->setNativeSize();
        }
    layDown(item);
}

const CarrierKind& OnionPlate::carrier() const { return kOnion; }
const CarrierKind& FriesPlate::carrier() const { return kFries; }
const CarrierKind& SheeraPlate::carrier() const { return kSheera; }

// Without a plate manager this reports a refusal, so the item stays on its carrier.
bool OnionPlate::passOn(eng::Object* item) { return plateManager && plateManager->clickedOnOnion(item); }
bool FriesPlate::passOn(eng::Object* item) { return plateManager && plateManager->clickedOnFries(item); }
bool SheeraPlate::passOn(eng::Object* item) { return plateManager && plateManager->placeJalaibiInPlate(item); }
