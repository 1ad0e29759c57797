#pragma once
// What the breakfast plates (egg, pancake) share beyond the plate spine: two
// slots of their own, the plate number, and a reset that first clears what
// was served.
#include <cstdint>

#include "serving/Plate.h"

template <class D>
class BreakfastPlate : public eng::Behaviour<D, DishPlate> {
public:
    bool isAdOn1Added = false;
    bool isAdOn2Added = false;
    int32_t plateNo = -1;

    void doFreePlates() override { this->resetThenFree(); }
};
