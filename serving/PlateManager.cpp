#include "serving/PlateManager.h"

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
    Plate* (*taker)(PlateManager&);
    PlateManager::Step step;
    void (*give)(Plate&, eng::Object&);
    const char* noTakerLog = nullptr;   // written before an add-on nobody takes is destroyed
};

template <class Part> bool carries(const eng::Object& o) { return o.has<Part>(); }

// A plate lacking its second cooked item takes it unless locked or on its
// way to a customer or the bin (a poori-only plate in flight must not free
// the bhaji's stove and lose the bhaji at its reset).
bool secondItemFree(const Plate& p, bool placed) { return !placed && !p.isLocked && !p.isInFlight(); }

template <class P, class Test>
P* firstPlate(const std::vector<eng::Ref<P>>& plates, Test test) {
    for (auto& r : plates)
        if (P* p = r.get(); p && test(*p)) return p;
    return nullptr;
}

// Cooked items: with no taker the item stays on its stove.
const std::vector<Route>& cookedRoutes() {
    static const std::vector<Route> rows = {
        {carries<Patty>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.pattyPlates, [](const PattyPlate& p) { return p.isFree(); }); },
         {"A2", 3, false},
         [](Plate& p, eng::Object& item) { p.placeItem(&item); }},
        {carries<Cakes>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.cakePlates, [](const CakePlate& p) { return p.isFree(); }); },
         {"CREAMWHITE", 0, false},
         [](Plate& p, eng::Object& item) { p.placeItem(&item); }},
        {carries<Egg>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.eggPlates, [](const EggPlate& p) { return p.isFree(); }); },
         {"EggBreadButton", 0, false},
         [](Plate& p, eng::Object& item) { p.placeItem(&item); }},
        {carries<PanCake>,
         [](PlateManager& pm) -> Plate* {
             return firstPlate(pm.panCakePlates, [](const PanCakePlate& p) {
                 eng::log::debug("Pancake plate placed ", p.isMainItemPlaced, " locked ", p.isLocked);
                 return p.isFree();
             });
         },
         {"PanCakePlate", 0, false},
         [](Plate& p, eng::Object& item) { p.placeItem(&item); }},
        {carries<Fish>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.fishPlates, [](const FishPlate& p) { return p.isFree(); }); },
         {"B2", 4, false},
         [](Plate& p, eng::Object& item) { p.placeItem(&item); }},
        {carries<Shashlik>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.shashlikPlates, [](const ShashlikPlate& p) { return p.isFree(); }); },
         {"A2_0", 23, false},
         [](Plate& p, eng::Object& item) { p.placeItem(&item); }},
        {carries<ChiniesRice>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.chiniesRicePlates, [](const ChiniesRicePlate& p) { return p.isFree(); }); },
         {"B2_0", 24, false},
         [](Plate& p, eng::Object& item) { p.placeItem(&item); }},
        {carries<Dosa>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.dosaPlates, [](const DosaPlate& p) { return p.isFree(); }); },
         {"A2_1", 46, false},
         [](Plate& p, eng::Object& item) { p.placeItem(&item); }},
        {carries<Poori>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.pooriPlates, [](const PooriPlate& p) { return p.isFree(); }); },
         {},
         [](Plate& p, eng::Object& item) { p.placeItem(&item); }},
        {carries<Bhaji>,
         [](PlateManager& pm) -> Plate* {
             return firstPlate(pm.pooriPlates, [](const PooriPlate& p) { return secondItemFree(p, p.isBhajiPlaced); });
         },
         {},
         [](Plate& p, eng::Object& item) { static_cast<PooriPlate&>(p).placeBhaji(&item); }},
        {carries<Jalaibi>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.sheeraPlates, [](const SheeraPlate& p) { return p.isFree(); }); },
         {},
         [](Plate& p, eng::Object& item) { static_cast<SheeraPlate&>(p).placeJalaibiOnPlate(&item); }},
        {carries<Pratha>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.prathaPlates, [](const PrathaPlate& p) { return p.isFree(); }); },
         {"B2_2", 87, false},
         [](Plate& p, eng::Object& item) { p.placeItem(&item); }},
        {carries<Kabab>,
         [](PlateManager& pm) -> Plate* {
             return firstPlate(pm.prathaPlates, [](const PrathaPlate& p) { return secondItemFree(p, p.isKababPlaced); });
         },
         {},
         [](Plate& p, eng::Object& item) {
             eng::log::debug(p.gameObject()->name, " coming inside");
             static_cast<PrathaPlate&>(p).placeKabab(&item);
         }},
        {carries<ShawarmaBread>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.shawarmaPlates, [](const ShawarmaPlate& p) { return p.isFree(); }); },
         {},
         [](Plate& p, eng::Object& item) { p.placeItem(&item); }},
        {carries<ShawarmaMeat>,
         [](PlateManager& pm) -> Plate* {
             return firstPlate(pm.shawarmaPlates,
                               [](const ShawarmaPlate& p) { return p.isBreadPlaced && secondItemFree(p, p.isMeatPlaced); });
         },
         {"A2_3", 123, true},
         [](Plate& p, eng::Object& item) { p.placeItem(&item); }},
        {carries<MandiRice>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.mandiPlates, [](const MandiPlate& p) { return p.isFree(); }); },
         {},
         [](Plate& p, eng::Object& item) { p.placeItem(&item); }},
        {carries<MandiMeat>,
         [](PlateManager& pm) -> Plate* {
             return firstPlate(pm.mandiPlates, [](const MandiPlate& p) { return secondItemFree(p, p.isMeatPlaced); });
         },
         {"B2_3", 124, true},
         [](Plate& p, eng::Object& item) { p.placeItem(&item); }},
    };
    return rows;
}

