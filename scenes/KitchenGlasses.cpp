// The poured drinks of the kitchen scenes and their managers. Kitchen 0 has
// the juice machine beside "Glass 1" to "Glass 3"; kitchen 2 the soda holders
// above the soda machines ("_0") and, for the bakery, the waffles and the
// coffee glasses (built with their machines); kitchen 3 the tea pot and three
// cups ("_1") and, for breakfast, the juice jug and the coffee jug with three
// glasses each.
#include <string>
#include <vector>

#include "kitchen/GameManager.h"
#include "platform/Log.h"
#include "scenes/KitchenScene.h"
#include "scenes/SceneKit.h"
#include "serving/GlassManagers.h"
#include "serving/HolderManagers.h"
#include "serving/Holders.h"
#include "serving/PouredGlass.h"
#include "serving/Pourer.h"
#include "stations/DrinkMachine.h"
#include "stations/JugFiller.h"

using namespace kit;

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

constexpr float kCounterY = 565;
constexpr float kJugY = 548;   // the breakfast jugs stand at the counter's back, clear of the add-ons below

// A ring beside a pourer, hidden until it pours.
Object* timerBeside(Object* parent, Vec3 at) { return ringTimer(parent, at + Vec3{50, -40, 0}, {26, 26}); }

// One manager of a kind per kitchen scene, beside the controller: the bakery
// scene's kitchens 2 and 3 share it, and a hidden layout must not hide it.
template <class M>
M* managerOf(GameManager* gm, const char* name, eng::Ref<M>& field) {
    if (!field) {
        auto* m = eng::newObject(name, gm->gameObject())->addComponent<M>();
        m->gameManager = gm;
        field = m;
    }
    return field.get();
}

// A glass on the counter: its picture, the drink level as its first child,
// its home and the place a moving jug pours from. Number 0 is open.
template <class G>
G* glassAt(Object* parent, const std::string& name, const std::string& art, Vec3 at, int number, Vec2 size = {56, 66}) {
    Object* o = pictureAt(name, parent, art, at, size, true);
    auto* level = pictureAt("Level", o, art + "_level", at, size - Vec2{8, 8}, false)->getComponent<eng::Image>();
    level->filled = true;
    level->fillMethod = eng::FillMethod::Vertical;
    level->fillAmount = 0;
    auto* g = o->addComponent<G>();
    Object* home = eng::newObject("GlassPosition", o->parent());
    home->setPosition(at);
    g->glassPosition = home;
    Object* jugPlace = eng::newObject("PositionOfJug", o->parent());
    jugPlace->setPosition(at + Vec3{34, -60, 0});
    g->positionOfJug = jugPlace;
    g->upgradeImage = tiers(art);
    g->fillImages = tiers(art + "_level");
    g->unlockedNumber = number;
    g->isDrink = true;
    g->isClickable = true;
    g->isLocked = false;
    return g;
}

// A pourer's common parts: its picture, stream and ring.
template <class P>
P* pourer(Object* parent, const std::string& name, const std::string& art, Vec3 rest, GameManager* gm) {
    Object* stand = eng::newObject(name, parent);
    auto* p = stand->addComponent<P>();
    p->gameManager = gm;
    Object* picture = pictureAt(name + "Picture", stand, art, rest, {70, 70}, false);
    p->originalJuicer = picture;
    Object* home = eng::newObject("Rest", stand);
    home->setPosition(rest);
    p->positions = {home, home};
    p->timer = timerBeside(stand, rest);
    p->poringImages = pictureAt("Stream", picture, art + "_stream", rest + Vec3{-30, 30, 0}, {14, 40}, false, false);
    p->spriteOfPouring = tiers(art + "_stream");
    p->upgradeImage = tiers(art);
    return p;
}

