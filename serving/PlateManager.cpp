/*
 * Passes cooked items, add-ons, buns and carrier items to the first plate that can take them, and
 * runs the passes that serve or upgrade plates in bulk. The three main entry points each walk
 * their own static table of rows: the row whose part the item carries picks the plate array, the
 * guard, the tutorial step and the plate operation. Guards read the plates' own flags, so array
 * order and plate state alone decide who gets an item. An untaken cooked item is left alone, an
 * untaken add-on or bun is destroyed, and an untaken carrier item stays with the caller, who gets
 * false.
 */
#include "serving/PlateManager.h"

#include <functional>
#include <type_traits>
#include <utility>

#include "foundation/achievementManager.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Ui.h"
#include "serving/Bun.h"
#include "serving/CarrierPlates.h"
#include "serving/PattyPlate.h"
#include "serving/Sauce.h"
#include "serving/Sweets.h"
#include "serving/TimedAddOns.h"
#include "serving/Vegitables.h"
#include "stations/CookingItem.h"

namespace {

// One route: the part an item carries, the first plate that takes it, the
// tutorial step it sends and what the plate does with it. The first row whose
// part the item carries decides; later rows are not looked at.
struct Route {
    bool (*carries)(const eng::Object&);
    // Returns null when no plate in the row's array passes the guard; the search does not go on to
    // another array.
    Plate* (*taker)(PlateManager&);
    PlateManager::Step step;
    // Must be given the plate that this row's own taker returned, because the plate is cast back
    // to its kind without a check.
    void (*give)(Plate&, eng::Object&);
    const char* noTakerLog = nullptr;   // written before an add-on nobody takes is destroyed
};

template <class Part> bool carries(const eng::Object& o) { return o.has<Part>(); }

// A plate lacking its second cooked item takes it unless locked or on its
// way to a customer or the bin (a poori-only plate in flight must not free
// the bhaji's stove and lose the bhaji at its reset).
bool secondItemFree(const Plate& p, bool placed) { return !placed && !p.isLocked && !p.isInFlight(); }

// Array order is the priority: with plates 0 and 2 free, plate 0 gets the item. Empty references
// are skipped, so the test can rely on a live plate, and an empty array gives null.
template <class P, class Test>
P* firstPlate(const std::vector<eng::Ref<P>>& plates, Test test) {
    for (auto& r : plates)
        if (P* p = r.get(); p && test(*p)) return p;
    return nullptr;
}

// The plate kind held by one of the manager's arrays.
template <auto Plates>
using PlateIn = std::remove_pointer_t<decltype((std::declval<PlateManager&>().*Plates).front().get())>;

template <auto Plates, auto Guard>
Plate* firstTaker(PlateManager& pm) {
    // std::invoke lets a guard be either a member such as Plate::isFree or a free function such as
    // takesBhaji, so both fit in the same table.
    return firstPlate(pm.*Plates, [](const PlateIn<Plates>& p) { return std::invoke(Guard, p); });
}

// Undoes the upcast made by firstTaker. The static_cast holds only because route() builds taker
// and give from the same Plates argument; pairing them from different arrays would call a method
// on the wrong kind.
template <auto Plates, auto Add>
void giveTo(Plate& p, eng::Object& item) {
    std::invoke(Add, static_cast<PlateIn<Plates>&>(p), &item);
}

// A row: an item carrying Part goes to the first plate of Plates whose Guard
// holds, which takes it with Add.
template <class Part, auto Plates, auto Guard, auto Add>
Route route(PlateManager::Step step = {}, const char* noTakerLog = nullptr) {
    // Each template combination yields plain function pointers, so a row holds no captured state
    // and can live in a static table for the whole run.
    Route r{};
    r.carries = &carries<Part>;
    r.taker = &firstTaker<Plates, Guard>;
    r.give = &giveTo<Plates, Add>;
    r.step = step;
    r.noTakerLog = noTakerLog;
    return r;
}

using PM = PlateManager;

// The takers and adds that are more than one plate operation.
bool pancakeFree(const PanCakePlate& p) {
    // Runs once for each pancake plate examined, so one pancake can log several lines before a
    // free plate ends the search.
    eng::log::debug("Pancake plate placed ", p.isMainItemPlaced, " locked ", p.isLocked);
    return p.isFree();
}
// Does not ask for the poori to be there, so bhaji may land on an empty plate. Kebab and mandi
// meat below follow the same rule.
bool takesBhaji(const PooriPlate& p) { return secondItemFree(p, p.isBhajiPlaced); }
bool takesKabab(const PrathaPlate& p) { return secondItemFree(p, p.isKababPlaced); }
// Unlike the other second items, the meat needs its bread first: a plate without bread refuses it
// even when otherwise empty.
bool takesShawarmaMeat(const ShawarmaPlate& p) { return p.isBreadPlaced && secondItemFree(p, p.isMeatPlaced); }
bool takesMandiMeat(const MandiPlate& p) { return secondItemFree(p, p.isMeatPlaced); }
// The meat test comes on top of the plate's own add-on rule, so a plate holding only bread refuses
// this sauce.
bool takesShawarmaSauce(const ShawarmaPlate& p) { return p.canAdOnAdded() && p.isMeatPlaced; }
void placeKabab(PrathaPlate& p, eng::Object* item) {
    eng::log::debug(p.gameObject()->name, " coming inside");
    p.placeKabab(item);
}
// Salad and sauce share adAdOn3 on a mandi plate, so each wrapper raises its own flag. The flag
// goes up before the call, so anything worked out during the addition already sees it.
void addMandiSalad(MandiPlate& p, eng::Object* item) {
    p.isMandiSaledPlaced = true;
    p.adAdOn3(item);
}
void addMandiSauce(MandiPlate& p, eng::Object* item) {
    p.isAdOn2Added = true;
    p.adAdOn3(item);
}
// The topping has no add method of its own in the table: the flag is raised here, then the shared
// step receives the item.
void addPancakeTopping(PanCakePlate& p, eng::Object* item) {
    p.isAdOn4Added = true;
    p.commonThings(item);
}

// Cooked items: with no taker the item stays on its stove.
const std::vector<Route>& cookedRoutes() {
    // Built on the first call and reused afterwards. The numbers in a step are the level it
    // belongs to, with 0 for any level: a patty sends "A2" on level 3 only, a cake sends
    // "CREAMWHITE" on every level. A jalebi goes to a sheera plate here; its way onto a jalebi
    // plate is placeJalaibiInPlate.
    static const std::vector<Route> rows = {
        route<Patty, &PM::pattyPlates, &Plate::isFree, &Plate::placeItem>({"A2", 3, false}),
        route<Cakes, &PM::cakePlates, &Plate::isFree, &Plate::placeItem>({"CREAMWHITE", 0, false}),
        route<Egg, &PM::eggPlates, &Plate::isFree, &Plate::placeItem>({"EggBreadButton", 0, false}),
        route<PanCake, &PM::panCakePlates, pancakeFree, &Plate::placeItem>({"PanCakePlate", 0, false}),
        route<Fish, &PM::fishPlates, &Plate::isFree, &Plate::placeItem>({"B2", 4, false}),
        route<Shashlik, &PM::shashlikPlates, &Plate::isFree, &Plate::placeItem>({"A2_0", 23, false}),
        route<ChiniesRice, &PM::chiniesRicePlates, &Plate::isFree, &Plate::placeItem>({"B2_0", 24, false}),
        route<Dosa, &PM::dosaPlates, &Plate::isFree, &Plate::placeItem>({"A2_1", 46, false}),
        route<Poori, &PM::pooriPlates, &Plate::isFree, &Plate::placeItem>(),
        route<Bhaji, &PM::pooriPlates, takesBhaji, &PooriPlate::placeBhaji>(),
        route<Jalaibi, &PM::sheeraPlates, &Plate::isFree, &SheeraPlate::placeJalaibiOnPlate>(),
        route<Pratha, &PM::prathaPlates, &Plate::isFree, &Plate::placeItem>({"B2_2", 87, false}),
        route<Kabab, &PM::prathaPlates, takesKabab, placeKabab>(),
        route<ShawarmaBread, &PM::shawarmaPlates, &Plate::isFree, &Plate::placeItem>(),
        route<ShawarmaMeat, &PM::shawarmaPlates, takesShawarmaMeat, &Plate::placeItem>({"A2_3", 123, true}),
        route<MandiRice, &PM::mandiPlates, &Plate::isFree, &Plate::placeItem>(),
        route<MandiMeat, &PM::mandiPlates, takesMandiMeat, &Plate::placeItem>({"B2_3", 124, true}),
    };
    return rows;
}

// Vegetables and toppings (adAdOn), sauces and sweets (adAdOn3): with no
// taker the add-on is destroyed. Their rows join with the add-on stations.
const std::vector<Route>& addOnRoutes() {
    // Onion and fries go to their carrier plates in this table, and reach a poori or shawarma
    // plate through clickedOnOnion and clickedOnFries. Chocolate and the two fruits share one
    // guard and one add, as do the three creams, so a new topping must join the group whose slot
    // it fills.
    static const std::vector<Route> rows = {
        route<ButterAdOn, &PM::eggPlates, &EggPlate::canAdOn2Added, &EggPlate::adAdOn2>(),
        route<BreadAdOn, &PM::eggPlates, &EggPlate::canAdOnAdded, &EggPlate::adAdOn1>({"EggCookedPlate", 0, false}),
        // The cake's two topping groups: chocolate or a fruit, and a cream.
        route<ChocolateAdOn, &PM::cakePlates, &CakePlate::canAdOn2Added, &CakePlate::adAdOn2>(),
        route<PurpleBerryAdOn, &PM::cakePlates, &CakePlate::canAdOn2Added, &CakePlate::adAdOn2>(),
        route<StrawbrryAdOn, &PM::cakePlates, &CakePlate::canAdOn2Added, &CakePlate::adAdOn2>(),
        route<CreamPurpleAdOn, &PM::cakePlates, &CakePlate::canAdOnAdded, &CakePlate::adAdOn1>(),
        route<CreamRedAdOn, &PM::cakePlates, &CakePlate::canAdOnAdded, &CakePlate::adAdOn1>(),
        route<CreamYellowAdOn, &PM::cakePlates, &CakePlate::canAdOnAdded, &CakePlate::adAdOn1>(),
        route<AdOn1, &PM::pattyPlates, &PattyPlate::canAdOnAdded, &PattyPlate::adAdOn1>({"A3", 5, false}),
        route<AdOn2, &PM::fishPlates, &FishPlate::canAdOnAdded, &FishPlate::adAdOn2>({"B3", 7, false}, "AdOn2  Reqest"),
        route<AdOn1_1, &PM::shashlikPlates, &ShashlikPlate::canAdOnAdded, &ShashlikPlate::adAdOn1>({"A3_0", 25, false}),
        route<AdOn4_1, &PM::chiniesRicePlates, &ChiniesRicePlate::canAd_AdOnOf2, &ChiniesRicePlate::adAdOn3>(),
        route<AdOn1_2, &PM::dosaPlates, &DosaPlate::canAdOnAdded, &DosaPlate::adAdOn1>({"A3_1", 50, false}),
        route<AdOn4_2, &PM::onionPlates, &Plate::isFree, &OnionPlate::placeOnionOnPlate>(),
        route<AdOn2_3, &PM::prathaPlates, &PrathaPlate::canAd_AdOnOf3, &PrathaPlate::adAdOn3>(),
        route<AdOn2_4, &PM::mandiPlates, &MandiPlate::canAd_AdOnOf3_ofMandi, addMandiSalad>({"B3_3", 127, true}),
        route<AdOn4_5, &PM::friesPlates, &Plate::isFree, &FriesPlate::placeFriesPlate>(),
    };
    return rows;
}
const std::vector<Route>& sauceRoutes() {
    // Shares no part with the add-on table. An item that carries only AdOn3 must therefore come in
    // through adAdOn3; passed to adAdOn it matches no row and is destroyed.
    static const std::vector<Route> rows = {
        route<PanCakeAdOn, &PM::panCakePlates, &PanCakePlate::takesTopping, addPancakeTopping>(),
        route<ChickenAdOn, &PM::eggPlates, &EggPlate::canAd_AdOnOf1, &EggPlate::adAdOn3>(),
        route<AdOn4_4, &PM::mandiPlates, &MandiPlate::canAd_AdOnOf4_ofMandi, addMandiSauce>(),
        route<AdOn3, &PM::pattyPlates, &PattyPlate::canAd_AdOnOf1, &PattyPlate::adAdOn3>(),
        route<AdOn4, &PM::fishPlates, &FishPlate::canAd_AdOnOf2, &FishPlate::adAdOn3>(),
        route<AdOn3_1, &PM::shashlikPlates, &ShashlikPlate::canAd_AdOnOf1, &ShashlikPlate::adAdOn3>(),
        route<AdOn2_1, &PM::chiniesRicePlates, &ChiniesRicePlate::canAdOnAdded, &ChiniesRicePlate::adAdOn2>({"B3_0", 27, false}),
        route<AdOn3_2, &PM::dosaPlates, &DosaPlate::canAd_AdOnOf1, &DosaPlate::adAdOn3>(),
        route<AdOn2_2, &PM::pooriPlates, &PooriPlate::canAdOnAdded, &PooriPlate::adAdOn2>(),
        route<AdOn4_3, &PM::prathaPlates, &PrathaPlate::canAdOnAdded, &PrathaPlate::adAdOn2>({"B3_2", 92, false}),
        route<AdOn1_3, &PM::jalaibiPlates, &JalaibiPlate::canAdOnAdded, &JalaibiPlate::adAdOn1>({"A3_2", 90, false}),
        route<AdOn3_3, &PM::jalaibiPlates, &JalaibiPlate::canAd_AdOnOf3, &JalaibiPlate::adAdOn3>(),
        route<AdOn1_4, &PM::shawarmaPlates, takesShawarmaSauce, &ShawarmaPlate::adAdOn1>({"A3_3", 125, false}),
        route<AdOn3_4, &PM::shawarmaPlates, &ShawarmaPlate::canAd_AdOnOf3, &ShawarmaPlate::adAdOn3>(),
    };
    return rows;
}

// NoRoute means no row knows the item, NoTaker that its row found no willing plate. The add-on
// callers treat both alike and compare with Taken only.
enum class Routed { NoRoute, Taken, NoTaker };

// Example: a patty on level 3 matches the first cooked row; if plate 0 is occupied and plate 1
// free, "A2" is sent and plate 1 gets placeItem. If all patty plates are busy the result is
// NoTaker at once, even if the item also carried a part from a later row.
Routed route(PlateManager& pm, const std::vector<Route>& rows, eng::Object& item) {
    for (const Route& r : rows) {
        if (!r.carries(item)) continue;
        Plate* taker = r.taker(pm);
        if (!taker) {
            if (r.noTakerLog) eng::log::debug(r.noTakerLog);
            return Routed::NoTaker;
        }
        // Sent only once a taker is known, so a refused item does not advance the tutorial. A step
        // marked afterPlacement waits until the plate has handled the item; the step is read from
        // the row, not from the item, so it stays valid whatever the plate did with it.
        if (!r.step.afterPlacement) pm.sendStep(r.step);
        r.give(*taker, item);
        if (r.step.afterPlacement) pm.sendStep(r.step);
        return Routed::Taken;
    }
    return Routed::NoRoute;
}

// Drops empty references, so the loops over the resulting lists can call each plate without a null
// test.
template <class P>
void appendAll(std::vector<Plate*>& out, const std::vector<eng::Ref<P>>& plates) {
    for (auto& r : plates)
        if (P* p = r.get()) out.push_back(p);
}

// The live plates of these arrays, in this order.
template <auto... Arrays>
std::vector<Plate*> platesOf(const PlateManager& pm) {
    // The fold over the comma operator runs left to right, so plates come out in the order the
    // arrays are named. The raw pointers are a snapshot for immediate use and do not keep a plate
    // alive.
    std::vector<Plate*> out;
    (appendAll(out, pm.*Arrays), ...);
    return out;
}

} // namespace

