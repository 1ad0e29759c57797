#include "serving/DishPlates.h"

#include "serving/PlateKinds.h"

const PlateKind& ShashlikPlate::kind() const { return PlateKinds::Shashlik; }
const PlateKind& ChiniesRicePlate::kind() const { return PlateKinds::ChiniesRice; }
const PlateKind& DosaPlate::kind() const { return PlateKinds::Dosa; }
const PlateKind& JalaibiPlate::kind() const { return PlateKinds::Jalaibi; }

void ShashlikPlate::adAdOn1(eng::Object* item) {
    isAdOn1Added = true;
    putAddOn(item);
}
void ShashlikPlate::adAdOn3(eng::Object* item) {
    isAdOn3Added = true;
    putAddOn(item);
}

void ChiniesRicePlate::adAdOn2(eng::Object* item) {
    isAdOn2Added = true;
    putAddOn(item);
}
void ChiniesRicePlate::adAdOn3(eng::Object* item) {
    isAdOn3Added = true;
    putAddOn(item);
}

void DosaPlate::adAdOn1(eng::Object* item) {
    isAdOn1Added = true;
    putAddOn(item);
}
void DosaPlate::adAdOn3(eng::Object* item) {
    isAdOn3Added = true;
    putAddOn(item);
}

void JalaibiPlate::adAdOn1(eng::Object* item) {
    isAdOn1Added = true;
    putAddOn(item);
}
void JalaibiPlate::adAdOn3(eng::Object* item) {
    isAdOn3Added = true;
    putAddOn(item);
}

void JalaibiPlate::doFreePlates() {
    onServingAction();
    Plate::doFreePlates();
}
