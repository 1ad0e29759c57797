#pragma once
// The breakfast pancake plate: a pancake and a topping (the base's
// isAdOn4Added, set by the plate router) make "P1" or "P2". The auto-serve
// power-up does not switch it: it waits for a tap.
#include "serving/Plate.h"

class PanCakePlate : public eng::Behaviour<PanCakePlate, Plate> {
public:
    bool isAdOn1Added = false;
    bool isAdOn2Added = false;
    int32_t plateNo = -1;

    void onTap() override { tapToServe(); }
    void onServingAction() override { resetAfterServing(); }
    void upgradeItems() override { unlockFromStore(); }
    void placeItem(eng::Object* pancake) override { placeMainItem(pancake); }
    void stopDoubleTapRoutine() override { stopZeroingRoutine(); }
    void increaseDoubleTapCounter() override { countTowardThrowAway(); }
    void doFreePlates() override;
    void serveAutoITem() override { Plate::serveAutoITem(); }
    void start() override {}

    bool takesTopping() const { return isMainItemPlaced && !isAdOn4Added && !isInFlight(); }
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