// A step with no id, or a scene with no tutorial, sends nothing. A positive level must equal the
// current one: {"A2", 3} is silent on level 4. Without a game manager the level is unknown, so
// level-bound steps are dropped while level 0 steps still go out.
void PlateManager::sendStep(const Step& step) const {
    if (!step.id || !Tutorial::instance) return;
    if (step.level > 0 && (!gameManager || gameManager->levelNumber != step.level)) return;
    Tutorial::instance->sendIDForTutorial(step.id);
}

// The routing result is ignored and the caller is not told, so whether the item was placed shows
// only in the state of the item and the plates.
void PlateManager::placeCookingItemInPlate(eng::Object* item) {
    if (!item || item->isDestroyed()) return;
    route(*this, cookedRoutes(), *item);
}

// The caller gives the add-on up: it ends on a plate or is destroyed, so it must not be used as a
// loose object after the call.
void PlateManager::adAdOn(eng::Object* adOn) {
    if (!adOn || adOn->isDestroyed()) return;
    if (route(*this, addOnRoutes(), *adOn) != Routed::Taken) eng::destroy(adOn);
}

void PlateManager::adAdOn3(eng::Object* adOn) {
    if (!adOn || adOn->isDestroyed()) return;
    if (route(*this, sauceRoutes(), *adOn) != Routed::Taken) eng::destroy(adOn);
}

