#pragma once
// The dish plates of two cooked items, served through the plate router:
//   poori "B1_1".."B3_1": poori and bhaji, the poori sauce and the carried onion
//   pratha "B1_2".."B3_2": pratha and kebab, the mixer's sauce and the salad
//   shawarma "A1_3".."A3_3": bread and meat (the meat's picture stands for
//     both), the sauce and fries (from the sweets or a fries plate)
//   mandi "B1_3".."B3_3": rice and meat, the salad and the sauce
// The second item may come first except on a shawarma plate; add-ons wait for
// both items except the mandi salad and the shawarma fries sweet. Shawarma
// and mandi plates are served only once their meat is on.
#include "serving/Plate.h"

class PooriPlate : public eng::Behaviour<PooriPlate, DishPlate> {
public:
    bool isAdOn2Added = false;
    bool isBhajiPlaced = false;

    void placeBhaji(eng::Object* item);
    bool canAdOnAdded() const { return isBhajiPlaced && slotFree(isAdOn2Added); }
    bool canAd_AdOnOf2() const { return isBhajiPlaced && slotFree(isAdOn3Added); }
    void adAdOn2(eng::Object* item) { addToSlot(isAdOn2Added, item); }
    // The cut onion a carrier hands over.
    void adAdOn3(eng::Object* item);

protected:
    const PlateKind& kind() const override;
    void beforeRecompute() override;
    void clearAddOnFlags() override {
        isAdOn2Added = false;
        isAdOn3Added = false;
        isBhajiPlaced = false;
    }
};

class PrathaPlate : public eng::Behaviour<PrathaPlate, DishPlate> {
public:
    bool isAdOn2Added = false;
    bool isKababPlaced = false;

    void placeKabab(eng::Object* item);
    bool canAdOnAdded() const { return isKababPlaced && slotFree(isAdOn2Added); }
    bool canAd_AdOnOf3() const { return isKababPlaced && slotFree(isAdOn3Added); }
    void adAdOn2(eng::Object* item) { addToSlot(isAdOn2Added, item); }
    void adAdOn3(eng::Object* item) { addToSlot(isAdOn3Added, item); }

protected:
    const PlateKind& kind() const override;
    void clearAddOnFlags() override {
        isAdOn2Added = false;
        isAdOn3Added = false;
        isKababPlaced = false;
    }
};

class ShawarmaPlate : public eng::Behaviour<ShawarmaPlate, DishPlate> {
public:
    bool isAdOn1Added = false;
    bool isBreadPlaced = false;
    bool isMeatPlaced = false;

    void doFreePlates() override { resetThenFree(); }
    // Bread or meat, told apart by the item's tag.
    void placeItem(eng::Object* item) override;
    bool readyToServe() const override { return isMainItemPlaced && isMeatPlaced; }
    bool canAdOnAdded() const { return isBreadPlaced && slotFree(isAdOn1Added); }
    bool canAd_AdOnOf3() const { return isBreadPlaced && slotFree(isAdOn3Added); }
    void adAdOn1(eng::Object* item) { addToSlot(isAdOn1Added, item); }
    void adAdOn3(eng::Object* item) { addToSlot(isAdOn3Added, item); }

protected:
    const PlateKind& kind() const override;
    void clearAddOnFlags() override {
        isAdOn1Added = false;
        isAdOn3Added = false;
        isBreadPlaced = false;
        isMeatPlaced = false;
    }
};

class MandiPlate : public eng::Behaviour<MandiPlate, DishPlate> {
public:
    bool isAdOn2Added = false;        // the sauce
    bool isMeatPlaced = false;
    bool isMandiSaledPlaced = false;  // the salad

    // Rice or meat, told apart by the item's tag.
    void placeItem(eng::Object* item) override;
    bool readyToServe() const override { return isMainItemPlaced && isMeatPlaced; }
    bool canAd_AdOnOf3_ofMandi() const { return slotFree(isMandiSaledPlaced); }
    bool canAd_AdOnOf4_ofMandi() const { return isMeatPlaced && slotFree(isAdOn2Added); }
    // Both add-ons; the caller has set the add-on's own flag.
    void adAdOn3(eng::Object* item) { addToSlot(isAdOn3Added, item); }

protected:
    const PlateKind& kind() const override;
    void clearAddOnFlags() override {
        isAdOn2Added = false;
        isAdOn3Added = false;
        isMeatPlaced = false;
        isMandiSaledPlaced = false;
    }
};
