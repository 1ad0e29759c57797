/*
 * Ties each dish plate class to its PlateKinds entry; slots and flags are handled in the class
 * itself.
 */
#include "serving/DishPlates.h"

#include "serving/PlateKinds.h"

const PlateKind& ShashlikPlate::kind() const { return PlateKinds::Shashlik; }
const PlateKind& ChiniesRicePlate::kind() const { return PlateKinds::ChiniesRice; }
const PlateKind& DosaPlate::kind() const { return PlateKinds::Dosa; }
const PlateKind& JalaibiPlate::kind() const { return PlateKinds::Jalaibi; }
