/*
 * Sends a tapped item to a stove according to the item component it carries, and applies power-ups
 * and upgrades to whole groups of stoves. The work runs through a Kind: an item is turned into a
 * Kind, and a Kind into plain pointers to the stoves of one list, so the typed lists can be
 * handled through their shared Stove base. Placing takes over the object passed in, which ends up
 * on a stove or destroyed. The bulk operations differ only in the kinds they walk, the order, and
 * what they do to each stove.
 */
#include "stations/StoveManager.h"

#include <initializer_list>

#include "foundation/SoundManager.h"
#include "kitchen/GameManager.h"
#include "platform/Log.h"
#include "stations/CookingItem.h"

using Kind = StoveManager::Kind;

namespace {

// Empty references are dropped here, so the loops over stovesOf use each pointer without a null
// test.
template <class T>
void append(std::vector<Stove*>& out, const StoveManager::List<T>& list) {
    for (auto& s : list)
        if (s) out.push_back(s.get());
}

// Item classes in the order they are tested, with the list serving each.
struct Route { bool (*is)(const eng::Object&); Kind kind; };
template <class Item> bool carries(const eng::Object& o) { return o.has<Item>(); }
// The first match wins: an object carrying both Fish and Egg counts as fish. A new kind needs a
// row here, a case in stovesOf and an entry in each order list that should reach it.
constexpr Route kRoutes[] = {
    {carries<Fish>, Kind::fish},
    {carries<Patty>, Kind::patty},
    {carries<Egg>, Kind::egg},
    {carries<PanCake>, Kind::panCake},
    {carries<Cakes>, Kind::cake},
    {carries<ChiniesRice>, Kind::chiniesRice},
    {carries<Shashlik>, Kind::shashlik},
    {carries<Bhaji>, Kind::bhaji},
    {carries<Poori>, Kind::poori},
    {carries<Dosa>, Kind::dosa},
    {carries<Pratha>, Kind::pratha},
    {carries<Kabab>, Kind::kabab},
    {carries<MandiRice>, Kind::riceCooker},
    {carries<MandiMeat>, Kind::mandiMeat},
    {carries<Jalaibi>, Kind::jalaibi},
    {carries<ShawarmaBread>, Kind::shawarma},
    {carries<ShawarmaMeat>, Kind::shawarmaMachine},
};

// The power-ups and the unlock refresh each walk the lists in their own order.
constexpr std::initializer_list<Kind> kPowerUpOrder = {
    Kind::patty, Kind::egg, Kind::cake, Kind::panCake, Kind::fish, Kind::shashlik,
    Kind::chiniesRice, Kind::dosa, Kind::poori, Kind::bhaji, Kind::jalaibi, Kind::pratha,
    Kind::kabab, Kind::riceCooker, Kind::mandiMeat, Kind::shawarma, Kind::shawarmaMachine,
};
// Holds the same seventeen kinds as kPowerUpOrder. A kind left out would be skipped silently.
constexpr std::initializer_list<Kind> kUpgradeOrder = {
    Kind::fish, Kind::patty, Kind::cake, Kind::egg, Kind::panCake, Kind::shashlik,
    Kind::chiniesRice, Kind::dosa, Kind::poori, Kind::bhaji, Kind::kabab, Kind::riceCooker,
    Kind::mandiMeat, Kind::jalaibi, Kind::pratha, Kind::shawarma, Kind::shawarmaMachine,
};
// Only the kinds whose cook routine can be stopped are ever freed wholesale.
constexpr std::initializer_list<Kind> kFreeOrder = {
    Kind::fish, Kind::patty, Kind::egg, Kind::panCake, Kind::cake,
};

} // namespace

Kind StoveManager::kindOfItem(const eng::Object& item) {
    for (const Route& r : kRoutes)
        if (r.is(item)) return r.kind;
    // Kind::none gives an empty stove list, so placeItemOnStove destroys such an object.
    return Kind::none;
}

std::vector<Stove*> StoveManager::stovesOf(Kind kind) const {
    std::vector<Stove*> out;
    switch (kind) {
    case Kind::egg: append(out, eggStove); break;
    case Kind::patty: append(out, pattyStove); break;
    case Kind::cake: append(out, cakeStoves); break;
    case Kind::panCake: append(out, panCakeStoves); break;
    case Kind::fish: append(out, fishStove); break;
    case Kind::shashlik: append(out, shashlikStove); break;
    case Kind::chiniesRice: append(out, chinies_Rice_Stove); break;
    case Kind::bhaji: append(out, bhajiStoves); break;
    case Kind::poori: append(out, pooriStoves); break;
    case Kind::dosa: append(out, dosaStoves); break;
    case Kind::pratha: append(out, prathaStoves); break;
    case Kind::kabab: append(out, kababStoves); break;
    case Kind::jalaibi: append(out, jalaibiStoves); break;
    case Kind::shawarma: append(out, shawarmaStoves); break;
    case Kind::shawarmaMachine: append(out, shawarmaMachineStoves); break;
    case Kind::riceCooker: append(out, riceCookerStove); break;
    case Kind::mandiMeat: append(out, mandiMeatStove); break;
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // without a case.
    case Kind::none: break;
    }
    return out;
}

void StoveManager::placeItemOnStove(eng::Object* item) {
    if (!item) return;
    eng::log::debug("placeedItem stove Called");
    const Kind kind = kindOfItem(*item);
    if (kind == Kind::mandiMeat) eng::log::debug("placeedItem MandiMeatStove Called");

    const CookingItem* cookable = item->getComponent<CookingItem>();
    Stove* taker = nullptr;
    if (cookable && !cookable->isCooked && !cookable->isBurnt) {
        for (Stove* s : stovesOf(kind))
            if (s->isFree && !s->isLocked) { taker = s; break; }
    }
    // Every refusal ends here: unknown kind, no CookingItem, already cooked or burnt, or no usable
    // stove. With two egg stoves, one busy and one locked, a raw egg is destroyed.
    if (!taker) {
        eng::destroy(item);
        return;
    }
    if (kind == Kind::riceCooker)
        if (auto* cooker = dynamic_cast<RiceCookerStove*>(taker); cooker && cooker->cover) {
            cooker->cover->setRotationZ(-20);
            // The lid goes along as a Ref, which can be tested again after the wait.
            startCoroutine(resetCover(cooker->cover));
        }
    // The tap sounds only for an accepted item.
    if (auto* sound = SoundManager::_instance.get()) sound->itemTapSound(1);
    taker->getItem(item);
}

eng::Routine StoveManager::resetCover(eng::Ref<eng::Object> obj) {
    // The lid may disappear during the wait, hence the test after it.
    co_await eng::wait(0.5);
    if (obj) obj->setRotationZ(0);
}

// Busy and locked stoves get the flag too, since nothing is filtered here.
void StoveManager::saveBurntPowerUp() {
    for (Kind k : kPowerUpOrder)
        for (Stove* s : stovesOf(k)) s->isAutoOn = true;
}

void StoveManager::activeInstantCooking() {
    for (Kind k : kPowerUpOrder)
        for (Stove* s : stovesOf(k)) s->isInstantCook = true;
}

void StoveManager::upgradeStoves() {
    for (Kind k : kUpgradeOrder)
        for (Stove* s : stovesOf(k)) s->upgradeItems();
}

// Without a game manager the report is dropped.
void StoveManager::itemIsBurnt(int number) {
    if (gameManager) gameManager->setSideTargetStatus(number);
}

void StoveManager::doFreeStoves() {
    for (Kind k : kFreeOrder)
        for (Stove* s : stovesOf(k)) s->doFreeStoves();
}
