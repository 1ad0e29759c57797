/*
 * Names the hot-dog plate's kind, switches both bun halves together and swaps in the long plate
 * picture.
 */
#include "serving/FishPlate.h"

#include "serving/PlateKinds.h"

const PlateKind& FishPlate::kind() const { return PlateKinds::Fish; }

void FishPlate::showExtras(bool on) {
    if (hotdog) hotdog->setActive(on);
    if (hotdogBase) hotdogBase->setActive(on);
}

void FishPlate::changeImageToLongPlate() {
    if (defaultPlate) {
        defaultPlate->sprite = plateImage;
        defaultPlate->setNativeSize();
    }
    // Only the first child gets the long picture too.
    if (gameObject()->childCount() > 0)
        if (auto* img = gameObject()->child(0)->getComponent<eng::Image>()) {
            img->sprite = plateImage;
            img->setNativeSize();
        }
}
