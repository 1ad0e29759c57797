// The holders of the kitchen scenes: three counter spots per product kind,
// in a row on the counter above the maker or machine that fills them, the
// first open from the start and the others waiting for their unlock key.
// Kitchen 1 holds naan, hummus, sugar-cane glasses and coffee cups; kitchen
// 2 pies and, for the bakery, cakes; kitchen 3 gol gappa and lassi: each row
// where its maker stands.
#include <string>
#include <type_traits>
#include <vector>

#include "kitchen/GameManager.h"
#include "platform/Log.h"
#include "scenes/KitchenCounter.h"
#include "scenes/KitchenScene.h"
#include "scenes/SceneKit.h"
#include "serving/HolderManagers.h"
#include "serving/Holders.h"
#include "stations/DrinkMachine.h"
#include "stations/TapMaker.h"
#include "upgrades/UnlockHummasHolder.h"

using namespace kit;

namespace {

using eng::Object;
using eng::Vec3;

constexpr float kCounterY = 565;     // the holders stand on the counter
constexpr float kWaypointY = 625;    // products rise to here first
constexpr float kSpacing = 80;

// Three holders of a kind centred over `x`, routed by `manager` and added to
// `into`; number 0 is open. Returns the new row.
template <class H, class M>
std::vector<eng::Ref<H>> holderRow(Object* counter, const std::string& kindName, float x, M* manager,
                                   std::vector<eng::Ref<H>>& into) {
    std::vector<eng::Ref<H>> out;
    for (int i = 0; i < 3; ++i) {
        const Vec3 at{x + kSpacing * static_cast<float>(i - 1), kCounterY, 0};
        Object* o = pictureAt(kindName + std::to_string(i + 1), counter, "holder_spot", at, {74, 74}, false);
        auto* h = o->addComponent<H>();
        Object* waypoint = eng::newObject("MovePosition", o);
        waypoint->setPosition({at.x, kWaypointY, 0});
        h->movePosition = waypoint;
        h->unlockedNumber = i;
        h->isLocked = i != 0;
        // A locked holder also starts taken: the Indian-dish routing reads `isFree` alone.
        h->isFree = i == 0;
        h->scaleOfItem = 1;
        h->timeToReach = 0.3f;
        if constexpr (std::is_same_v<M, DessertHolderManager>)
            h->dessertHolderManager = manager;
        else
            h->indianDishesHolderManager = manager;
        into.push_back(h);
        out.push_back(h);
    }
    return out;
}

// Where a station stands along the counter.
float xOf(const eng::Component* c) { return c ? c->gameObject()->position().x : 0; }

template <class P>
P* templateOf(const eng::Ref<eng::Object>& tmpl) {
    return tmpl ? tmpl->getComponent<P>() : nullptr;
}

// A product template and the route its copies take.
template <class P>
P* wireProduct(const eng::Ref<eng::Object>& tmpl, GameManager* gm, IndianDishesHolderManager* dishes,
               TapMaker* maker = nullptr, DrinkMachine* machine = nullptr) {
    P* p = templateOf<P>(tmpl);
    if (!p) return nullptr;
    p->gameManager = gm;
    p->indianDishesHolderManager = dishes;
    p->maker = maker;
    p->machine = machine;
    return p;
}

void buildIndianDishHolders(Object* layout, GameManager* gm) {
    IndianDishesHolderManager* dishes = gm->indianDishesHolderManager.get();
    if (!dishes) return;
    Object* counter = eng::newObject("Holders", layout);
    if (Tandoor* t = dishes->tandoor.get()) {
        dishes->nan = wireProduct<Nan>(t->productTemplate, gm, dishes, t);
        holderRow<NanHolder>(counter, "NanHolder", xOf(t), dishes, dishes->nanHolder);
    }
    // The hummus maker stands only where hummus is played; its holders with it.
    if (HummusMaking* m = dishes->hummus.get(); m && m->gameObject()->activeSelf()) {
        dishes->hummusInts = wireProduct<Hummus>(m->productTemplate, gm, dishes, m);
        // The hummus-maker card's count, not each holder's key, opens these.
        auto* unlock = eng::newObject("UnlockHummasHolder", counter)->addComponent<UnlockHummasHolder>();
        for (auto& h : holderRow<HummusHolder>(counter, "HummusHolder", xOf(m), dishes, dishes->hummusHolder))
            unlock->hummerHolderOnTable.push_back(h->gameObject());
    }
    if (SugerCaneMachine* m = dishes->sugerCaneMachine.get()) {
        dishes->sugerCan_JuiceGlass = wireProduct<SugerCan_JuiceGlass>(m->glass, gm, dishes, nullptr, m);
        holderRow<GlassHolder_SugerCane>(counter, "GlassHolder_SugerCane", xOf(m), dishes, dishes->holder_SugerCanes);
    }
    if (CoffeeMachine* m = dishes->sugerCoffeeMachine.get()) {
        dishes->coffeeCup = wireProduct<CoffeeCup>(m->glass, gm, dishes, nullptr, m);
        holderRow<CoffeeHolder>(counter, "CoffeeHolder", xOf(m), dishes, dishes->holder_Coffee);
    }
    if (GolGappyMaker* m = dishes->golGappyMaker.get()) {
        dishes->golGappy_Script = wireProduct<GolGappy>(m->productTemplate, gm, dishes, m);
        dishes->golGappy = m->productTemplate;
        holderRow<GolGappyHolder>(counter, "GolGappyHolder", xOf(m), dishes, dishes->golGappyHolders);
    }
    if (Chatti_Lassi* m = dishes->chatti_Lassi.get()) {
        dishes->glass_Lassi = wireProduct<Glass_Lassi>(m->glass, gm, dishes, nullptr, m);
        holderRow<GlassHolder_Lassi>(counter, "GlassHolder_Lassi", xOf(m), dishes, dishes->glassHolder_Lassi);
    }
}

void buildDessertHolders(Object* layout, GameManager* gm) {
    auto* desserts = eng::newObject("DessertHolderManager", layout)->addComponent<DessertHolderManager>();
    desserts->gameManager = gm;
    desserts->trash = binOf(layout);
    gm->dessertHolderManager = desserts;
    Object* counter = eng::newObject("Holders", layout);
    if (PieMaker* m = gm->pieMaker.get()) {
        desserts->pie = wireProduct<Pie>(m->productTemplate, gm, nullptr, m);
        holderRow<PieHolder>(counter, "PieHolder", xOf(m), desserts, desserts->pieHolders);
    }
    if (CakeMaker* m = gm->cakeMaker.get()) {
        desserts->cake = wireProduct<Cake>(m->productTemplate, gm, nullptr, m);
        holderRow<CakeHolder>(counter, "CakeHolder", xOf(m), desserts, desserts->cakeHolders);
    }
}

// Every locked holder must start taken, or the Indian-dish routing would fill it.
template <class H>
void checkLocked(const std::vector<eng::Ref<H>>& holders) {
    for (const auto& ref : holders) {
        H* h = ref.get();
        if (h && h->isLocked && h->isFree) {
            eng::log::warn("Kitchen holders: ", h->gameObject()->name, " is locked but free; taken until bought");
            h->isFree = false;
        }
    }
}

void checkHolders(GameManager* gm) {
    if (IndianDishesHolderManager* m = gm->indianDishesHolderManager.get()) {
        checkLocked(m->nanHolder);
        checkLocked(m->hummusHolder);
        checkLocked(m->holder_SugerCanes);
        checkLocked(m->holder_Coffee);
        checkLocked(m->golGappyHolders);
        checkLocked(m->glassHolder_Lassi);
    }
    if (Jicer_Soda_Manager* sodas = gm->juicer_Soda_Mangaer.get()) sodas->checkMachines();
}

} // namespace

void buildHolders(KitchenBuild& kitchen) {
    GameManager* gm = kitchen.gameManager;
    if (!gm) return;
    if (Object* l = kitchen.builtLayout(1)) buildIndianDishHolders(l, gm);
    if (Object* l = kitchen.builtLayout(2)) buildDessertHolders(l, gm);
    if (Object* l = kitchen.builtLayout(3)) buildIndianDishHolders(l, gm);
    checkHolders(gm);
}
