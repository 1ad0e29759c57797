#pragma once
// The burger plate: a cooked patty, a tomato (slot 1), a ketchup (slot 2,
// the base's isAdOn3Added) and any number of buns before the tomato make one
// of the burgers "A1" to "A3".
#include "serving/Plate.h"

class PattyPlate : public eng::Behaviour<PattyPlate, DishPlate> {
public:
    bool isAdOn1Added = false;
    eng::Ref<eng::Object> topBun;    // bun halves, shown while a patty lies here
    eng::Ref<eng::Object> baseBun;

    void doFreePlates() override { resetThenFree(); }

    bool canAdOnAdded() const { return !isAdOn1Added && isMainItemPlaced && !isInFlight(); }
    bool canAd_AdOnOf1() const { return slotFree(isAdOn3Added); }
    void adAdOn1(eng::Object* item) { addToSlot(isAdOn1Added, item); }
    void adAdOn3(eng::Object* item) { addToSlot(isAdOn3Added, item); }
    void commonThings(eng::Object* item) { putAddOn(item); }

    // The burger takes a bun only before its tomato.
    bool takesBun() const { return slotFree(isAdOn1Added); }

protected:
    const PlateKind& kind() const override;
    void showExtras(bool on) override;
    void clearAddOnFlags() override { isAdOn1Added = false; isAdOn3Added = false; }
};
