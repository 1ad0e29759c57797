// The controller's hand-overs between the makers, machines and jugs and the
// holder and glass managers.
#include "kitchen/GameManager.h"
#include "platform/Log.h"
#include "serving/GlassManagers.h"
#include "serving/HolderManagers.h"
#include "serving/Pourer.h"
#include "stations/JugFiller.h"
#include "stations/TapMaker.h"

void GameManager::sendCakeOnPositions(eng::Object* cake) {
    // The string handed on in the fallback is this method's own name, as in the three methods
    // below, so a rename has to change both.
    if (dessertHolderManager) dessertHolderManager->placeCakesOnTable(cake);
    else IndianDishesHolderManager::noTaker("sendCakeOnPositions", cake);
}

void GameManager::sendPieOnPositions(eng::Object* pie) {
    if (dessertHolderManager) dessertHolderManager->sendPieOnPositions(pie);
    else IndianDishesHolderManager::noTaker("sendPieOnPositions", pie);
}

void GameManager::sendSodaGlassOnPositions(eng::Object* glass) {
    if (glassHolderManager) glassHolderManager->placeSodaGlassOnTable(glass);
    else IndianDishesHolderManager::noTaker("sendSodaGlassOnPositions", glass);
}

void GameManager::sendSodaWafleOnPositions(eng::Object* glass) {
    // The same call name as in sendSodaGlassOnPositions, but it goes to the waffle manager; a
    // scene with only a glass manager ends in the fallback here.
    if (wafleHolderManager) wafleHolderManager->placeSodaGlassOnTable(glass);
    else IndianDishesHolderManager::noTaker("sendSodaWafleOnPositions", glass);
}

void GameManager::breakfastFillGlass(eng::Object* glass) {
    // Without the machine the request ends here and the glass is left untouched; the other fill
    // and jug methods treat an absent machine the same way.
    if (juicerBreakfast) juicerBreakfast->breakFastCoffeeJugFillGlass(glass);
}

void GameManager::breakfastCoffeeFillGlass(eng::Object* glass) {
    if (coffeeBreakfast) coffeeBreakfast->jugCoffeeFillGlass(glass);
}

void GameManager::jugFillGlass(eng::Object* glass) {
    if (juicer) juicer->jugFillGlass(glass);
}

void GameManager::makerFillCup(eng::Object* cup) {
    if (teamaker) teamaker->FillTeaCup(cup);
}

void GameManager::fillSodaGlass() {
    if (juicer_Soda_Mangaer) juicer_Soda_Mangaer->startPouingOfJuicer();
}

void GameManager::upgradeJuicer() {
    if (juicer) juicer->upgradeItem();
}

// Reports of the pourers: each runs its row's next cycle step.
void GameManager::glassFilled() {
    // One glass manager takes four different reports, each through its own method, so a pourer
    // must report through the method that matches its row.
    if (glassHolderManager) glassHolderManager->glassFilled();
}
void GameManager::teacupFilled() {
    if (glassHolderManager) glassHolderManager->CupFilled();
}
void GameManager::glassBreakfastsFilled() {
    if (glassHolderManager) glassHolderManager->glassBreakfastFilled();
}
void GameManager::glassBreakfastsCoffeeFilled() {
    if (glassHolderManager) glassHolderManager->glassBreakfastCoffeeFilled();
}

void GameManager::placeJugOnOriginalPlace() {
    if (juicer) juicer->placeJugOnOriginalPlace();
}
void GameManager::placeJugOnOriginalPlaceBreakfastMode() {
    if (juicerBreakfast) juicerBreakfast->placeJugOnOriginalPlace();
}
void GameManager::placeJugOnOriginalPlaceBreakfastCoffeeMode() {
    if (coffeeBreakfast) coffeeBreakfast->placeJugOnOriginalPlace();
}
void GameManager::placeCupOnOriginalPlace() {
    if (teamaker) teamaker->placemakerOnOriginalPlace();
}

void GameManager::wafleFillGlass(eng::Object* glass) {
    // The tag is read next, so a null glass has to leave here.
    if (!glass) return;
    WafleJuicer* machine = nullptr;
    // The glass's tag alone picks the machine: "wafle2" goes to waflejuicer2. Another tag, or a
    // machine the scene lacks, leaves the pointer null and nothing is poured.
    if (glass->tag == "wafle1") machine = waflejuicer1.get();
    else if (glass->tag == "wafle2") machine = waflejuicer2.get();
    else if (glass->tag == "wafle3") machine = waflejuicer3.get();
    if (machine) machine->jugFillGlass(glass);
}

void GameManager::coffeFillGlass(eng::Object* glass) {
    if (coffeejuicer) coffeejuicer->jugFillGlass(glass);
}

void GameManager::wafleFilled(eng::Object* waflesObj) {
    // Unlike the glass, cup and coffee reports, this one carries the object that was filled,
    // because three machines report through the one method.
    if (wafleHolderManager) wafleHolderManager->glassFilled(waflesObj);
}
void GameManager::coffeeFilled() {
    if (coffeeHolderManager) coffeeHolderManager->glassFilled();
}

// No glass is passed when a jug returns, so there is no tag to choose by; each of these three is
// tied to one machine instead.
void GameManager::placeWafleJugOnOriginalPlace1() { if (waflejuicer1) waflejuicer1->placeJugOnOriginalPlace(); }
void GameManager::placeWafleJugOnOriginalPlace2() { if (waflejuicer2) waflejuicer2->placeJugOnOriginalPlace(); }
void GameManager::placeWafleJugOnOriginalPlace3() { if (waflejuicer3) waflejuicer3->placeJugOnOriginalPlace(); }