// The cake's two topping groups: a cream, then chocolate or a fruit.
Plate* cakeCream(PlateManager& pm) {
    return firstPlate(pm.cakePlates, [](const CakePlate& p) { return p.canAdOnAdded(); });
}
Plate* cakeTopping(PlateManager& pm) {
    return firstPlate(pm.cakePlates, [](const CakePlate& p) { return p.canAdOn2Added(); });
}
void cakeFirstSlot(Plate& p, eng::Object& item) { static_cast<CakePlate&>(p).adAdOn1(&item); }
void cakeSecondSlot(Plate& p, eng::Object& item) { static_cast<CakePlate&>(p).adAdOn2(&item); }

// Vegetables and toppings (adAdOn), sauces and sweets (adAdOn3): with no
// taker the add-on is destroyed. Their rows join with the add-on stations.
const std::vector<Route>& addOnRoutes() {
    static const std::vector<Route> rows = {
        {carries<ButterAdOn>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.eggPlates, [](const EggPlate& p) { return p.canAdOn2Added(); }); },
         {},
         [](Plate& p, eng::Object& item) { static_cast<EggPlate&>(p).adAdOn2(&item); }},
        {carries<BreadAdOn>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.eggPlates, [](const EggPlate& p) { return p.canAdOnAdded(); }); },
         {"EggCookedPlate", 0, false},
         [](Plate& p, eng::Object& item) { static_cast<EggPlate&>(p).adAdOn1(&item); }},
        {carries<ChocolateAdOn>, cakeTopping, {}, cakeSecondSlot},
        {carries<PurpleBerryAdOn>, cakeTopping, {}, cakeSecondSlot},
        {carries<StrawbrryAdOn>, cakeTopping, {}, cakeSecondSlot},
        {carries<CreamPurpleAdOn>, cakeCream, {}, cakeFirstSlot},
        {carries<CreamRedAdOn>, cakeCream, {}, cakeFirstSlot},
        {carries<CreamYellowAdOn>, cakeCream, {}, cakeFirstSlot},
        {carries<AdOn1>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.pattyPlates, [](const PattyPlate& p) { return p.canAdOnAdded(); }); },
         {"A3", 5, false},
         [](Plate& p, eng::Object& item) { static_cast<PattyPlate&>(p).adAdOn1(&item); }},
        {carries<AdOn2>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.fishPlates, [](const FishPlate& p) { return p.canAdOnAdded(); }); },
         {"B3", 7, false},
         [](Plate& p, eng::Object& item) { static_cast<FishPlate&>(p).adAdOn2(&item); },
         "AdOn2  Reqest"},
        {carries<AdOn1_1>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.shashlikPlates, [](const ShashlikPlate& p) { return p.canAdOnAdded(); }); },
         {"A3_0", 25, false},
         [](Plate& p, eng::Object& item) { static_cast<ShashlikPlate&>(p).adAdOn1(&item); }},
        {carries<AdOn4_1>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.chiniesRicePlates, [](const ChiniesRicePlate& p) { return p.canAd_AdOnOf2(); }); },
         {},
         [](Plate& p, eng::Object& item) { static_cast<ChiniesRicePlate&>(p).adAdOn3(&item); }},
        {carries<AdOn1_2>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.dosaPlates, [](const DosaPlate& p) { return p.canAdOnAdded(); }); },
         {"A3_1", 50, false},
         [](Plate& p, eng::Object& item) { static_cast<DosaPlate&>(p).adAdOn1(&item); }},
        {carries<AdOn4_2>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.onionPlates, [](const OnionPlate& p) { return p.isFree(); }); },
         {},
         [](Plate& p, eng::Object& item) { static_cast<OnionPlate&>(p).placeOnionOnPlate(&item); }},
        {carries<AdOn2_3>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.prathaPlates, [](const PrathaPlate& p) { return p.canAd_AdOnOf3(); }); },
         {},
         [](Plate& p, eng::Object& item) { static_cast<PrathaPlate&>(p).adAdOn3(&item); }},
        {carries<AdOn2_4>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.mandiPlates, [](const MandiPlate& p) { return p.canAd_AdOnOf3_ofMandi(); }); },
         {"B3_3", 127, true},
         [](Plate& p, eng::Object& item) {
             auto& plate = static_cast<MandiPlate&>(p);
             plate.isMandiSaledPlaced = true;
             plate.adAdOn3(&item);
         }},
        {carries<AdOn4_5>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.friesPlates, [](const FriesPlate& p) { return p.isFree(); }); },
         {},
         [](Plate& p, eng::Object& item) { static_cast<FriesPlate&>(p).placeFriesPlate(&item); }},
    };
    return rows;
}
const std::vector<Route>& sauceRoutes() {
    static const std::vector<Route> rows = {
        {carries<PanCakeAdOn>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.panCakePlates, [](const PanCakePlate& p) { return p.takesTopping(); }); },
         {},
         [](Plate& p, eng::Object& item) {
             auto& plate = static_cast<PanCakePlate&>(p);
             plate.isAdOn4Added = true;
             plate.commonThings(&item);
         }},
        {carries<ChickenAdOn>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.eggPlates, [](const EggPlate& p) { return p.canAd_AdOnOf1(); }); },
         {},
         [](Plate& p, eng::Object& item) { static_cast<EggPlate&>(p).adAdOn3(&item); }},
        {carries<AdOn4_4>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.mandiPlates, [](const MandiPlate& p) { return p.canAd_AdOnOf4_ofMandi(); }); },
         {},
         [](Plate& p, eng::Object& item) {
             auto& plate = static_cast<MandiPlate&>(p);
             plate.isAdOn2Added = true;
             plate.adAdOn3(&item);
         }},
        {carries<AdOn3>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.pattyPlates, [](const PattyPlate& p) { return p.canAd_AdOnOf1(); }); },
         {},
         [](Plate& p, eng::Object& item) { static_cast<PattyPlate&>(p).adAdOn3(&item); }},
        {carries<AdOn4>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.fishPlates, [](const FishPlate& p) { return p.canAd_AdOnOf2(); }); },
         {},
         [](Plate& p, eng::Object& item) { static_cast<FishPlate&>(p).adAdOn3(&item); }},
        {carries<AdOn3_1>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.shashlikPlates, [](const ShashlikPlate& p) { return p.canAd_AdOnOf1(); }); },
         {},
         [](Plate& p, eng::Object& item) { static_cast<ShashlikPlate&>(p).adAdOn3(&item); }},
        {carries<AdOn2_1>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.chiniesRicePlates, [](const ChiniesRicePlate& p) { return p.canAdOnAdded(); }); },
         {"B3_0", 27, false},
         [](Plate& p, eng::Object& item) { static_cast<ChiniesRicePlate&>(p).adAdOn2(&item); }},
        {carries<AdOn3_2>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.dosaPlates, [](const DosaPlate& p) { return p.canAd_AdOnOf1(); }); },
         {},
         [](Plate& p, eng::Object& item) { static_cast<DosaPlate&>(p).adAdOn3(&item); }},
        {carries<AdOn2_2>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.pooriPlates, [](const PooriPlate& p) { return p.canAdOnAdded(); }); },
         {},
         [](Plate& p, eng::Object& item) { static_cast<PooriPlate&>(p).adAdOn2(&item); }},
        {carries<AdOn4_3>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.prathaPlates, [](const PrathaPlate& p) { return p.canAdOnAdded(); }); },
         {"B3_2", 92, false},
         [](Plate& p, eng::Object& item) { static_cast<PrathaPlate&>(p).adAdOn2(&item); }},
        {carries<AdOn1_3>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.jalaibiPlates, [](const JalaibiPlate& p) { return p.canAdOnAdded(); }); },
         {"A3_2", 90, false},
         [](Plate& p, eng::Object& item) { static_cast<JalaibiPlate&>(p).adAdOn1(&item); }},
        {carries<AdOn3_3>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.jalaibiPlates, [](const JalaibiPlate& p) { return p.canAd_AdOnOf3(); }); },
         {},
         [](Plate& p, eng::Object& item) { static_cast<JalaibiPlate&>(p).adAdOn3(&item); }},
        {carries<AdOn1_4>,
         [](PlateManager& pm) -> Plate* {
             return firstPlate(pm.shawarmaPlates, [](const ShawarmaPlate& p) { return p.canAdOnAdded() && p.isMeatPlaced; });
         },
         {"A3_3", 125, false},
         [](Plate& p, eng::Object& item) { static_cast<ShawarmaPlate&>(p).adAdOn1(&item); }},
        {carries<AdOn3_4>,
         [](PlateManager& pm) -> Plate* { return firstPlate(pm.shawarmaPlates, [](const ShawarmaPlate& p) { return p.canAd_AdOnOf3(); }); },
         {},
         [](Plate& p, eng::Object& item) { static_cast<ShawarmaPlate&>(p).adAdOn3(&item); }},
    };
    return rows;
}

