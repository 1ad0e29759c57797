// The controller's hand-overs between the makers, machines and jugs and the
// holder and glass managers.
#include "kitchen/GameManager.h"
#include "platform/Log.h"
#include "serving/HolderManagers.h"
#include "stations/JugFiller.h"
#include "stations/TapMaker.h"

void GameManager::sendCakeOnPositions(eng::Object* cake) {
    if (dessertHolderManager) dessertHolderManager->placeCakesOnTable(cake);
    else IndianDishesHolderManager::noTaker("sendCakeOnPositions", cake);
}

void GameManager::sendPieOnPositions(eng::Object* pie) {
    if (dessertHolderManager) dessertHolderManager->sendPieOnPositions(pie);
    else IndianDishesHolderManager::noTaker("sendPieOnPositions", pie);
}

// The glass managers take soda glasses once they stand in the kitchen.
void GameManager::sendSodaGlassOnPositions(eng::Object* glass) {
    IndianDishesHolderManager::noTaker("sendSodaGlassOnPositions", glass);
}

void GameManager::wafleFillGlass(eng::Object* glass) {
    if (!glass) return;
    WafleJuicer* machine = nullptr;
    if (glass->tag == "wafle1") machine = waflejuicer1.get();
    else if (glass->tag == "wafle2") machine = waflejuicer2.get();
    else if (glass->tag == "wafle3") machine = waflejuicer3.get();
    if (machine) machine->jugFillGlass(glass);
}

void GameManager::coffeFillGlass(eng::Object* glass) {
    if (coffeejuicer) coffeejuicer->jugFillGlass(glass);
}

// Reports of the jugs; the glass managers carry the cycle on once they stand in the kitchen.
void GameManager::wafleFilled(eng::Object* /*waflesObj*/) {}
void GameManager::coffeeFilled() {}

void GameManager::placeWafleJugOnOriginalPlace1() { if (waflejuicer1) waflejuicer1->placeJugOnOriginalPlace(); }
void GameManager::placeWafleJugOnOriginalPlace2() { if (waflejuicer2) waflejuicer2->placeJugOnOriginalPlace(); }
void GameManager::placeWafleJugOnOriginalPlace3() { if (waflejuicer3) waflejuicer3->placeJugOnOriginalPlace(); }
