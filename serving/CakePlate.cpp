#include "serving/CakePlate.h"

#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Settings.h"
#include "serving/PlateKinds.h"
#include "serving/PlateManager.h"

const PlateKind& CakePlate::kind() const { return PlateKinds::Cake; }

void CakePlate::onServingAction() {
    if (Tutorial::instance) Tutorial::instance->offTutorial();
    // A delayed call, not a routine: the plate is hidden for its reset.
    invoke(2.0, [this] { giveCoffee(); });
    resetAfterServing();
}

void CakePlate::SetCakeTutorial() {
    if (Tutorial::instance) Tutorial::instance->sendIDForTutorial("CAKE_A");
}

void CakePlate::giveCoffee() {
    if (eng::Settings::getInt("isCofeeDrinkTutorialPlayed", 0) != 0) return;
    // Only where coffee is made: elsewhere the hint would point at nothing and
    // spend the coffee lesson before the player reaches the coffee.
    GameManager* gm = plateManager ? plateManager->gameManager.get() : nullptr;
    if (!gm || !gm->coffeejuicer) return;
    if (Tutorial::instance) Tutorial::instance->sendIDForTutorial("D2");
}
