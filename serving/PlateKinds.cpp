#include "serving/PlateKinds.h"

namespace PlateKinds {

//                       unlock key       tap flag                      step  via GM  index scale      picture on child  first squash         catalogue rule
// The burger draws its ketchup on top; that test joins the row with the sauce stations.
const PlateKind Patty = {"UNLOCK_PLATE_", "isPattyPlateTutorialPlayed", "A1", true,   1,    {1, 1, 1}, true,             {1.3f, 0.8f, 1},     &ProductsGame::steakComboId};

} // namespace PlateKinds
