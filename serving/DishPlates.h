#pragma once
// The single-item dish plates of the other kitchens: one cooked main item and
// two add-on slots, served through the plate router. The first slot is the
// kind's own flag, the second the base's isAdOn3Added.
//   shashlik "A1_0".."A3_0": onion salad, BBQ sauce (drawn under the rest)
//   fried rice "B1_0".."B3_0": sauce, salad; the rice itself drawn first
//   dosa "A1_1".."A3_1": salad (drawn on top), sauce
//   jalebi "A1_2".."A3_2": kheer, gulab jamun; carried over from a sheera plate
#include "serving/Plate.h"

class ShashlikPlate : public eng::Behaviour<ShashlikPlate, DishPlate> {
public:
    bool isAdOn1Added = false;

    bool canAdOnAdded() const { return slotFree(isAdOn1Added); }
    bool canAd_AdOnOf1() const { return slotFree(isAdOn3Added); }
    void adAdOn1(eng::Object* item) { addToSlot(isAdOn1Added, item); }
    void adAdOn3(eng::Object* item) { addToSlot(isAdOn3Added, item); }

protected:
    const PlateKind& kind() const override;
    void clearAddOnFlags() override { isAdOn1Added = false; isAdOn3Added = false; }
};

class ChiniesRicePlate : public eng::Behaviour<ChiniesRicePlate, DishPlate> {
public:
    bool isAdOn2Added = false;

    bool canAdOnAdded() const { return slotFree(isAdOn2Added); }
    bool canAd_AdOnOf2() const { return slotFree(isAdOn3Added); }
    void adAdOn2(eng::Object* item) { addToSlot(isAdOn2Added, item); }
    void adAdOn3(eng::Object* item) { addToSlot(isAdOn3Added, item); }

protected:
    const PlateKind& kind() const override;
    void clearAddOnFlags() override { isAdOn2Added = false; isAdOn3Added = false; }
};

class DosaPlate : public eng::Behaviour<DosaPlate, DishPlate> {
public:
    bool isAdOn1Added = false;

    bool canAdOnAdded() const { return slotFree(isAdOn1Added); }
    bool canAd_AdOnOf1() const { return slotFree(isAdOn3Added); }
    void adAdOn1(eng::Object* item) { addToSlot(isAdOn1Added, item); }
    void adAdOn3(eng::Object* item) { addToSlot(isAdOn3Added, item); }

protected:
    const PlateKind& kind() const override;
    void clearAddOnFlags() override { isAdOn1Added = false; isAdOn3Added = false; }
};

class JalaibiPlate : public eng::Behaviour<JalaibiPlate, DishPlate> {
public:
    bool isAdOn1Added = false;

    void doFreePlates() override { resetThenFree(); }

    bool canAdOnAdded() const { return slotFree(isAdOn1Added); }
    bool canAd_AdOnOf3() const { return slotFree(isAdOn3Added); }
    void adAdOn1(eng::Object* item) { addToSlot(isAdOn1Added, item); }
    void adAdOn3(eng::Object* item) { addToSlot(isAdOn3Added, item); }

protected:
    const PlateKind& kind() const override;
    void clearAddOnFlags() override { isAdOn1Added = false; isAdOn3Added = false; }
};
