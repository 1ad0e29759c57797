#include "tests/bot/Sight.h"

#include <algorithm>
#include <map>
#include <typeinfo>

#include "foundation/ItemNames.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ProductsGame.h"
#include "foundation/TappingItems.h"
#include "kitchen/Customer.h"
#include "kitchen/GameComplete.h"
#include "kitchen/GameManager.h"
#include "kitchen/TargetedScript.h"
#include "kitchen/Tutorial.h"
#include "kitchen/UiMAnager.h"
#include "platform/Anim.h"
#include "platform/Ui.h"
#include "serving/CarrierPlates.h"
#include "serving/Holders.h"
#include "serving/Plate.h"
#include "serving/PouredGlass.h"
#include "serving/TwoItemPlates.h"
#include "stations/CookingItem.h"
#include "stations/Stove.h"
#include "stations/DrinkMachine.h"
#include "stations/JugFiller.h"
#include "stations/TapMaker.h"

namespace bot {

bool twoItemTakes(const SeenServable& p, const std::string& ingredient, bool fromStation);

namespace {

using eng::Object;

bool shown(const Object* o) { return o && o->activeInHierarchy(); }

template <class T>
bool under(const Object& o) {
    for (const Object* p = o.parent(); p; p = p->parent())
        if (p->has<T>()) return true;
    return false;
}

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// --- customers: every open bubble, with the customer's patience bar
bool readCustomer(Object& o, Sight& s) {
    auto* c = o.getComponent<Customer>();
    if (!c) return false;
    const float patience = c->patienceBar ? c->patienceBar->fillAmount : 1.0f;
    const int seat = static_cast<int>(s.orders.size());
    for (size_t i = 0; i < c->orders.size() && i < c->orderID.size(); ++i) {
        if (!shown(c->orders[i].get()) || c->orderID[i] == "Garbage_Customer") continue;
        s.orders.push_back({c->orderID[i], patience, seat, &o});
    }
    return true;
}

// --- stoves: what lies on one and how it looks (raw, cooked, burnt)

// How the item on a stove looks.
struct ItemLook {
    bool burnt = false;
    bool cooked = false;   // the cooked picture shows (the cooking ring is read apart)
};

// Cooked once the cooking ring has gone and the cooked picture shows (some
// stoves keep fading it in after the item is done).
ItemLook layeredLook(Object& item, const CookingItem& cooking) {
    const eng::Image* layer = stationPictures::firstChildImage(&item);
    ItemLook look;
    look.burnt = layer && cooking.imagesTransforamtion.size() > 2 && layer->sprite == cooking.imagesTransforamtion[2];
    look.cooked = layer && layer->color.a >= 0.5f;
    return look;
}

// Frame stoves: the item's own picture runs through raw, cooked and burnt looks.
ItemLook framedLook(Object& item, const CookingItem&) {
    const eng::Image* own = item.getComponent<eng::Image>();
    const std::string name = own ? own->sprite.name : std::string();
    ItemLook look;
    look.burnt = name.find("burnt") != std::string::npos;
    look.cooked = name.find("cooked") != std::string::npos;
    return look;
}

bool readCooking(Object& o, Sight& s, Stove* st, ItemLook (*lookOf)(Object&, const CookingItem&)) {
    if (!st) return false;
    SeenStation seen;
    seen.object = &o;
    seen.locked = shown(st->lockOfStove.get());
    Object* item = st->itemOnStove.get();
    auto* cooking = item && shown(item) ? item->getComponent<CookingItem>() : nullptr;
    if (cooking) {
        seen.item = item;
        seen.holds = cooking->nameOfItem;
        const ItemLook look = lookOf(*item, *cooking);
        const eng::Image* ring = st->timerRing();
        const bool ringShown = shown(st->timer.get()) && ring;
        const bool cookRing = ringShown && !st->counterImages.empty() && ring->sprite == st->counterImages[0];
        if (look.burnt) seen.progress = Progress::Spoilt;
        else if (look.cooked && !cookRing) seen.progress = Progress::Ready;
        else seen.progress = Progress::Working;
        seen.burnSoon = seen.progress == Progress::Ready && ringShown && !cookRing;
    }
    s.stations.push_back(seen);
    return true;
}

bool readStove(Object& o, Sight& s) { return readCooking(o, s, o.getComponent<Stove>(), layeredLook); }
bool readFrameStove(Object& o, Sight& s) { return readCooking(o, s, o.getComponent<FrameStove>(), framedLook); }

// --- carrier plates: a portion lying on one is passed on by a tap, as an
// item is taken off its stove; an empty one is no place to cook
bool readCarrier(Object& o, Sight& s) {
    auto* c = o.getComponent<CarrierPlate>();
    if (!c) return false;
    Object* items = c->parentOfItems.get();
    if (!c->isMainItemPlaced || !items || items->childCount() == 0) return true;
    auto* portion = items->child(items->childCount() - 1)->getComponent<TappingItems>();
    if (portion) s.stations.push_back({&o, portion->nameOfItem, &o, Progress::Ready, false, false});
    return true;
}


// --- dish plates: what lies on them
bool readPlate(Object& o, Sight& s) {
    auto* p = o.getComponent<Plate>();
    if (!p) return false;
    SeenServable seen;
    seen.object = &o;
    seen.base = p->nameOfItem;
    seen.holds = p->orderNames;
    seen.hasMain = p->isMainItemPlaced;
    seen.locked = p->isLocked || shown(p->lockOfPlate.get());
    seen.busy = p->isInFlight() || seen.locked;
    seen.takes = o.has<PooriPlate>() || o.has<PrathaPlate>() || o.has<ShawarmaPlate>() || o.has<MandiPlate>()
                     ? twoItemTakes
                     : plateTakes;
    s.servables.push_back(seen);
    return true;
}

// --- products handed over on their own: the order ID each shows (the
// catalogue's fixed IDs), as a player knows a naan from a pie
template <class T> bool isA(const Object& o) { return o.has<T>(); }
struct ProductId {
    bool (*is)(const Object&);
    std::string (ProductsGame::*id)() const;
};
} // namespace

std::string productId(const Object* o) {
    static const ProductId rows[] = {
        {isA<Nan>, &ProductsGame::nan_ID},
        {isA<GolGappy>, &ProductsGame::golGappy_ID},
        {isA<Hummus>, &ProductsGame::hummus_ID},
        {isA<Pie>, &ProductsGame::pie_ID},
        {isA<Cake>, &ProductsGame::fries_ID},
        {isA<SugerCan_JuiceGlass>, &ProductsGame::glass_Suger_Can_ID},
        {isA<CoffeeCup>, &ProductsGame::coffee_ID},
        {isA<Glass_Lassi>, &ProductsGame::glass_Lassi_ID},
        {isA<Glass_Soda>, &ProductsGame::glass_Soda_ID},
    };
    ProductsGame* products = ProductsGame::instance.get();
    if (!o || !products) return "";
    for (const ProductId& r : rows)
        if (r.is(*o)) return (products->*r.id)();
    return "";
}

namespace {

// --- tap makers: a tap starts a batch (its ring shows while it works); the
// products go to their holders
bool readMaker(Object& o, Sight& s) {
    auto* m = o.getComponent<TapMaker>();
    if (!m) return false;
    const std::string id = productId(m->productTemplate.get());
    ProductsGame* products = ProductsGame::instance.get();
    if (id.empty() || !products || products->getIngridientsList(id).empty()) return true;
    const std::string gives = products->getIngridientsList(id).front();
    const bool working = shown(m->timer.get());
    s.sources.push_back({&o, gives, true});
    s.stations.push_back({&o, working ? gives : "", nullptr, working ? Progress::Working : Progress::Empty, false, false});
    return true;
}

// --- a product waiting to be handed over (not still under its maker or machine)
bool readProduct(Object& o, Sight& s) {
    auto* item = o.getComponent<HolderItem>();
    if (!item) return false;
    SeenServable seen;
    seen.object = &o;
    seen.shows = productId(&o);
    seen.busy = item->isSentToCustomer || under<TapMaker>(o) || under<DrinkMachine>(o);
    if (!seen.shows.empty()) s.servables.push_back(seen);
    return true;
}

// --- poured glasses: a filled one shows its drink; an empty waffle is a
// maker (a tap starts it, its machine's ring shows while it cooks)
bool readPouredGlass(Object& o, Sight& s) {
    auto* g = o.getComponent<PouredGlass>();
    if (!g) return false;
    if (!shown(&o) || g->isLocked) return true;
    ProductsGame* products = ProductsGame::instance.get();
    const std::string id = products && g->row().orderId ? (products->*g->row().orderId)() : "";
    if (g->isFilled) {
        SeenServable seen;
        seen.object = &o;
        seen.shows = id;
        seen.busy = g->isSentToCustomer;
        if (!id.empty()) s.servables.push_back(seen);
        return true;
    }
    if (g->row().glassRow != GlassRow::Wafle || !products || products->getIngridientsList(id).empty()) return true;
    const std::string gives = products->getIngridientsList(id).front();
    auto* machine = dynamic_cast<JugFiller*>(g->juicer.get());
    const bool working = machine && shown(machine->timer.get());
    s.sources.push_back({&o, gives, true});
    s.stations.push_back({&o, working ? gives : "", nullptr, working ? Progress::Working : Progress::Empty, false, false});
    return true;
}

// --- raw items on the counter (not the copies on stoves and plates)
bool readRawItem(Object& o, Sight& s) {
    auto* item = o.getComponent<CookingItem>();
    if (!item) return false;
    if (!under<Stove>(o) && !under<Plate>(o)) s.sources.push_back({&o, item->nameOfItem, true});
    return true;
}

// --- add-on, sauce, sweet and bun stores: a tap puts their ingredient on a dish
bool readStore(Object& o, Sight& s) {
    auto* item = o.getComponent<TappingItems>();
    if (!item) return false;
    if (!under<TappingItems>(o) && !under<Plate>(o) && !under<Stove>(o) && !item->nameOfItem.empty())
        s.sources.push_back({&o, item->nameOfItem, false});
    return true;
}

// The button on a shown dialogue whose caption reads `caption`.
Object* buttonCaptioned(Object* dialogue, const std::string& caption) {
    if (!shown(dialogue)) return nullptr;
    for (auto* b : dialogue->getComponentsInChildren<eng::Button>()) {
        for (auto* t : b->gameObject()->getComponentsInChildren<eng::Text>())
            if (t->text == caption) return b->gameObject();
    }
    return nullptr;
}

void readScreens(Sight& s) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    if (GameComplete* end = gm->gameComplete.get()) {
        if (shown(end->levelCompleteDialogue.get())) s.screen = Screen::Won;
        else if (shown(end->levelFailDialogue.get()) || shown(end->levelOverDialogue.get())) s.screen = Screen::Lost;
    }
    if (s.screen != Screen::Playing) return;
    if (Object* no = buttonCaptioned(gm->warningDialogue.get(), "No")) {
        s.screen = Screen::Offer;
        s.answer = no;
    } else if (Object* notNow = buttonCaptioned(gm->rateDialogue.get(), "Not Now")) {
        s.screen = Screen::Rate;
        s.answer = notNow;
    }
    TargetedScript* bar = gm->uiManager ? gm->uiManager->targetedScript.get() : nullptr;
    if (!bar) return;
    if (bar->sideTargetImage && shown(bar->sideTargetImage->gameObject())) {
        for (size_t i = 1; i < bar->sideTargetSprites.size(); ++i)
            if (bar->sideTargetSprites[i] == bar->sideTargetImage->sprite) s.sideTarget = static_cast<int>(i);
    }
    if (bar->targetedIcon) {
        for (size_t i = 0; i < bar->targetIconSprite.size(); ++i)
            if (bar->targetIconSprite[i] == bar->targetedIcon->sprite) s.task = static_cast<int>(i);
    }
}

} // namespace