enum class Routed { NoRoute, Taken, NoTaker };

Routed route(PlateManager& pm, const std::vector<Route>& rows, eng::Object& item) {
    for (const Route& r : rows) {
        if (!r.carries(item)) continue;
        Plate* taker = r.taker(pm);
        if (!taker) {
            if (r.noTakerLog) eng::log::debug(r.noTakerLog);
            return Routed::NoTaker;
        }
        if (!r.step.afterPlacement) pm.sendStep(r.step);
        r.give(*taker, item);
        if (r.step.afterPlacement) pm.sendStep(r.step);
        return Routed::Taken;
    }
    return Routed::NoRoute;
}

template <class P>
void appendAll(std::vector<Plate*>& out, const std::vector<eng::Ref<P>>& plates) {
    for (auto& r : plates)
        if (P* p = r.get()) out.push_back(p);
}

} // namespace

void PlateManager::sendStep(const Step& step) const {
    if (!step.id || !Tutorial::instance) return;
    if (step.level > 0 && (!gameManager || gameManager->levelNumber != step.level)) return;
    Tutorial::instance->sendIDForTutorial(step.id);
}

void PlateManager::placeCookingItemInPlate(eng::Object* item) {
    if (!item || item->isDestroyed()) return;
    route(*this, cookedRoutes(), *item);
}

