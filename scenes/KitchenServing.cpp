// The serving side of the kitchen scenes: the plate manager, the burger
// plates and the bun store of the first kitchen.
#include "foundation/ItemNames.h"
#include "kitchen/GameManager.h"
#include "scenes/KitchenCounter.h"
#include "scenes/KitchenScene.h"
#include "serving/Bun.h"
#include "serving/PattyPlate.h"
#include "serving/PlateManager.h"

using namespace kit;

namespace {

using eng::Vec3;

// One burger plate. The bun halves sit outside the item container, so a
// reset never destroys them.
PattyPlate* pattyPlate(eng::Object* counter, PlateManager* manager, eng::Object* trash, int number, Vec3 at) {
    auto* plate = dishPlate<PattyPlate>(counter, manager, trash, "PattyPlate", ItemNames::PattyPlate, number, at,
                                        [at](PattyPlate* p, eng::Object* o) {
                                            p->baseBun = pictureAt("BaseBun", o, "bun_bottom", at + Vec3{0, 18, 0},
                                                                   {130, 50}, false, false);
                                        });
    plate->topBun = pictureAt("TopBun", plate->gameObject(), "bun_top", at + Vec3{0, -34, 0}, {130, 50}, false, false);
    lockOf(plate, at);
    return plate;
}

void buildFirstKitchen(eng::Object* layout, GameManager* gm, PlateManager* plates) {
    eng::Object* counter = eng::newObject("ServingCounter", layout);
    eng::Object* trash = binOf(layout);
    for (int i = 0; i < 3; ++i)
        plates->pattyPlates.push_back(pattyPlate(counter, plates, trash, i, {820.0f + 230.0f * i, 850, 0}));

    BunManager* buns = bunManagerOf(gm, counter);
    bunStore<PattyBun>(counter, buns, "Buns", "PattyBunStore", {1560, 960, 0}, ItemNames::PattyBun);
}

} // namespace

void buildServing(KitchenBuild& kitchen) {
    GameManager* gm = kitchen.gameManager;
    if (!gm) return;
    PlateManager* plates = plateManagerOf(gm);
    if (eng::Object* l = kitchen.layoutOf(DishSet::Base)) buildFirstKitchen(l, gm, plates);
}