// Bypasses the route tables: the plate's takesBun alone decides, and no tutorial step is sent from
// here.
void PlateManager::placePattyBun(eng::Object* buns) {
    if (!buns || buns->isDestroyed()) return;
    if (auto* plate = firstPlate(pattyPlates, [](const PattyPlate& p) { return p.takesBun(); }))
        plate->placeBun(buns);
    else
        eng::destroy(buns);
}

void PlateManager::placeSausageBun(eng::Object* buns) {
    if (!buns || buns->isDestroyed()) return;
    if (auto* plate = firstPlate(fishPlates, [](const FishPlate& p) { return p.takesBun(); }))
        plate->placeBun(buns);
    else
        eng::destroy(buns);
}

// The carriers' hand-offs: a plate on its way anywhere takes nothing.
bool PlateManager::clickedOnOnion(eng::Object* item) {
    eng::log::debug("Carrier item offered");
    if (!item || item->isDestroyed()) return false;
    // canAd_AdOnOf2 does not stand alone here: the lock is tested beside it, so a locked plate is
    // passed over and the next one tried.
    PooriPlate* plate = firstPlate(pooriPlates, [](const PooriPlate& p) { return p.canAd_AdOnOf2() && !p.isLocked; });
    if (!plate) return false;
    sendStep({"B3_1", 52, false});
    plate->adAdOn3(item);
    return true;
}