void PlateManager::adAdOn(eng::Object* adOn) {
    if (!adOn || adOn->isDestroyed()) return;
    if (route(*this, addOnRoutes(), *adOn) != Routed::Taken) eng::destroy(adOn);
}

void PlateManager::adAdOn3(eng::Object* adOn) {
    if (!adOn || adOn->isDestroyed()) return;
    if (route(*this, sauceRoutes(), *adOn) != Routed::Taken) eng::destroy(adOn);
}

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
    PooriPlate* plate = firstPlate(pooriPlates, [](const PooriPlate& p) { return p.canAd_AdOnOf2() && !p.isLocked; });
    if (!plate) return false;
    sendStep({"B3_1", 52, false});
    plate->adAdOn3(item);
    return true;
}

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
    sendStep({"A2_2", 86, false});
    plate->placeItem(item);
    return true;
}

void PlateManager::clickedOnPlate(Plate* plateClicked) {
    if (plateClicked && gameManager) gameManager->clickedOnItemForServing(plateClicked);
}

void PlateManager::itemIsInBin(int number) {
    if (gameManager) gameManager->setSideTargetStatus(number);
    eng::log::debug("Plate item is in bin");
    achievementManager::addToStatistic(&Player_Stat::items_trashed);
    checkForBunusLevelFail();
}

