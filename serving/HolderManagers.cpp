/*
 * Moves finished products onto holders and runs the operations that cover a whole group of
 * stations. A product handed to a place or send method goes through routeFirst() to the first
 * holder that accepts it; Holder::place() marks that holder busy at once, so the next product
 * finds the next one. What nobody takes is destroyed, a cake only after a short flight to the bin.
 * The group operations walk the same holder lists and skip empty references, so a kitchen may lack
 * stations. The soda manager works on machines instead: it opens them by tier and starts them.
 */
#include "serving/HolderManagers.h"

#include <algorithm>

#include "foundation/GameConstants.h"
#include "foundation/SoundManager.h"
#include "foundation/TappingItems.h"
#include "kitchen/GameManager.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "stations/DrinkMachine.h"
#include "stations/MakerParts.h"
#include "stations/TapMaker.h"

// Static, so that the dessert, fries and soda managers below share it. The name is logged before
// the product is destroyed.
void IndianDishesHolderManager::noTaker(const char* from, eng::Object* product) {
    if (!product) return;
    eng::log::info(from, ": no holder takes ", product->name, "; destroyed");
    eng::destroy(product);
}

namespace {

// The Indian-dish holders are offered by `isFree` alone: a holder locked in
// the scene also starts taken, and only its unlock frees it.
template <class H>
void routeOrDestroy(const std::vector<eng::Ref<H>>& holders, eng::Object* product, const char* from) {
    // A null product counts as placed in routeFirst(), so it ends here without a log line.
    if (!routeFirst(holders, product, false)) IndianDishesHolderManager::noTaker(from, product);
}

// Calls one Holder operation on the holders in list order, which for a serve pass is also the
// order in which their products are offered.
template <class H>
void forEach(const std::vector<eng::Ref<H>>& holders, void (Holder::*op)()) {
    for (const auto& ref : holders)
        if (H* h = ref.get()) (h->*op)();
}

// Switches a template as a product made later should arrive.
template <class T>
void switchTemplate(const eng::Ref<T>& t) {
    if (T* p = t.get()) p->autoServePowerUpisActive();
}

} // namespace

// ---------------------------------------------------------------- Indian dishes

void IndianDishesHolderManager::placeNanOnPlace(eng::Object* product) {
    routeOrDestroy(nanHolder, product, "placeNanOnPlace");
}
void IndianDishesHolderManager::placeGolGappyOnPlace(eng::Object* product) {
    routeOrDestroy(golGappyHolders, product, "placeGolGappyOnPlace");
}
void IndianDishesHolderManager::placeHummusOnPlace(eng::Object* product) {
    eng::log::debug("placeHummusOnPlace");
    routeOrDestroy(hummusHolder, product, "placeHummusOnPlace");
}
void IndianDishesHolderManager::sendLassiGlassOnPositions(eng::Object* product) {
    routeOrDestroy(glassHolder_Lassi, product, "sendLassiGlassOnPositions");
}
void IndianDishesHolderManager::sendSugerCaneGlassOnPositions(eng::Object* product) {
    routeOrDestroy(holder_SugerCanes, product, "sendSugerCaneGlassOnPositions");
}
void IndianDishesHolderManager::sendCoffeePositions(eng::Object* product) {
    routeOrDestroy(holder_Coffee, product, "sendCoffeePositions");
}

// The return path for products whose row has the IndianDishes route: HolderItem::handOver() passes
// its game object, and the serving script is looked up again here. By then the script already
// carries its ID and price. An object without such a script is ignored.
void IndianDishesHolderManager::clickedOnItemForServing(eng::Object* item) {
    if (!item || !gameManager) return;
    if (auto* s = item->getComponent<OrderServingScript>()) gameManager->clickedOnItemForServing(s);
}

