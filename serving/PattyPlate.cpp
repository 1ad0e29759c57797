/*
 * Supplies the burger row and shows or hides both bun halves together.
 */
#include "serving/PattyPlate.h"

#include "serving/PlateKinds.h"

const PlateKind& PattyPlate::kind() const { return PlateKinds::Patty; }

void PattyPlate::showExtras(bool on) {
    if (topBun) topBun->setActive(on);
    if (baseBun) baseBun->setActive(on);
}