// On false the item is untouched and the carrier still has it, unlike adAdOn, which destroys what
// nobody takes. The meat must already be on the shawarma plate, bread alone is not enough.
bool PlateManager::clickedOnFries(eng::Object* item) {
    eng::log::debug("Carrier item offered");
    if (!item || item->isDestroyed()) return false;
    ShawarmaPlate* plate = firstPlate(shawarmaPlates, [](const ShawarmaPlate& p) {
        return p.canAd_AdOnOf3() && !p.isLocked && p.isMeatPlaced;
    });
    if (!plate) return false;
    plate->adAdOn3(item);
    return true;
}

bool PlateManager::placeJalaibiInPlate(eng::Object* item) {
    if (!item || item->isDestroyed()) return false;
    JalaibiPlate* plate = firstPlate(jalaibiPlates, [](const JalaibiPlate& p) { return p.isFree(); });
    if (!plate) return false;
    // Sent after a free plate is found and before the item moves, so a refused hand-off leaves the
    // tutorial where it was.
    sendStep({"A2_2", 86, false});
    plate->placeItem(item);
    return true;
}

// The serving path for kinds whose servesThroughGameManager is false. Without a plate or a game
// manager the click is dropped.
void PlateManager::clickedOnPlate(Plate* plateClicked) {
    if (plateClicked && gameManager) gameManager->clickedOnItemForServing(plateClicked);
}

