#pragma once
// The hot-dog plate: a cooked sausage, a lettuce (slot 1), a sauce (slot 2,
// the base's isAdOn3Added) and any number of sausage buns make one of the
// hot dogs "B1" to "B3".
#include "serving/Plate.h"

class FishPlate : public eng::Behaviour<FishPlate, DishPlate> {
public:
    eng::Ref<eng::Object> hotdog;       // the hot-dog bun picture, shown while a sausage lies here
    eng::Ref<eng::Object> hotdogBase;   // its lower half
    bool isAdOn2Added = false;
    eng::Sprite plateImage;             // the long plate picture
    eng::Ref<eng::Image> defaultPlate;  // the picture it replaces

    void doFreePlates() override { resetThenFree(); }

    bool canAdOnAdded() const { return slotFree(isAdOn2Added); }
    bool canAd_AdOnOf2() const { return slotFree(isAdOn3Added); }
    void adAdOn2(eng::Object* item) { addToSlot(isAdOn2Added, item); }
    void adAdOn3(eng::Object* item) { addToSlot(isAdOn3Added, item); }

    // The upgraded sausage needs the long plate; it stays for the level.
    void changeImageToLongPlate();

    // A sausage bun goes on any hot dog, however many it has.
    bool takesBun() const { return isMainItemPlaced && !isInFlight(); }

    // Hides the bun halves as the plate leaves for a customer.
    void hideHotDog() { showExtras(false); }

protected:
    const PlateKind& kind() const override;
    void showExtras(bool on) override;
    void clearAddOnFlags() override { isAdOn2Added = false; isAdOn3Added = false; }
};
