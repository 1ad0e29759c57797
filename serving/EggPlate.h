#pragma once
// The breakfast egg plate: a fried egg, bread (slot 1), butter (slot 2) and
// chicken (slot 3, the base's isAdOn3Added) make one of "E1" to "E3".
#include "serving/Plate.h"

class EggPlate : public eng::Behaviour<EggPlate, Plate> {
public:
    bool isAdOn1Added = false;
    bool isAdOn2Added = false;
    int32_t plateNo = -1;

    void onTap() override { tapToServe(); }
    void onServingAction() override { resetAfterServing(); }
    void upgradeItems() override { unlockFromStore(); }
    void placeItem(eng::Object* egg) override { placeMainItem(egg); }
    void stopDoubleTapRoutine() override { stopZeroingRoutine(); }
    void increaseDoubleTapCounter() override { countTowardThrowAway(); }
    void doFreePlates() override;
    void serveAutoITem() override { Plate::serveAutoITem(); }
    void start() override {}

    bool canAdOnAdded() const { return isMainItemPlaced && !isAdOn1Added && !isInFlight(); }
    bool canAdOn2Added() const { return isMainItemPlaced && !isAdOn2Added && !isInFlight(); }
    bool canAd_AdOnOf1() const { return isMainItemPlaced && !isAdOn3Added && !isInFlight(); }
    void adAdOn1(eng::Object* item);
    void adAdOn2(eng::Object* item);
    void adAdOn3(eng::Object* item);

protected:
    const PlateKind& kind() const override;
    void clearAddOnFlags() override {
        isAdOn1Added = false;
        isAdOn2Added = false;
        isAdOn3Added = false;
        isEggAdded = false;
    }
};