// The trashed-items statistic is raised even without a game manager; the side target and the bonus
// count need one.
void PlateManager::itemIsInBin(int number) {
    if (gameManager) gameManager->setSideTargetStatus(number);
    eng::log::debug("Plate item is in bin");
    achievementManager::addToStatistic(&Player_Stat::items_trashed);
    checkForBunusLevelFail();
}

// Kept apart from itemIsInBin so that a throw-away can count toward the bonus level's limit
// without touching the side target or the statistic.
void PlateManager::checkForBunusLevelFail() {
    if (GameManager* gm = gameManager.get()) gm->countItemInBinOfBonusLevel();
}

// Cake and pancake plates keep waiting for a tap under auto-serve.
std::vector<Plate*> PlateManager::autoServePlates() const {
    return platesOf<&PM::pattyPlates, &PM::eggPlates, &PM::fishPlates, &PM::shashlikPlates, &PM::chiniesRicePlates,
                    &PM::dosaPlates, &PM::pooriPlates, &PM::prathaPlates, &PM::jalaibiPlates, &PM::shawarmaPlates,
                    &PM::mandiPlates>(*this);
}

// Differs from the auto-serve list by the pancake plates alone. Cake plates and the onion, fries
// and sheera carriers are in neither list, so a new kind must be added to each pass it should
// join.
std::vector<Plate*> PlateManager::serveReadyPlates() const {
    return platesOf<&PM::pattyPlates, &PM::eggPlates, &PM::panCakePlates, &PM::fishPlates, &PM::shashlikPlates,
                    &PM::chiniesRicePlates, &PM::dosaPlates, &PM::pooriPlates, &PM::prathaPlates, &PM::jalaibiPlates,
                    &PM::shawarmaPlates, &PM::mandiPlates>(*this);
}

