#pragma once
// The breakfast egg plate: a fried egg, bread (slot 1), butter (slot 2) and
// chicken (slot 3, the base's isAdOn3Added) make one of "E1" to "E3".
#include "serving/Plate.h"
// (the plate spine first: it brings in the plate manager, which names this kind)
#include "serving/BreakfastPlate.h"

class EggPlate : public BreakfastPlate<EggPlate> {
public:
    bool canAdOnAdded() const { return slotFree(isAdOn1Added); }
    bool canAdOn2Added() const { return slotFree(isAdOn2Added); }
    bool canAd_AdOnOf1() const { return slotFree(isAdOn3Added); }
    void adAdOn1(eng::Object* item) { addToSlot(isAdOn1Added, item); }
    void adAdOn2(eng::Object* item) { addToSlot(isAdOn2Added, item); }
    void adAdOn3(eng::Object* item) { addToSlot(isAdOn3Added, item); }

protected:
    const PlateKind& kind() const override;
    void clearAddOnFlags() override {
        isAdOn1Added = false;
        isAdOn2Added = false;
        isAdOn3Added = false;
        isEggAdded = false;
    }
};
