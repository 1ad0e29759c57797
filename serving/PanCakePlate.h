#pragma once
// The breakfast pancake plate: a pancake and a topping (the base's
// isAdOn4Added, set by the plate router) make "P1" or "P2". The auto-serve
// power-up does not switch it: it waits for a tap.
#include "serving/Plate.h"
// (the plate spine first: it brings in the plate manager, which names this kind)
#include "serving/BreakfastPlate.h"

class PanCakePlate : public BreakfastPlate<PanCakePlate> {
public:
    bool takesTopping() const { return slotFree(isAdOn4Added); }
    void commonThings(eng::Object* item) { putAddOn(item); }

protected:
    const PlateKind& kind() const override;
    void clearAddOnFlags() override {
        isAdOn1Added = false;
        isAdOn2Added = false;
        isAdOn3Added = false;
        isAdOn4Added = false;
        isEggAdded = false;
        isPanCakeAdded = false;
    }
};