const std::vector<KindReader>& kindReaders() {
    // First row that recognises an object reads it; the generic store comes last.
    static const std::vector<KindReader> rows = {
        {"customer", readCustomer},
        {"frame stove", readFrameStove},
        {"stove", readStove},
        {"carrier plate", readCarrier},
        {"dish plate", readPlate},
        {"product on a holder", readProduct},
        {"poured glass", readPouredGlass},
        {"tap maker", readMaker},
        {"raw item", readRawItem},
        {"store", readStore},
    };
    return rows;
}

// Pictures, labels, buttons and effects alone are scenery: no reader needs
// them (a cheap type test, so a look costs little with sanitizers too).
static bool scenery(const eng::Object& o) {
    static const std::type_info* const plain[] = {
        &typeid(eng::Image),     &typeid(eng::Text),     &typeid(eng::Button),         &typeid(eng::Animation),
        &typeid(eng::Animator),  &typeid(eng::ParticleSystem), &typeid(IngridientName), &typeid(LocalizedText),
    };
    for (const auto& c : o.components()) {
        const std::type_info& t = typeid(*c);
        if (std::none_of(std::begin(plain), std::end(plain), [&](const std::type_info* p) { return *p == t; }))
            return false;
    }
    return true;
}

Sight look() {
    Sight s;
    const auto& readers = kindReaders();
    eng::world().forEachObject([&](eng::Object* o) {
        if (scenery(*o)) return;
        for (const KindReader& r : readers)
            if (r.read(*o, s)) break;
    });
    if (Tutorial* t = Tutorial::instance.get(); t && shown(t->hand.get())) s.hand = t->hand.get();
    readScreens(s);
    return s;
}