// Some stations take a plain flag and others have their own method for the switch. Stations this
// kitchen lacks are skipped.
void IndianDishesHolderManager::activeInstantCooking() {
    if (golGappyMaker) golGappyMaker->isInstantCook = true;
    if (chatti_Lassi) chatti_Lassi->activeInstantCooking();
    if (tandoor) tandoor->activeInstantCooking();
    if (hummus) hummus->isInstantCook = true;
    if (sugerCaneMachine) sugerCaneMachine->activeInstantCooking();
    if (sugerCoffeeMachine) sugerCoffeeMachine->activeInstantCooking();
}

// Auto-serve has to reach two groups: the templates, so that later products arrive switched, and
// the products already standing on holders. Switching one group alone would leave the other
// waiting for taps.
void IndianDishesHolderManager::autoServePowerUpisActive() {
    switchTemplate(glass_Lassi);
    switchTemplate(golGappy_Script);
    switchTemplate(sugerCan_JuiceGlass);
    switchTemplate(nan);
    forEach(nanHolder, &Holder::autoServePowerUpisActive);
    forEach(holder_Coffee, &Holder::autoServePowerUpisActive);
    forEach(holder_SugerCanes, &Holder::autoServePowerUpisActive);
    forEach(golGappyHolders, &Holder::autoServePowerUpisActive);
    forEach(glassHolder_Lassi, &Holder::autoServePowerUpisActive);
    forEach(hummusHolder, &Holder::autoServePowerUpisActive);
    // Cups and bowls made later are served on arrival and can still be tapped.
    if (coffeeCup) coffeeCup->isAutoServeOn = true;
    if (hummusInts) hummusInts->isAutoServeOn = true;
}

// The order of these calls sets which kind is offered first when several are ready: lassi leads
// and coffee comes last. Holders with nothing on them, or with a product not under auto-serve, do
// nothing.
void IndianDishesHolderManager::serveReadyItems() {
    forEach(glassHolder_Lassi, &Holder::serveItemAuto);
    forEach(golGappyHolders, &Holder::serveItemAuto);
    forEach(holder_SugerCanes, &Holder::serveItemAuto);
    forEach(nanHolder, &Holder::serveItemAuto);
    forEach(hummusHolder, &Holder::serveItemAuto);
    forEach(holder_Coffee, &Holder::serveItemAuto);
}

void IndianDishesHolderManager::upgradeItems() {
    if (golGappyMaker) golGappyMaker->upgradeItem();
    if (chatti_Lassi) chatti_Lassi->upgradeItem();
    if (tandoor) tandoor->upgradeItem();
    forEach(golGappyHolders, &Holder::upgradeItem);
    forEach(glassHolder_Lassi, &Holder::upgradeItem);
    forEach(holder_SugerCanes, &Holder::upgradeItem);
    forEach(nanHolder, &Holder::upgradeItem);
    forEach(holder_Coffee, &Holder::upgradeItem);
}

// ---------------------------------------------------------------- desserts

void DessertHolderManager::placeCakesOnTable(eng::Object* product) {
    // Returns both for a null product and for a cake that found a place. Here a holder must be
    // unlocked as well as free.
    if (!product || routeFirst(cakeHolders, product, true)) return;
    // No open holder: the cake goes to the bin.
    if (SoundManager::_instance) SoundManager::_instance->itemThrowSound(1);
    eng::log::debug("Hello");
    if (auto* img = product->getComponent<eng::Image>()) img->color = eng::Color::white();
    // Without a bin the target is the cake's own spot, so it stays there for the 0.3 seconds and
    // is then destroyed.
    const eng::Vec3 bin = trash ? trash->position() : product->position();
    // The callback keeps a reference rather than the raw pointer, because the cake may be gone
    // before the flight ends.
    eng::Ref<eng::Object> what = product;
    eng::tween::moveTo(product, bin, 0.3).onComplete([what] {
        if (what) eng::destroy(what.get());
    });
}

void DessertHolderManager::sendPieOnPositions(eng::Object* product) {
    if (!routeFirst(pieHolders, product, true)) IndianDishesHolderManager::noTaker("sendPieOnPositions", product);
}