void PlateManager::checkForBunusLevelFail() {
    if (GameManager* gm = gameManager.get()) gm->countItemInBinOfBonusLevel();
}

// Cake and pancake plates keep waiting for a tap under auto-serve.
std::vector<Plate*> PlateManager::autoServePlates() const {
    std::vector<Plate*> out;
    appendAll(out, pattyPlates);
    appendAll(out, eggPlates);
    appendAll(out, fishPlates);
    appendAll(out, shashlikPlates);
    appendAll(out, chiniesRicePlates);
    appendAll(out, dosaPlates);
    appendAll(out, pooriPlates);
    appendAll(out, prathaPlates);
    appendAll(out, jalaibiPlates);
    appendAll(out, shawarmaPlates);
    appendAll(out, mandiPlates);
    return out;
}

std::vector<Plate*> PlateManager::serveReadyPlates() const {
    std::vector<Plate*> out;
    appendAll(out, pattyPlates);
    appendAll(out, eggPlates);
    appendAll(out, panCakePlates);
    appendAll(out, fishPlates);
    appendAll(out, shashlikPlates);
    appendAll(out, chiniesRicePlates);
    appendAll(out, dosaPlates);
    appendAll(out, pooriPlates);
    appendAll(out, prathaPlates);
    appendAll(out, jalaibiPlates);
    appendAll(out, shawarmaPlates);
    appendAll(out, mandiPlates);
    return out;
}

std::vector<Plate*> PlateManager::upgradablePlates() const {
    std::vector<Plate*> out;
    appendAll(out, pattyPlates);
    appendAll(out, eggPlates);
    appendAll(out, panCakePlates);
    appendAll(out, cakePlates);
    appendAll(out, fishPlates);
    appendAll(out, shashlikPlates);
    appendAll(out, chiniesRicePlates);
    appendAll(out, dosaPlates);
    appendAll(out, pooriPlates);
    appendAll(out, onionPlates);
    appendAll(out, friesPlates);
    appendAll(out, prathaPlates);
    appendAll(out, shawarmaPlates);
    appendAll(out, mandiPlates);
    appendAll(out, jalaibiPlates);
    appendAll(out, sheeraPlates);
    return out;
}

void PlateManager::autoServePowerUpisActive() {
    for (Plate* p : autoServePlates()) p->autoServePowerUpisActive();
}

void PlateManager::serveReadyItems() {
    // A pass (a customer starting to wait) does not postpone an offer already pending.
    for (Plate* p : serveReadyPlates())
        if (!p->isOfferPending()) p->serveAutoITem();
}

void PlateManager::upgradePlates() {
    for (Plate* p : upgradablePlates()) p->upgradeItems();
}

// The fish plates' long picture, for the upgraded sausage.
void PlateManager::changePLateImage() {
    for (auto& p : fishPlates)
        if (p) p->changeImageToLongPlate();
}