// A plate takes a cooked item of its dishes that it does not hold yet (a
// two-item plate takes either item first), and an add-on when its main item
// lies on it and the add-on is not.
bool plateTakes(const SeenServable& p, const std::string& ingredient, bool fromStation) {
    if (p.busy || !contains(familyOf(p.base), ingredient)) return false;
    if (fromStation) return !contains(p.holds, ingredient);
    return p.hasMain && !contains(p.holds, ingredient);
}

// The plates of two cooked items, as a player learns them: add-ons wait for
// both items but the early one; the shawarma meat goes only onto bread.
struct TwoItemDish {
    const char* base;
    const char* first;
    const char* second;
    const char* earlyAddOn;        // may come with the first item alone
    bool secondNeedsFirst;
};
constexpr TwoItemDish kTwoItemDishes[] = {
    {ItemNames::PooriPlate, ItemNames::Poori, ItemNames::Bhaji, nullptr, false},
    {ItemNames::ParathaPlate, ItemNames::Paratha, ItemNames::Kebab, nullptr, false},
    {ItemNames::ShawarmaPlate, ItemNames::ShawarmaBread, ItemNames::ShawarmaMeat, ItemNames::ShawarmaFries, true},
    {ItemNames::MandiPlate, ItemNames::MandiRice, ItemNames::MandiMeat, ItemNames::MandiSalad, false},
};

