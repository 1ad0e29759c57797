#pragma once
// Side plates that hold one part of a dish until the player taps it over: a
// cut onion for a poori plate, a fries portion for a shawarma plate, a cooked
// jalebi for a jalebi plate. They are never served and have no add-on slots,
// order ID or throw-away; a portion stays until a dish plate takes it.
#include "serving/Plate.h"

struct CarrierKind {
    const char* unlockKey = "";      // + decimal unlockedNumber
    const char* tutorialFlag = "";   // a tap hides the tutorial once this reads 1
    bool tapNeedsClickable = true;
};

class CarrierPlate : public eng::Behaviour<CarrierPlate, Plate> {
public:
    void onTap() override;
    void upgradeItems() override;

protected:
    virtual const CarrierKind& carrier() const;
    virtual eng::Ref<eng::Object>* held() { return nullptr; }
    // The picture an onion or fries plate shows once it is bought.
    virtual const eng::Sprite* unlockedLook() const { return nullptr; }
    // Offers the held item to the dish plates; true when one took it.
    virtual bool passOn(eng::Object* /*item*/) { return false; }

    // A portion from a cutting station arrives.
    void receivePortion(eng::Object* item, const char* tutorialStep);
    // Lays the item on the carrier.
    void layDown(eng::Object* item);
};

class OnionPlate : public eng::Behaviour<OnionPlate, CarrierPlate> {
public:
    eng::Ref<eng::Object> onionInPlate;
    eng::Sprite unlockImage;

    void placeOnionOnPlate(eng::Object* item) { receivePortion(item, "B2_1"); }

protected:
    const CarrierKind& carrier() const override;
    eng::Ref<eng::Object>* held() override { return &onionInPlate; }
    const eng::Sprite* unlockedLook() const override { return &unlockImage; }
    bool passOn(eng::Object* item) override;
};

class FriesPlate : public eng::Behaviour<FriesPlate, CarrierPlate> {
public:
    eng::Ref<eng::Object> onionInPlate;   // the fries portion it holds
    eng::Sprite unlockImage;

    void placeFriesPlate(eng::Object* item) { receivePortion(item, nullptr); }

protected:
    const CarrierKind& carrier() const override;
    eng::Ref<eng::Object>* held() override { return &onionInPlate; }
    const eng::Sprite* unlockedLook() const override { return &unlockImage; }
    bool passOn(eng::Object* item) override;
};

class SheeraPlate : public eng::Behaviour<SheeraPlate, CarrierPlate> {
public:
    eng::Ref<eng::Object> jalaibiInPlate;

    // A cooked jalebi from its stove, shown in its sheera bowl.
    void placeJalaibiOnPlate(eng::Object* item);

protected:
    const CarrierKind& carrier() const override;
    eng::Ref<eng::Object>* held() override { return &jalaibiInPlate; }
    bool passOn(eng::Object* item) override;
};
