/*
 * Gives the egg plate its kind, PlateKinds::Egg, through the kind() override.
 */
#include "serving/EggPlate.h"

#include "serving/PlateKinds.h"

const PlateKind& EggPlate::kind() const { return PlateKinds::Egg; }
