#include "serving/PattyPlate.h"

#include "serving/PlateKinds.h"

const PlateKind& PattyPlate::kind() const { return PlateKinds::Patty; }

void PattyPlate::onTap() { tapToServe(); }

void PattyPlate::showExtras(bool on) {
    if (topBun) topBun->setActive(on);
    if (baseBun) baseBun->setActive(on);
}

void PattyPlate::onServingAction() { resetAfterServing(); }

void PattyPlate::doFreePlates() {
    onServingAction();
    Plate::doFreePlates();
}

void PattyPlate::adAdOn1(eng::Object* item) {
    isAdOn1Added = true;
    commonThings(item);
}

void PattyPlate::adAdOn3(eng::Object* item) {
    isAdOn3Added = true;
    commonThings(item);
}