// The widest list: it adds the cake plates and the three carriers, since these can be unlocked or
// upgraded though no serve pass offers them.
std::vector<Plate*> PlateManager::upgradablePlates() const {
    return platesOf<&PM::pattyPlates, &PM::eggPlates, &PM::panCakePlates, &PM::cakePlates, &PM::fishPlates,
                    &PM::shashlikPlates, &PM::chiniesRicePlates, &PM::dosaPlates, &PM::pooriPlates, &PM::onionPlates,
                    &PM::friesPlates, &PM::prathaPlates, &PM::shawarmaPlates, &PM::mandiPlates, &PM::jalaibiPlates,
                    &PM::sheeraPlates>(*this);
}

void PlateManager::autoServePowerUpisActive() {
    for (Plate* p : autoServePlates()) p->autoServePowerUpisActive();
}

// Does not filter out empty or locked plates; that decision is left to each plate's serveAutoITem.
void PlateManager::serveReadyItems() {
    // A pass (a customer starting to wait) does not postpone an offer already pending.
    for (Plate* p : serveReadyPlates())
        if (!p->isOfferPending()) p->serveAutoITem();
}

// upgradeItems does nothing in the Plate base, so a kind without its own version passes through
// unchanged.
void PlateManager::upgradePlates() {
    for (Plate* p : upgradablePlates()) p->upgradeItems();
}

// The fish plates' long picture, for the upgraded sausage.
void PlateManager::changePLateImage() {
    for (auto& p : fishPlates)
        if (p) p->changeImageToLongPlate();
}
