#pragma once
// The cake plate: an oven cake lands with a bounce, then one cream (first
// slot: purple, red or yellow) and one of chocolate, purple berry or
// strawberry (second slot) make "C1" to "C12". Every reset hides the
// tutorial and, 2 s later, leads the player on to the coffee. The auto-serve
// power-up does not switch it: it waits for a tap.
#include "serving/Plate.h"

class CakePlate : public eng::Behaviour<CakePlate, DishPlate> {
public:
    bool isAdOn1Added = false;
    bool isAdOn2Added = false;

    void onServingAction() override;
    void doFreePlates() override { resetThenFree(); }

    bool canAdOnAdded() const { return slotFree(isAdOn1Added); }
    bool canAdOn2Added() const { return slotFree(isAdOn2Added); }
    void adAdOn1(eng::Object* item) { addToSlot(isAdOn1Added, item); }
    void adAdOn2(eng::Object* item) { addToSlot(isAdOn2Added, item); }

    void SetCakeTutorial();
    // The coffee hint, while the coffee glass is still to be learnt.
    void giveCoffee();

protected:
    const PlateKind& kind() const override;
    void clearAddOnFlags() override {
        isAdOn1Added = false;
        isAdOn2Added = false;
        isAdOn3Added = false;
    }
};
