#include "serving/HolderManagers.h"

#include "kitchen/GameManager.h"
#include "platform/Log.h"
#include "stations/DrinkMachine.h"
#include "stations/TapMaker.h"

void IndianDishesHolderManager::noTaker(const char* from, eng::Object* product) {
    if (!product) return;
    eng::log::info(from, ": no holder takes ", product->name, "; destroyed");
    eng::destroy(product);
}

// Until the holders stand in the kitchen, every product finds them full.
void IndianDishesHolderManager::placeNanOnPlace(eng::Object* nan) { noTaker("placeNanOnPlace", nan); }
void IndianDishesHolderManager::placeGolGappyOnPlace(eng::Object* golGappy) { noTaker("placeGolGappyOnPlace", golGappy); }
void IndianDishesHolderManager::placeHummusOnPlace(eng::Object* hummusBowl) {
    eng::log::debug("placeHummusOnPlace");
    noTaker("placeHummusOnPlace", hummusBowl);
}
void IndianDishesHolderManager::sendSugerCaneGlassOnPositions(eng::Object* juiceGlass) {
    noTaker("sendSugerCaneGlassOnPositions", juiceGlass);
}
void IndianDishesHolderManager::sendCoffeePositions(eng::Object* coffee) { noTaker("sendCoffeePositions", coffee); }
void IndianDishesHolderManager::sendLassiGlassOnPositions(eng::Object* lassi) { noTaker("sendLassiGlassOnPositions", lassi); }

void IndianDishesHolderManager::activeInstantCooking() {
    if (golGappyMaker) golGappyMaker->isInstantCook = true;
    if (chatti_Lassi) chatti_Lassi->activeInstantCooking();
    if (tandoor) tandoor->activeInstantCooking();
    if (hummus) hummus->isInstantCook = true;
    if (sugerCaneMachine) sugerCaneMachine->activeInstantCooking();
    if (sugerCoffeeMachine) sugerCoffeeMachine->activeInstantCooking();
}

void IndianDishesHolderManager::upgradeItems() {
    if (golGappyMaker) golGappyMaker->upgradeItem();
    if (chatti_Lassi) chatti_Lassi->upgradeItem();
    if (tandoor) tandoor->upgradeItem();
}

void DessertHolderManager::placeCakesOnTable(eng::Object* cake) { IndianDishesHolderManager::noTaker("placeCakesOnTable", cake); }
void DessertHolderManager::sendPieOnPositions(eng::Object* pie) { IndianDishesHolderManager::noTaker("sendPieOnPositions", pie); }

void Jicer_Soda_Manager::startPouingOfJuicer() {
    for (auto& m : juicerSoda)
        if (m) m->startJuicer();
}

void Jicer_Soda_Manager::sendSodaGlassOnPositions(eng::Object* juiceGlass) {
    if (GameManager* gm = gameManager.get()) gm->sendSodaGlassOnPositions(juiceGlass);
    else IndianDishesHolderManager::noTaker("sendSodaGlassOnPositions", juiceGlass);
}

void Jicer_Soda_Manager::upgradeItem() {
    for (auto& m : juicerSoda)
        if (m) m->upgradeItem();
    startPouingOfJuicer();
}
