/*
 * Hands Plate's shared code the pancake row that drives it.
 */
#include "serving/PanCakePlate.h"

#include "serving/PlateKinds.h"

const PlateKind& PanCakePlate::kind() const { return PlateKinds::PanCake; }