bool twoItemTakes(const SeenServable& p, const std::string& ingredient, bool fromStation) {
    if (p.busy || !contains(familyOf(p.base), ingredient) || contains(p.holds, ingredient)) return false;
    for (const TwoItemDish& d : kTwoItemDishes) {
        if (p.base != d.base) continue;
        // A cooked item (a carried portion is an add-on all the same).
        if (ingredient == d.first || ingredient == d.second)
            return fromStation && !(d.secondNeedsFirst && ingredient == d.second && !contains(p.holds, d.first));
        const bool early = d.earlyAddOn && ingredient == d.earlyAddOn;
        return contains(p.holds, d.first) && (early || contains(p.holds, d.second));
    }
    return plateTakes(p, ingredient, fromStation);
}

const std::vector<std::string>& familyOf(const std::string& base) {
    static std::map<std::string, std::vector<std::string>> families;
    auto it = families.find(base);
    if (it != families.end()) return it->second;
    std::vector<std::string> names;
    if (ProductsGame* products = ProductsGame::instance.get()) {
        for (const std::string& id : ProductsGame::orderIds()) {
            const auto& list = products->getIngridientsList(id);
            if (list.empty() || list.front() != base) continue;
            for (const auto& n : list)
                if (!contains(names, n)) names.push_back(n);
        }
    }
    return families.emplace(base, std::move(names)).first->second;
}

} // namespace bot