void buildJuiceMachine(Object* layout, GameManager* gm) {
    GlassHolderManager* glasses = managerOf(gm, "GlassHolderManager", gm->glassHolderManager);
    Object* station = eng::newObject("JuiceStation", layout);
    // On the counter beside its glasses, clear of the plates below.
    const Vec3 machineAt{960, kCounterY, 0};
    auto* machine = station->addComponent<Juicer>();
    machine->gameManager = gm;
    Object* picture = pictureAt("Juicer", station, "juice_machine", machineAt, {110, 90}, false);
    machine->originalJuicer = picture;
    machine->upgradeImage = tiers("juice_machine");
    machine->timer = timerBeside(station, machineAt + Vec3{-120, 0, 0});
    for (int i = 0; i < 3; ++i) {
        const Vec3 at{1080.0f + 70.0f * i, kCounterY, 0};
        // Shown from the start: a glass that read no key would vanish after its level.
        auto* g = glassAt<Glass>(station, "Glass " + std::to_string(i + 1), "juice_glass", at, i);
        g->glassHolderManager = glasses;
        g->juicer = machine;
        g->isLocked = i != 0;
        machine->streams.push_back(
            pictureAt("Stream " + std::to_string(i + 1), picture, "juice_stream", at + Vec3{0, -45, 0}, {12, 50}, false, false));
        glasses->glasses.push_back(g);
    }
    machine->glass = glasses->glasses[0]->gameObject();
    machine->glass2 = glasses->glasses[1]->gameObject();
    machine->glass3 = glasses->glasses[2]->gameObject();
    gm->juicer = machine;
}

// Kitchen 2: the soda holders over their machines; the same holders and
// templates in all three managers (only the glass manager routes the
// glasses, only the coffee and waffle managers open the holders).
void buildSodaHolders(Object* layout, GameManager* gm) {
    Jicer_Soda_Manager* sodas = gm->juicer_Soda_Mangaer.get();
    if (!sodas) return;
    GlassHolderManager* glasses = managerOf(gm, "GlassHolderManager", gm->glassHolderManager);
    CoffeHolderManager* coffees = managerOf(gm, "CoffeHolderManager", gm->coffeeHolderManager);
    WafleHolderManager* wafles = managerOf(gm, "WafleHolderManager", gm->wafleHolderManager);
    Object* counter = eng::newObject("SodaHolders", layout);
    std::vector<eng::Ref<Glass_Soda>> templates;
    std::vector<eng::Ref<GlassHolder_Soda>> holders;
    int n = 0;
    for (auto& ref : sodas->juicerSoda) {
        Juicer_Soda* machine = ref.get();
        if (!machine) continue;
        const float x = machine->gameObject()->position().x;
        if (auto* glass = machine->glass ? machine->glass->getComponent<Glass_Soda>() : nullptr) {
            glass->gameManager = gm;
            glass->machine = machine;
            templates.push_back(glass);
        }
        Object* o = pictureAt("GlassHolder_Soda" + std::to_string(n + 1), counter, "holder_spot", {x, kCounterY, 0},
                              {74, 74}, false);
        auto* h = o->addComponent<GlassHolder_Soda>();
        Object* waypoint = eng::newObject("MovePosition", o);
        waypoint->setPosition({x, 625, 0});
        h->movePosition = waypoint;
        h->glassHolderManager = glasses;
        h->unlockedNumber = n;
        h->isLocked = n != 0;
        h->isFree = n == 0;
        h->timeToReach = 0.3f;
        holders.push_back(h);
        ++n;
    }
    for (GlassManager* m : {static_cast<GlassManager*>(glasses), static_cast<GlassManager*>(coffees),
                            static_cast<GlassManager*>(wafles)}) {
        m->glass_Sodas = templates;
        m->sodaGlassHolders = holders;
    }
}

// Kitchen 2's bakery: the waffles and the coffee glass stand with their machines.
void wireBakeryRows(GameManager* gm, Object* layout) {
    CoffeHolderManager* coffees = managerOf(gm, "CoffeHolderManager", gm->coffeeHolderManager);
    WafleHolderManager* wafles = managerOf(gm, "WafleHolderManager", gm->wafleHolderManager);
    for (WafleJuicer* jug : {gm->waflejuicer1.get(), gm->waflejuicer2.get(), gm->waflejuicer3.get()}) {
        Wafle* w = jug && jug->glass ? jug->glass->getComponent<Wafle>() : nullptr;
        if (!w) continue;
        w->glassHolderManager = wafles;
        w->juicer = jug;
        w->WafleKAchaImage = "waffle_raw";
        Object* home = eng::newObject("GlassPosition", w->gameObject()->parent());
        home->setPosition(w->gameObject()->position());
        w->glassPosition = home;
        w->isClickable = true;
        // The first waffle stands ready; the others come with their card.
        w->isLocked = w->unlockedNumber != 0;
        if (w->isLocked) w->gameObject()->setActive(false);
        wafles->wafles.push_back(w);
    }
    if (CoffeeJuicer* jug = gm->coffeejuicer.get()) {
        Object* stand = layout->findChild("CoffeeJug");
        for (Coffee* c : stand ? stand->getComponentsInChildren<Coffee>(true) : std::vector<Coffee*>{}) {
            c->glassHolderManager = coffees;
            c->juicer = jug;
            c->isClickable = true;
            c->isLocked = false;
            Object* home = eng::newObject("GlassPosition", c->gameObject()->parent());
            home->setPosition(c->gameObject()->position());
            c->glassPosition = home;
            coffees->coffees.push_back(c);
        }
    }
}

