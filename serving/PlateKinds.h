#pragma once
// One row per dish plate kind: keys, tutorial steps, where the main item lies,
// the first squash, the drawing order of add-ons and the catalogue rule that
// names the dish.
#include "serving/Plate.h"

namespace PlateKinds {
extern const PlateKind Patty;
extern const PlateKind Fish;
extern const PlateKind Egg;
extern const PlateKind PanCake;
extern const PlateKind Cake;
extern const PlateKind Shashlik;
extern const PlateKind ChiniesRice;
extern const PlateKind Dosa;
extern const PlateKind Jalaibi;
extern const PlateKind Poori;
extern const PlateKind Pratha;
extern const PlateKind Shawarma;
extern const PlateKind Mandi;
} // namespace PlateKinds
