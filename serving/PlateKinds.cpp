#include "serving/PlateKinds.h"

#include "serving/Sauce.h"
#include "serving/TimedAddOns.h"
#include "serving/Vegitables.h"
#include "stations/CookingItem.h"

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
    .addOnPass = {{{carries<AdOn3>, DrawMove::Last}}},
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
    .addOnPass = {{{carries<AdOn2>, DrawMove::First}}},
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
    .addOnPass = {{{carries<ChickenAdOn>, DrawMove::Last}}},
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
    .addOnPass = {{{carries<ChickenAdOn>, DrawMove::Last}}},
    .tagsAtIndexOne = 3,
    .firstTagStep = "CAKE_0",
    .bounce = true,
    .servingTapStep = "D3",
    .servingTapDelay = 3.5,
};

// The oven cake: the creams and fruits tagged "adon1".."adon3" lie right
// over the cake; "adon1" sends the cake hint a second later.
const PlateKind Cake = {
    .unlockKey = "UNLOCK_CAKE_PLATE_",
    .tutorialFlag = "isCakePlateTutorialPlayed",
    .placementStep = nullptr,
    .servesThroughGameManager = false,
    .mainItemIndex = -1,
    .firstSquash = {1.3f, 0.8f, 1},
    .comboId = &ProductsGame::CakeComboId,
    .addOnPass = {},
    .tagsAtIndexOne = 3,
    .firstTagStep = "CAKE_A",
    .firstTagDelay = 1.0,
    .bounce = true,
};

// Shashlik: the BBQ sauce is drawn under the skewer.
const PlateKind Shashlik = {
    .unlockKey = "UNLOCK_PLATE_SCENE_2_",
    .tutorialFlag = "isShashlikPlateTutorialPlayed",
    .placementStep = "A1_0",
    .servesThroughGameManager = false,
    .mainItemIndex = -1,
    .firstSquash = {1.3f, 1.3f, 1},
    .comboId = &ProductsGame::shashlikComboId,
    .addOnPass = {{{carries<AdOn3_1>, DrawMove::First}}},
};

// Fried rice: the rice stays at the bottom; a throw-away only counts toward
// the bonus level's limit.
const PlateKind ChiniesRice = {
    .unlockKey = "UNLOCK_PLATE_RICE_SCENE_2_",
    .tutorialFlag = "isRicePlateTutorialPlayed",
    .placementStep = "B1_0",
    .servesThroughGameManager = false,
    .mainItemIndex = -1,
    .firstSquash = {1.3f, 0.8f, 1},
    .comboId = &ProductsGame::chiniesRiceComboId,
    .addOnPass = {{{carries<::ChiniesRice>, DrawMove::First}}},
    .binCountsAtFlightStart = true,
};

// Dosa: the salad goes on top.
const PlateKind Dosa = {
    .unlockKey = "UNLOCK_PLATE_DOSA_",
    .tutorialFlag = "isDosaPlateTutorialPlayed",
    .placementStep = "A1_1",
    .servesThroughGameManager = false,
    .mainItemIndex = -1,
    .firstSquash = {1.3f, 1.3f, 1},
    .comboId = &ProductsGame::dosaComboId,
    .addOnPass = {{{carries<AdOn1_2>, DrawMove::Last}}},
};

// Jalebi: carried over from a sheera plate, which freed its stove; its own
// picture shows the plate sprite, at index 1, and the sweets follow in order.
const PlateKind Jalaibi = {
    .unlockKey = "UNLOCK_PLATE_JALAIBI_",
    .tutorialFlag = "isJalaibiTutorialPlayed",
    .placementStep = "A1_2",
    .servesThroughGameManager = false,
    .mainItemIndex = 1,
    .mainItemPictureOnChild = false,
    .mainItemFreesStove = false,
    .firstSquash = {1.3f, 0.8f, 1},
    .comboId = &ProductsGame::jalaibiComboId,
    .addOnPass = {},
};

// Poori: its own picture shows the plate sprite; every recompute draws the
// onion on top and the poori at the bottom.
const PlateKind Poori = {
    .unlockKey = "UNLOCK_PLATE_POORI_",
    .tutorialFlag = "isPooriPlateTutorialPlayed",
    .placementStep = "B1_1",
    .servesThroughGameManager = false,
    .mainItemIndex = -1,
    .mainItemPictureOnChild = false,
    .mainItemMovesChild = false,
    .firstSquash = {1.3f, 0.8f, 1},
    .comboId = &ProductsGame::pooriComboId,
    .addOnPass = {},
    .recomputePass = {{{carries<AdOn4_2>, DrawMove::Last}, {carries<::Poori>, DrawMove::First}}},
};

// Pratha: the salad on top, kebab and mixer sauce right over the pratha.
const PlateKind Pratha = {
    .unlockKey = "UNLOCK_PLATE_PRATHA_",
    .tutorialFlag = "isPrathaPlateTutorialPlayed",
    .placementStep = "B1_2",
    .servesThroughGameManager = false,
    .mainItemIndex = -1,
    .mainItemMovesChild = false,
    .firstSquash = {1.3f, 0.8f, 1},
    .comboId = &ProductsGame::prathaComboId,
    .addOnPass = {},
    .recomputePass = {{{carries<AdOn2_3>, DrawMove::Last},
                       {carries<Kabab>, DrawMove::IndexOne},
                       {carries<AdOn4_3>, DrawMove::IndexOne}}},
};

// Shawarma and mandi name their dish without the plate's own name; their
// items are placed by the kinds themselves.
const PlateKind Shawarma = {
    .unlockKey = "UNLOCK_PLATE_SHAWARMA_",
    .tutorialFlag = "isShawarmaBreadTutorialPlayed",
    .placementStep = "A1_3",
    .servesThroughGameManager = false,
    .ownNameWithMainItem = false,
    .firstSquash = {1.3f, 0.8f, 1},
    .comboId = &ProductsGame::shawarmaComboId,
    .addOnPass = {},
    .tagAtIndexTwo = "adon3_4",
};

const PlateKind Mandi = {
    .unlockKey = "UNLOCK_PLATE_MANDI_",
    .tutorialFlag = "isMandiPlateTutorialPlayed",
    .placementStep = "B1_3",
    .servesThroughGameManager = false,
    .ownNameWithMainItem = false,
    .firstSquash = {1.3f, 0.8f, 1},
    .comboId = &ProductsGame::mandiComboId2,
    .addOnPass = {},
};

} // namespace PlateKinds