// Kitchen 3's "_1" set: the tea pot over its cups, all open (nothing writes their keys).
void buildTea(Object* layout, GameManager* gm) {
    GlassHolderManager* glasses = managerOf(gm, "GlassHolderManager", gm->glassHolderManager);
    Object* drinks = eng::newObject("Drinks", layout);
    auto* tea = pourer<TeaMaker>(drinks, "TeaMaker", "tea_pot", {1800, 640, 0}, gm);
    for (int i = 0; i < 3; ++i) {
        auto* cup = glassAt<TeaCup>(drinks, "TeaCup " + std::to_string(i + 1), "tea_cup",
                                    {1730.0f + 70.0f * i, 780, 0}, i);
        cup->glassHolderManager = glasses;
        cup->juicer = tea;
        glasses->Cups.push_back(cup);
    }
    tea->glass = glasses->Cups[0]->gameObject();
    gm->teamaker = tea;
}

// A breakfast jug at the counter's back and its three glasses, the first open;
// the jug starts over that one.
template <class P, class G>
P* jugWithGlasses(Object* drinks, GameManager* gm, GlassHolderManager* glasses, std::vector<eng::Ref<G>>& row,
                  const std::string& jugName, const std::string& glassName, const std::string& art, float jugX,
                  float glassX) {
    auto* jug = pourer<P>(drinks, jugName, art + "_jug", {jugX, kJugY, 0}, gm);
    for (int i = 0; i < 3; ++i) {
        auto* g = glassAt<G>(drinks, glassName + " " + std::to_string(i + 1), art + "_glass",
                             {glassX + 60.0f * i, kCounterY, 0}, i, {50, 60});
        g->glassHolderManager = glasses;
        g->juicer = jug;
        g->isLocked = i != 0;
        row.push_back(g);
    }
    jug->glass = row[0]->gameObject();
    return jug;
}

// Kitchen 3's breakfast drinks: the jugs on the counter beside their glasses,
// in the group the controller shows from level 62.
void buildBreakfastDrinks(Object* drinks, GameManager* gm) {
    GlassHolderManager* glasses = managerOf(gm, "GlassHolderManager", gm->glassHolderManager);
    gm->juicerBreakfast = jugWithGlasses<BreakFastJuicer>(drinks, gm, glasses, glasses->juiceGlasses, "BreakFastJuicer",
                                                          "JuiceGlass", "breakfast_juice", 1530, 1340);
    gm->coffeeBreakfast = jugWithGlasses<BreakFastCoffee>(drinks, gm, glasses, glasses->coffeeGlassesBreakfast,
                                                          "BreakFastCoffee", "CoffeeGlass", "breakfast_coffee", 1630,
                                                          1720);
}

// A locked glass stands hidden until its key opens and shows it.
void hideLocked(GameManager* gm) {
    auto hide = [](auto& row) {
        for (auto& g : row)
            if (g && g->isLocked) g->gameObject()->setActive(false);
    };
    if (GlassHolderManager* m = gm->glassHolderManager.get()) {
        hide(m->juiceGlasses);
        hide(m->coffeeGlassesBreakfast);
    }
}

} // namespace

void buildGlasses(KitchenBuild& kitchen) {
    GameManager* gm = kitchen.gameManager;
    if (!gm) return;
    if (Object* l = kitchen.layoutOf(DishSet::Base)) buildJuiceMachine(l, gm);
    if (Object* l = kitchen.layoutOf(DishSet::Set0)) buildSodaHolders(l, gm);
    if (Object* l = kitchen.layoutOf(DishSet::Bakery)) wireBakeryRows(gm, l);
    if (Object* l = kitchen.layoutOf(DishSet::Set1)) buildTea(l, gm);
    if (Object* drinks = breakfastDrinksGroup(kitchen)) buildBreakfastDrinks(drinks, gm);
    hideLocked(gm);
}
