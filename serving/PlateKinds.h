#pragma once
// One row per dish plate kind: keys, tutorial steps, where the main item lies,
// the first squash and the catalogue rule that names the dish.
#include "serving/Plate.h"

namespace PlateKinds {
extern const PlateKind Patty;
} // namespace PlateKinds
