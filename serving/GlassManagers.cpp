/*
 * Connects rows of glasses, cups and waffles to the machines that fill them and to the code that
 * serves them. A single glass asks for a pour through requestPour, while refill runs the step for
 * its whole row; both pick the machine by the glass's row. The serve and power-up calls sweep the
 * rows and then the soda holders, which the juice, coffee and waffle managers handle through
 * shared code. The machines are reached through gameManager, and a missing manager or machine
 * makes the call do nothing.
 */
#include "serving/GlassManagers.h"

#include "kitchen/CustomerManager.h"
#include "kitchen/GameManager.h"
#include "platform/Log.h"
#include "serving/HolderManagers.h"
#include "serving/Pourer.h"
#include "stations/JugFiller.h"

using eng::Object;

namespace {

// Accepts a null object and returns null for it, so callers need a single test.
template <class G>
G* glassOf(Object* o) {
    return o ? o->getComponent<G>() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- shared: the soda side

void GlassManager::placeSodaGlassOnTable(Object* glass) {
    // A glass that no soda holder takes goes to the noTaker handler along with the name of this
    // step.
    if (!routeFirst(sodaGlassHolders, glass, true)) IndianDishesHolderManager::noTaker("placeSodaGlassOnTable", glass);
}

void GlassManager::clickedOnItemForServing(OrderServingScript* glass) {
    if (glass && gameManager && gameManager->customerManager) gameManager->customerManager->clickedOnItem(glass);
}

// The power-up has to reach both the soda glasses and the holders they stand in.
void GlassManager::switchSodas() {
    switchRow(glass_Sodas);
    for (const auto& ref : sodaGlassHolders)
        if (GlassHolder_Soda* h = ref.get()) h->autoServePowerUpisActive();
}

// A null line turns off the per-holder log message; the waffle manager uses that.
void GlassManager::serveSodaHolders(const char* perHolderLine) {
    for (const auto& ref : sodaGlassHolders) {
        if (GlassHolder_Soda* h = ref.get()) {
            if (perHolderLine) eng::log::debug(perHolderLine);
            h->serveReadyItems();
        }
    }
}

void GlassManager::upgradeSodaHolders() {
    for (const auto& ref : sodaGlassHolders)
        if (GlassHolder_Soda* h = ref.get()) h->upgradeItem();
}

// ---------------------------------------------------------------- juice, breakfast and tea rows

void GlassHolderManager::fillGlass(Object* glass) {
    if (GameManager* gm = gameManager.get(); gm && gm->juicer) gm->juicer->jugFillGlass(glass);
}
void GlassHolderManager::fillGlassBreakFast(Object* glass) {
    if (gameManager) gameManager->breakfastFillGlass(glass);
}
void GlassHolderManager::fillTeaCup(Object* cup) {
    if (GameManager* gm = gameManager.get(); gm && gm->teamaker) gm->teamaker->FillTeaCup(cup);
}
void GlassHolderManager::fillGlassCoffeeBreakFast(Object* glass) {
    if (gameManager) gameManager->breakfastCoffeeFillGlass(glass);
}

// cycleStep receives the row and two actions, one that pours into a given glass and one that puts
// the jug back. The lambdas look up the machine when they run, not when they are built, so a
// missing juicer is tolerated at that moment.
void GlassHolderManager::glassFilled() {
    cycleStep<Glass>(glasses, [this](Glass* g) { fillGlass(g->gameObject()); }, [this] {
        if (GameManager* gm = gameManager.get(); gm && gm->juicer) gm->juicer->placeJugOnOriginalPlace();
    });
}

void GlassHolderManager::CupFilled() {
    cycleStep<TeaCup>(Cups, [this](TeaCup* g) { fillTeaCup(g->gameObject()); }, [this] {
        if (GameManager* gm = gameManager.get(); gm && gm->teamaker) gm->teamaker->placemakerOnOriginalPlace();
    });
}

void GlassHolderManager::glassBreakfastFilled() {
    cycleStep<JuiceGlass>(juiceGlasses, [this](JuiceGlass* g) { fillGlassBreakFast(g->gameObject()); }, [this] {
        if (gameManager) gameManager->placeJugOnOriginalPlaceBreakfastMode();
    });
}

void GlassHolderManager::glassBreakfastCoffeeFilled() {
    cycleStep<CoffeeGlass>(coffeeGlassesBreakfast, [this](CoffeeGlass* g) { fillGlassCoffeeBreakFast(g->gameObject()); },
                           [this] {
                               if (gameManager) gameManager->placeJugOnOriginalPlaceBreakfastCoffeeMode();
                           });
}

// Pours into this one glass. A tea cup, for example, goes to fillTeaCup and on to the tea maker's
// FillTeaCup.
void GlassHolderManager::requestPour(PouredGlass* glass) {
    if (!glass) return;
    Object* o = glass->gameObject();
    switch (glass->row().glassRow) {
    case GlassRow::Juice: fillGlass(o); break;
    case GlassRow::BreakfastJuice: fillGlassBreakFast(o); break;
    case GlassRow::BreakfastCoffee: fillGlassCoffeeBreakFast(o); break;
    case GlassRow::Tea: fillTeaCup(o); break;
    // Glasses of other rows are ignored.
    default: break;
    }
}

// Uses the glass only to find its row, then steps that whole row: a tea cup leads to CupFilled,
// which works on all of Cups and not just on this cup.
void GlassHolderManager::refill(PouredGlass* glass) {
    if (!glass) return;
    switch (glass->row().glassRow) {
    case GlassRow::Juice: glassFilled(); break;
    case GlassRow::BreakfastJuice: glassBreakfastFilled(); break;
    case GlassRow::BreakfastCoffee: glassBreakfastCoffeeFilled(); break;
    case GlassRow::Tea: CupFilled(); break;
    default: break;
    }
}

void GlassHolderManager::autoServePowerUpisActive() {
    switchRow(glasses);
    switchRow(juiceGlasses);
    switchRow(coffeeGlassesBreakfast);
    switchRow(Cups);
    switchSodas();
}

void GlassHolderManager::serveReadyItems() {
    eng::log::debug("Helloooooooooooooooooooooo");
    serveAutoGlassOfJug();
    serveAutoGlassOfJugBreakfast();
    serveAutoGlassOfJugBreakfastCoffee();
    serveAutoTeaOfCup();
    serveSodaHolders("Hello in loop");
}

void GlassHolderManager::upgradeGlassHolders() {
    for (auto& g : glasses)
        if (g) g->upgradeItem();
    for (auto& g : juiceGlasses)
        if (g) g->upgradeItem();
    for (auto& g : coffeeGlassesBreakfast)
        if (g) g->upgradeItem();
}

// ---------------------------------------------------------------- coffee row

void CoffeHolderManager::fillGlass(Object* glass) {
    if (gameManager) gameManager->coffeFillGlass(glass);
}

void CoffeHolderManager::glassFilled() {
    cycleStep<Coffee>(coffees, [this](Coffee* g) { fillGlass(g->gameObject()); }, [this] {
        // Through the coffee jug itself, not the juice machine's forwarder.
        if (GameManager* gm = gameManager.get(); gm && gm->coffeejuicer) gm->coffeejuicer->placeJugOnOriginalPlace();
    });
}

// Goes through GameManager, whereas the shared GlassManager version calls the customer manager
// directly.
void CoffeHolderManager::clickedOnItemForServing(OrderServingScript* glass) {
    if (glass && gameManager) gameManager->clickedOnItemForServing(glass);
}

// This manager pours for one row only, so it needs no switch on the glass's row.
void CoffeHolderManager::requestPour(PouredGlass* glass) {
    if (glass) fillGlass(glass->gameObject());
}

// The glass is not looked at, so even a null one steps the coffee row.
void CoffeHolderManager::refill(PouredGlass* /*glass*/) { glassFilled(); }

void CoffeHolderManager::autoServePowerUpisActive() {
    switchRow(coffees);
    switchSodas();
}

void CoffeHolderManager::serveReadyItems() {
    serveAutoGlassOfJug();
    eng::log::debug("Hello");
    serveSodaHolders("Hello in loop");
}

void CoffeHolderManager::upgradeGlassHolders() {
    upgradeSodaHolders();
    for (auto& g : coffees)
        if (g) g->upgradeItem();
}

// ---------------------------------------------------------------- waffles

void WafleHolderManager::fillGlass(Object* glass) {
    if (gameManager) gameManager->wafleFillGlass(glass);
}

// Serves the whole row first, then deals with the one waffle passed in. The flags below are read
// after that pass, so they show the state it left behind. A null or non-waffle object still
// triggers the pass and then ends the call.
void WafleHolderManager::glassFilled(Object* waflesObj) {
    servePass(wafles);
    Wafle* w = glassOf<Wafle>(waflesObj);
    if (!w) return;
    // A switched waffle cooks again too (the switch clears `isClickable`).
    if ((w->isClickable || w->isAutoServeOn) && !w->isFilled && !w->isLocked) {
        fillGlass(waflesObj);
        return;
    }
    // Reached when the waffle is filled, locked or neither clickable nor switched: no pour
    // follows, so its jug goes back. There are three jugs, told apart by the object's tag; a
    // filled waffle tagged "wafle2" returns the second one, and an unknown tag moves none.
    GameManager* gm = gameManager.get();
    if (!gm) return;
    if (waflesObj->tag == "wafle1") gm->placeWafleJugOnOriginalPlace1();
    else if (waflesObj->tag == "wafle2") gm->placeWafleJugOnOriginalPlace2();
    else if (waflesObj->tag == "wafle3") gm->placeWafleJugOnOriginalPlace3();
}

void WafleHolderManager::clickedOnItemForServing(OrderServingScript* glass) {
    if (glass && gameManager) gameManager->clickedOnItemForServing(glass);
}

void WafleHolderManager::autoServePowerUpisActive() {
    switchRow(wafles);
    switchSodas();
}

// Unlike the juice and coffee managers, it passes no per-holder log line.
void WafleHolderManager::serveReadyItems() {
    servePass(wafles);
    eng::log::debug("Hello");
    serveSodaHolders(nullptr);
}

void WafleHolderManager::upgradeGlassHolders() {
    upgradeSodaHolders();
    // Null entries are skipped, so a gap in the list does not stop the rest from being upgraded.
    for (auto& g : wafles) {
        Wafle* w = g.get();
        if (!w) continue;
        w->upgradeItem();
        // The lock is tested after upgradeItem, so a waffle unlocked by that call gets its filling
        // in the same pass.
        if (!w->isLocked && w->gameObject()->childCount() > 0) {
            // The filling has to be the waffle's first child; reordering the children would put
            // the picture on another object.
            Object* filling = w->gameObject()->child(0);
            if (auto* img = filling->getComponent<eng::Image>()) img->sprite = w->WafleKAchaImage;
            // Locked waffles never get here, so their filling keeps the visibility it had.
            filling->setActive(true);
        }
    }
}
