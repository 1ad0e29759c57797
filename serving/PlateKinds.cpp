#include "serving/PlateKinds.h"

#include "serving/Sauce.h"
#include "serving/Vegitables.h"

namespace {

template <class Part> bool carries(const eng::Object& o) { return o.has<Part>(); }

} // namespace

namespace PlateKinds {

// The burger draws its ketchup on top.
const PlateKind Patty = {
    .unlockKey = "UNLOCK_PLATE_",
    .tutorialFlag = "isPattyPlateTutorialPlayed",
    .placementStep = "A1",
    .servesThroughGameManager = true,
    .mainItemIndex = 1,
    .mainItemScale = {1, 1, 1},
    .mainItemPictureOnChild = true,
    .firstSquash = {1.3f, 0.8f, 1},
    .comboId = &ProductsGame::steakComboId,
    .drawnOnTop = carries<AdOn3>,
};

// The hot dog: a long sausage drawn large, its lettuce below everything.
const PlateKind Fish = {
    .unlockKey = "UNLOCK_FISH_PLATE_",
    .tutorialFlag = "isFishPlateTutorialPlayed",
    .placementStep = "B1",
    .servesThroughGameManager = false,
    .mainItemIndex = 1,
    .mainItemScale = {1.5f, 1.5f, 1.1f},
    .mainItemPictureOnChild = true,
    .firstSquash = {1.3f, 1.3f, 1},
    .comboId = &ProductsGame::fishComboId,
    .drawnBelow = carries<AdOn2>,
};

// Breakfast: the chicken on top, a bounce on every egg.
const PlateKind Egg = {
    .unlockKey = "UNLOCK_EGG_PLATE_",
    .tutorialFlag = "isPattyPlateTutorialPlayed",
    .placementStep = "EggBreadButton",
    .servesThroughGameManager = false,
    .mainItemIndex = -1,
    .mainItemScale = {1, 1, 1},
    .mainItemPictureOnChild = true,
    .firstSquash = {1.3f, 0.8f, 1},
    .comboId = &ProductsGame::eggComboId,
    .drawnOnTop = carries<ChickenAdOn>,
    .tagsAtIndexOne = 1,
    .firstTagStep = "CAKE_0",
    .bounce = true,
    .servingTapStep = "P1",
    .servingTapDelay = 4.0,
};

const PlateKind PanCake = {
    .unlockKey = "UNLOCK_PANCAKE_PLATE_",
    .tutorialFlag = "isPattyPlateTutorialPlayed",
    .placementStep = "A1",
    .servesThroughGameManager = true,
    .mainItemIndex = -1,
    .mainItemScale = {1, 1, 1},
    .mainItemPictureOnChild = true,
    .firstSquash = {1.3f, 0.8f, 1},
    .comboId = &ProductsGame::panCakeComboId,
    .drawnOnTop = carries<ChickenAdOn>,
    .tagsAtIndexOne = 3,
    .firstTagStep = "CAKE_0",
    .bounce = true,
    .servingTapStep = "D3",
    .servingTapDelay = 3.5,
};

} // namespace PlateKinds
