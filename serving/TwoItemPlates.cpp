/*
 * Lays the two cooked items and the add-ons of the poori, pratha, shawarma and mandi plates, with
 * the shared work left to DishPlate. Each plate names its PlateKind and keeps a flag per part,
 * which its canAd checks and readyToServe() read. Shawarma and mandi plates tell their two items
 * apart by tag, while the poori and pratha plates have a separate method for the second item.
 */
#include "serving/TwoItemPlates.h"

#include "foundation/SoundManager.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Ui.h"
#include "serving/PlateKinds.h"
#include "serving/PlateManager.h"
#include "serving/TimedAddOns.h"
#include "serving/Vegitables.h"
#include "stations/CookingItem.h"

namespace {

void itemTapSound() {
    if (auto* s = SoundManager::_instance.get()) s->itemTapSound(1);
}

void sendStep(const char* id) {
    if (Tutorial::instance) Tutorial::instance->sendIDForTutorial(id);
}

// The meat's picture stands for both: the bread under it is no longer drawn.
void hideFirstChildOf(eng::Object* parent) {
    if (!parent || parent->childCount() == 0) return;
    // Only the alpha goes to 0; the child stays in place, so the indices of the other children do
    // not shift.
    if (auto* img = parent->child(0)->getComponent<eng::Image>()) img->color = {1, 1, 1, 0};
}

} // namespace

const PlateKind& PooriPlate::kind() const { return PlateKinds::Poori; }
const PlateKind& PrathaPlate::kind() const { return PlateKinds::Pratha; }
const PlateKind& ShawarmaPlate::kind() const { return PlateKinds::Shawarma; }
const PlateKind& MandiPlate::kind() const { return PlateKinds::Mandi; }

// --- poori

void PooriPlate::placeBhaji(eng::Object* item) { placeOtherItem(isBhajiPlaced, "B1_1", item, {}); }

void PooriPlate::beforeRecompute() {
    GameManager* gm = plateManager ? plateManager->gameManager.get() : nullptr;
    // Both flags are tested, so the step goes out whichever of the two items came last.
    if (gm && gm->levelNumber == 47 && isMainItemPlaced && isBhajiPlaced) sendStep("B2_1");
}

void PooriPlate::adAdOn3(eng::Object* item) {
    if (!item) return;
    isAdOn3Added = true;
    // Only an item carrying AdOn4_2 changes to its plate picture, resized to fit that sprite;
    // another item is added as it looks.
    if (auto* onion = item->getComponent<AdOn4_2>())
        if (auto* img = item->getComponent<eng::Image>()) {
            img->sprite = onion->vegiPlateImage;
            img->setNativeSize();
        }
    putAddOn(item);
}

// --- pratha

void PrathaPlate::placeKabab(eng::Object* item) { placeOtherItem(isKababPlaced, "B1_2", item, {}); }

// --- shawarma

void ShawarmaPlate::placeItem(eng::Object* item) {
    if (!item) return;
    const bool meat = item->tag == "shawarmaMeat";
    // An item with another tag is turned away before the sound, the flags or the tutorial step.
    if (!meat && item->tag != "shawarmaBread") return;
    itemTapSound();
    if (meat) {
        isMeatPlaced = true;
        sendStep("A1_3");
        // Reads the meat's parent before layItem() can change it. The second call, at the end,
        // does the same under this plate's parentOfItems once the meat is laid.
        hideFirstChildOf(item->parent());
    } else {
        sendStep("A1_3");
        isMainItemPlaced = true;
        isBreadPlaced = true;
    }
    layItem(item, {.pictureOnChild = false, .movesChild = true, .index = 1});
    scalePlate(item);
    if (meat) hideFirstChildOf(parentOfItems.get());
}

// --- mandi

void MandiPlate::placeItem(eng::Object* item) {
    if (!item) return;
    const bool meat = item->tag == "mandiMeat";
    if (!meat && item->tag != "mandiRice") return;
    // Both choices are bool members, so the expression is the member itself and not a copy, and
    // placeOtherItem() can work on the right flag.
    placeOtherItem(meat ? isMeatPlaced : isMainItemPlaced, "B1_3", item, {.pictureOnChild = true, .movesChild = false});
}
