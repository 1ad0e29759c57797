#include "serving/EggPlate.h"

#include "serving/PlateKinds.h"

const PlateKind& EggPlate::kind() const { return PlateKinds::Egg; }

void EggPlate::doFreePlates() {
    onServingAction();
    Plate::doFreePlates();
}

void EggPlate::adAdOn1(eng::Object* item) {
    isAdOn1Added = true;
    putAddOn(item);
}

void EggPlate::adAdOn2(eng::Object* item) {
    isAdOn2Added = true;
    putAddOn(item);
}

void EggPlate::adAdOn3(eng::Object* item) {
    isAdOn3Added = true;
    putAddOn(item);
}