void DessertHolderManager::autoServePowerUpisActive() {
    switchTemplate(cake);
    switchTemplate(pie);
    forEach(cakeHolders, &Holder::autoServePowerUpisActive);
    forEach(pieHolders, &Holder::autoServePowerUpisActive);
}

void DessertHolderManager::serveReadyItems() {
    forEach(cakeHolders, &Holder::serveItemAuto);
    forEach(pieHolders, &Holder::serveItemAuto);
}

// Covers the pie holders too, although the name speaks of cakes.
void DessertHolderManager::upgradeCakeHolder() {
    forEach(cakeHolders, &Holder::upgradeItem);
    forEach(pieHolders, &Holder::upgradeItem);
}

void DessertHolderManager::doFreeSpaces() { forEach(cakeHolders, &Holder::doFreeSpaces); }

// ---------------------------------------------------------------- fries

void FriesHolderManager::placeFriessOnTable(eng::Object* product) {
    if (!routeFirst(friesHolders, product, true)) IndianDishesHolderManager::noTaker("placeFriessOnTable", product);
}

void FriesHolderManager::upgradeFriesHolder() { forEach(friesHolders, &Holder::upgradeItem); }

// ---------------------------------------------------------------- soda machines

void Jicer_Soda_Manager::startPouingOfJuicer() {
    for (auto& m : juicerSoda)
        if (m) m->startJuicer();
}

// The soda holders are not known here, so the glass is passed on to the game manager. Without one
// the glass is destroyed, so that it does not stay behind with no holder.
void Jicer_Soda_Manager::sendSodaGlassOnPositions(eng::Object* juiceGlass) {
    if (GameManager* gm = gameManager.get()) gm->sendSodaGlassOnPositions(juiceGlass);
    else IndianDishesHolderManager::noTaker("sendSodaGlassOnPositions", juiceGlass);
}

// This is only a warning; upgradeItem() limits itself to the machines that exist.
void Jicer_Soda_Manager::checkMachines() const {
    if (juicerSoda.size() < 3)
        eng::log::warn("Jicer_Soda_Manager ", gameObject()->name, ": ", juicerSoda.size(),
                       " soda machines; the top tier opens three");
}

// The higher soda key is tested first and is enough by itself. Key 2 opens machines 0 to 2 with
// picture 2, key 1 opens machines 0 and 1 with picture 1, and no key opens machine 0 with picture
// 0. Nothing is locked again here, so calling it twice does no more than set the same state and
// start the machines again.
void Jicer_Soda_Manager::upgradeItem() {
    for (auto& m : juicerSoda)
        if (m) m->upgradeItem();
    // Opens the machines of the first `count` places this kitchen has.
    auto open = [this](size_t count) {
        // The bound is the smaller of the two counts: open(3) in a kitchen with two machines stops
        // after index 1.
        for (size_t i = 0; i < std::min(count, juicerSoda.size()); ++i)
            if (Juicer_Soda* m = juicerSoda[i].get()) m->isLocked = false;
    };
    int picture = 0;
    const std::string& key = GameConstants::unlockSodaGlasses;
    if (eng::Settings::getInt(GameConstants::key(key, 2), 0) == 1) {
        open(3);
        picture = 2;
    } else {
        if (eng::Settings::getInt(GameConstants::key(key, 1), 0) == 1) {
            if (juicerSoda.size() > 1 && juicerSoda[1]) juicerSoda[1]->isLocked = false;
            picture = 1;
        }
        open(1);
    }
    const std::string who = "Jicer_Soda_Manager " + gameObject()->name;
    if (head) makerParts::showPicture(head.get(), headImage, picture, who);
    makerParts::showPicture(gameObject()->getComponent<eng::Image>(), upgradeImage, picture, who);
    // Comes last, so that machines opened just above are unlocked and have their new pictures when
    // they are started. The call goes to the locked ones as well.
    startPouingOfJuicer();
}
