// The makers, drink machines and jugs of the kitchen scenes, by dish set.
// Kitchen 1 bakes naan in the tandoor and presses sugar cane ("_2"), makes
// hummus and brews coffee cups with the fries station's smoke ("_3"); kitchen
// 2 has the pie oven and three soda machines ("_0") and, for the bakery, the
// cake maker, three waffle machines and the coffee jug; kitchen 3 the
// gol-gappa maker and the lassi pot ("_1"). The fryer is built by no kitchen:
// nothing takes its fries.
#include <string>

#include "foundation/ProductsGame.h"
#include "kitchen/GameManager.h"
#include "platform/Anim.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "scenes/KitchenScene.h"
#include "scenes/SceneKit.h"
#include "serving/Holders.h"
#include "serving/HolderManagers.h"
#include "serving/PouredGlass.h"
#include "stations/DrinkMachine.h"
#include "stations/JugFiller.h"
#include "stations/TapMaker.h"

using namespace kit;

namespace {

using eng::Object;
using eng::Vec3;

// A ring timer beside a station, hidden until a batch runs.
Object* timerBeside(Object* parent, Vec3 at) { return ringTimer(parent, at + Vec3{58, -50, 0}, {26, 26}); }

// A product template: hidden under its station, cloned at its place.
template <class P>
P* productTemplate(Object* station, const std::string& name, const std::string& art, Vec3 at, bool drink) {
    // The template starts inactive, so it isn't seen at the station. A product that should stand
    // in view from the start has to be activated by its builder, as the soda glass is.
    Object* o = pictureAt(name, station, art, at, {80, 80}, true, false);
    auto* p = o->addComponent<P>();
    // The art name is a base name: the same string gives the picture shown first and the list for
    // the upgrades.
    p->upgradedImage = tiers(art);
    p->isDrink = drink;
    p->isClickable = true;
    return p;
}

// The fields every tap maker takes from the scene.
template <class M>
M* tapMaker(Object* layout, const std::string& name, const std::string& art, Vec3 at) {
    Object* o = pictureAt(name, layout, art, at, {150, 130}, true);
    auto* m = o->addComponent<M>();
    m->isClickable = true;
    m->upgradeImage = tiers(art);
    // The timer is a child of the station but is placed from the station's own coordinates. For
    // the tandoor at {870, 680} it lands at {928, 630}, to the upper right.
    m->timer = timerBeside(o, at);
    // Starts hidden, 60 units above the station's centre.
    m->unlockParticles = pictureAt("UnlockParticles", o, "star", at + Vec3{0, -60, 0}, {60, 60}, false, false);
    return m;
}

// The fields every drink machine takes from the scene.
template <class M>
M* drinkMachine(Object* layout, const std::string& name, const std::string& art, Vec3 at) {
    Object* o = pictureAt(name, layout, art, at, {130, 130}, false);
    auto* m = o->addComponent<M>();
    m->upgradeImage = tiers(art);
    m->timer = timerBeside(o, at);
    return m;
}

// The template object is named after the className in the product's own row, so the name can't
// drift from the product type. It is created under the machine and stays inactive, and the machine
// keeps the object, not the component.
template <class G>
void drinkTemplate(DrinkMachine* m, const std::string& art, Vec3 at) {
    m->glass = productTemplate<G>(m->gameObject(), G::row().className, art, at, true)->gameObject();
}

// Fills the four-frame lists of the three tiers from one base name. The suffix number is one less
// than the list's: "coffee_machine" gives coffee_machine_a to _d in update1, _1a to _1d in update2
// and _2a to _2d in update3. The running list starts equal to update1.
void tieredFrames(TieredDrinkMachine* m, const std::string& art) {
    m->machineAnimationSprite = {art + "_a", art + "_b", art + "_c", art + "_d"};
    m->update1 = m->machineAnimationSprite;
    m->update2 = {art + "_1a", art + "_1b", art + "_1c", art + "_1d"};
    m->update3 = {art + "_2a", art + "_2b", art + "_2c", art + "_2d"};
}

// Creates the manager on first use and returns the same one afterwards, so the sets built for a
// kitchen register their stations in one place. The layout matters only to the first caller, whose
// layout becomes the parent.
IndianDishesHolderManager* indianDishesManagerOf(GameManager* gm, Object* layout) {
    if (!gm->indianDishesHolderManager) {
        auto* m = eng::newObject("IndianDishesHolderManager", layout)->addComponent<IndianDishesHolderManager>();
        m->gameManager = gm;
        gm->indianDishesHolderManager = m;
    }
    return gm->indianDishesHolderManager.get();
}

// Finds the node by name or creates it, so builders given the same layout put their stations under
// one "Makers" node.
Object* makersOf(Object* layout) {
    Object* makers = layout->findChild("Makers");
    return makers ? makers : eng::newObject("Makers", layout);
}

// Kitchen 1's "_2" set: the tandoor, shown by the level that first orders naan, and the sugar-cane press.
void buildTandoorAndCane(Object* layout, GameManager* gm, bool unlocksByLevel) {
    IndianDishesHolderManager* dishes = indianDishesManagerOf(gm, layout);
    Object* makers = makersOf(layout);
    const Vec3 tandoorAt{870, 680, 0};
    auto* tandoor = tapMaker<Tandoor>(makers, "Tandoor", "tandoor_oven", tandoorAt);
    // When the plan unlocks by level the tandoor starts locked; otherwise it is open from the
    // start. The gol-gappa maker follows the same rule.
    tandoor->byDefaultUnlock = !unlocksByLevel;
    tandoor->indianDishesHolderManager = dishes;
    // The baking naan lies over the oven at the same position and stays hidden until it is shown.
    tandoor->nanInTandoor = pictureAt("NanInTandoor", tandoor->gameObject(), "naan_baking", tandoorAt, {70, 50}, false, false);
    // The last frame is the finished "naan", the same art the product template uses, so the
    // picture doesn't change when the batch becomes a product.
    tandoor->nanAnimationImages = {"naan_baking_a", "naan_baking_b", "naan_baking_c", "naan"};
    tandoor->productTemplate = productTemplate<Nan>(tandoor->gameObject(), "Nan", "naan", tandoorAt, false)->gameObject();
    dishes->tandoor = tandoor;

    auto* cane = drinkMachine<SugerCaneMachine>(makers, "SugerCaneMachine", "sugar_cane_machine", {1360, 680, 0});
    cane->indianDishesHolderManager = dishes;
    tieredFrames(cane, "sugar_cane_machine");
    // The glass template shares the press's position, so it has to stay inactive while the press
    // stands there.
    drinkTemplate<SugerCan_JuiceGlass>(cane, "sugar_cane_glass", {1360, 680, 0});
    dishes->sugerCaneMachine = cane;
}

// Kitchen 1's hummus maker: the set-up's refresh needs it in every kitchen-1
// level, so it is always built, and stands only where the "_3" set is played.
void buildHummusMaker(Object* layout, GameManager* gm, bool played) {
    IndianDishesHolderManager* dishes = indianDishesManagerOf(gm, layout);
    const Vec3 hummusAt{1115, 680, 0};
    auto* hummus = tapMaker<HummusMaking>(makersOf(layout), "HummusMaking", "hummus_maker", hummusAt);
    // Open regardless of the plan, unlike the tandoor. Whether the player sees it is decided by
    // setActive below.
    hummus->byDefaultUnlock = true;
    hummus->indianDishesHolderManager = dishes;
    hummus->hummus1AnimationImages = {"hummus_maker_a", "hummus_maker_b", "hummus_maker_c"};
    hummus->hummus2AnimationImages = {"hummus_maker_1a", "hummus_maker_1b", "hummus_maker_1c"};
    hummus->hummus3AnimationImages = {"hummus_maker_2a", "hummus_maker_2b", "hummus_maker_2c"};
    // The running list starts on the first tier's frames. It is also the list checkLists tests, so
    // it must not be left empty.
    hummus->hummusAnimationImages = hummus->hummus1AnimationImages;
    hummus->productTemplate = productTemplate<Hummus>(hummus->gameObject(), "Hummus", "hummus", hummusAt, false)->gameObject();
    // An unplayed hummus maker is built and switched off rather than left out, so the references
    // set below are filled in either case.
    hummus->gameObject()->setActive(played);
    // Registered twice, with the dishes manager and with the game manager; replacing the station
    // means updating both.
    dishes->hummus = hummus;
    gm->hummuseMaker = hummus;
}

// Kitchen 1's "_3" set: the coffee-cup machine and the fries station's smoke.
void buildCoffeeAndFries(Object* layout, GameManager* gm) {
    IndianDishesHolderManager* dishes = indianDishesManagerOf(gm, layout);
    auto* coffee = drinkMachine<CoffeeMachine>(makersOf(layout), "CoffeeMachine", "coffee_machine", {1605, 680, 0});
    coffee->indianDishesHolderManager = dishes;
    tieredFrames(coffee, "coffee_machine");
    drinkTemplate<CoffeeCup>(coffee, "coffee_cup", {1605, 680, 0});
    dishes->sugerCoffeeMachine = coffee;

    // The fries station's smoke; it rises from level 125 on.
    Object* fries = pictureAt("FriesStation", layout, "fries_station", {1780, 680, 0}, {110, 110}, false);
    // The smoke is created hidden, 80 units above the station, and handed to CheckForFries.
    fries->addComponent<CheckForFries>()->smok =
        pictureAt("Smoke", fries, "smoke", {1780, 600, 0}, {70, 70}, false, false);
}

// Unlike the naan, hummus and lassi sets, these stations refer to the game manager directly, so no
// dishes manager is created here.
void buildPieAndSoda(Object* layout, GameManager* gm) {
    Object* makers = makersOf(layout);
    const Vec3 pieAt{1000, 680, 0};
    auto* pie = tapMaker<PieMaker>(makers, "PieMaker", "pie_oven", pieAt);
    pie->gameManager = gm;
    pie->Glow = pictureAt("Glow", pie->gameObject(), "tutorial_glow", pieAt, {170, 150}, false, false);
    // Each pair holds the open door first and the closed one second; keep that order in all three
    // tiers. The oven starts with the first pair.
    pie->upgrade0OpenCloseDoor = {"pie_oven_open", "pie_oven_closed"};
    pie->upgrade1OpenCloseDoor = {"pie_oven_open_1", "pie_oven_closed_1"};
    pie->upgrade2OpenCloseDoor = {"pie_oven_open_2", "pie_oven_closed_2"};
    pie->openCloseDoor = pie->upgrade0OpenCloseDoor;
    pie->productTemplate = productTemplate<Pie>(pie->gameObject(), "Pie", "pie", pieAt, false)->gameObject();
    gm->pieMaker = pie;

    // Made before the loop, because each machine stores a reference to it and is then added to its
    // juicerSoda list.
    auto* sodas = eng::newObject("Jicer_Soda_Manager", layout)->addComponent<Jicer_Soda_Manager>();
    sodas->gameManager = gm;
    gm->juicer_Soda_Mangaer = sodas;
    // The machines stand at x = 1450, 1600 and 1750 and join juicerSoda in that order, so index 0
    // is the leftmost, unlocked one.
    for (int i = 0; i < 3; ++i) {
        const Vec3 at{1450.0f + 150.0f * i, 680, 0};
        auto* soda = drinkMachine<Juicer_Soda>(makers, "Juicer_Soda" + std::to_string(i + 1), "soda_machine", at);
        soda->juicer_Soda_Manager = sodas;
        // Machines open as their holders are bought; the first stands open.
        soda->isLocked = i != 0;
        // The pour picture is hidden at first and sits 20 units below the machine's centre,
        // between it and the glass at 50 below.
        soda->poringImages = pictureAt("Pouring", soda->gameObject(), "soda_pour", at + Vec3{0, 20, 0}, {30, 50}, false, false);
        // Keep at least two frames in a tier's list: checkLists logs a warning when the running
        // list has fewer.
        soda->spriteOf0Pouring = {"soda_pour_a", "soda_pour_b"};
        soda->spriteOf1Pouring = {"soda_pour_1a", "soda_pour_1b"};
        soda->spriteOf2Pouring = {"soda_pour_2a", "soda_pour_2b"};
        soda->spriteOfPouring = soda->spriteOf0Pouring;
        // The glass stands at the machine and is seen filling.
        auto* glass = productTemplate<Glass_Soda>(soda->gameObject(), "Glass_Soda", "soda_glass", at + Vec3{0, 50, 0}, true);
        // productTemplate switched the glass off, so it has to be switched on again here.
        glass->gameObject()->setActive(true);
        // Two kinds of art: soda_level is the drink shown inside the glass, while soda_full is the
        // filled glass used as the table image.
        glass->fillImages = tiers("soda_level");
        glass->upgradeTableImage = tiers("soda_full");
        glass->tableImage = "soda_full";
        auto* level = pictureAt("Level", glass->gameObject(), "soda_level", at + Vec3{0, 50, 0}, {60, 60}, false)
                          ->getComponent<eng::Image>();
        // The level is a child picture over the glass that fills vertically. An amount of 0 shows
        // no drink, and 1 would show the whole sprite.
        level->filled = true;
        level->fillMethod = eng::FillMethod::Vertical;
        level->fillAmount = 0;
        soda->glass = glass->gameObject();
        sodas->juicerSoda.push_back(soda);
    }
}

void buildBakery(Object* layout, GameManager* gm) {
    Object* makers = makersOf(layout);
    const Vec3 cakeAt{1260, 680, 0};
    auto* cake = tapMaker<CakeMaker>(makers, "CakeMaker", "cake_maker", cakeAt);
    cake->gameManager = gm;
    // Despite their names, these two fields hold the cake maker's baking picture and its idle one.
    // The idle art is the same "cake_maker" the station is built with.
    cake->cookedfries = "cake_maker_baking";
    cake->uncookedFries = "cake_maker";
    cake->OilParticles = pictureAt("OilParticles", cake->gameObject(), "star", cakeAt + Vec3{0, -60, 0}, {50, 50}, false);
    cake->OilParticles->addComponent<eng::ParticleSystem>();
    // The three lists have 3, 6 and 9 frames, and each longer one begins with the whole of the
    // shorter one. Art added for a later cut belongs at the end.
    cake->cake1CuttAnimation = {"cake_cut_a", "cake_cut_b", "cake_cut_c"};
    cake->cake2CuttAnimation = {"cake_cut_a", "cake_cut_b", "cake_cut_c", "cake_cut_d", "cake_cut_e", "cake_cut_f"};
    cake->cake3CuttAnimation = {"cake_cut_a", "cake_cut_b", "cake_cut_c", "cake_cut_d", "cake_cut_e",
                                "cake_cut_f", "cake_cut_g", "cake_cut_h", "cake_cut_i"};
    auto* cakeItem = productTemplate<Cake>(cake->gameObject(), "Cake", "cake", cakeAt, false);
    // productTemplate leaves the id alone, so this builder sets it on the template itself, as the
    // gol-gappa builder does.
    cakeItem->idOfProduct = "F1";
    cake->productTemplate = cakeItem->gameObject();
    gm->cakeMaker = cake;

    // Three waffle irons, each with the waffle of its tag in front.
    Object* waffles = eng::newObject("Waffles", layout);
    // Pointers to the three separate GameManager fields, so the loop can fill them by index; the
    // order here ties each iron to its field.
    eng::Ref<WafleJuicer>* fields[3] = {&gm->waflejuicer1, &gm->waflejuicer2, &gm->waflejuicer3};
    for (int i = 0; i < 3; ++i) {
        // The irons stand at x = 1000, 1170 and 1340, a step of 170 for pictures 140 wide.
        const Vec3 at{1000.0f + 170.0f * i, 915, 0};
        Object* stand = pictureAt("WafleMachine" + std::to_string(i + 1), waffles, "waffle_iron", at, {140, 110}, false);
        // The juicer component lives on the lid, not on the stand, so originalJuicer, the timer
        // and the batter all belong to the lid object.
        Object* jugObj = pictureAt("WafleJuicer", stand, "waffle_iron_lid", at + Vec3{0, -40, 0}, {120, 50}, false);
        auto* jug = jugObj->addComponent<WafleJuicer>();
        jug->gameManager = gm;
        jug->originalJuicer = jugObj;
        jug->timer = timerBeside(jugObj, at);
        jug->poringImages = pictureAt("Batter", jugObj, "waffle_batter", at, {40, 40}, false, false);
        jug->spriteOfPouring = tiers("waffle_batter");
        jug->upgradeImage = tiers("waffle_iron");
        jug->CloseWafleImage = "waffle_iron_closed";
        // The waffle is a child of the stand, beside the lid rather than under it, so hiding or
        // moving the lid leaves it in place.
        Object* w = pictureAt("Wafle" + std::to_string(i + 1), stand, "waffle_raw", at + Vec3{0, 10, 0}, {90, 70}, true);
        // The tag counts from 1 and unlockedNumber from 0: the first iron has "wafle1" and 0, the
        // third "wafle3" and 2.
        w->tag = "wafle" + std::to_string(i + 1);
        pictureAt("Filling", w, "waffle", at + Vec3{0, 10, 0}, {90, 70}, false, false);
        auto* wafle = w->addComponent<Wafle>();
        wafle->gameManager = gm;
        wafle->isDrink = false;
        wafle->unlockedNumber = i;
        wafle->upgradeImage = tiers("waffle_raw");
        wafle->fillImages = tiers("waffle");
        // The juicer's glass is simply what it pours into, here the waffle; in the coffee jug the
        // same field holds a coffee glass.
        jug->glass = w;
        *fields[i] = jug;
    }

    // The coffee jug over its glass.
    const Vec3 jugAt{1600, 880, 0};
    Object* coffeeStand = eng::newObject("CoffeeJug", layout);
    Object* jugObj = pictureAt("CoffeeJuicer", coffeeStand, "coffee_jug", jugAt, {100, 110}, false);
    auto* jug = jugObj->addComponent<CoffeeJuicer>();
    jug->gameManager = gm;
    jug->originalJuicer = jugObj;
    jug->timer = timerBeside(jugObj, jugAt);
    // The stream is offset 40 to the left and 40 down from the jug, which puts it at {1560, 920},
    // and it starts hidden.
    jug->poringImages = pictureAt("Stream", jugObj, "coffee_stream", jugAt + Vec3{-40, 40, 0}, {20, 60}, false, false);
    jug->spriteOfPouring = tiers("coffee_stream");
    jug->upgradeImage = tiers("coffee_jug");
    // Three coffee glasses beside it, all open: nothing writes their keys.
    for (int i = 0; i < 3; ++i) {
        // The glasses stand at x = 1690, 1770 and 1850. At 70 wide they are 10 apart.
        const Vec3 glassAt{1690.0f + 80.0f * static_cast<float>(i), 850, 0};
        Object* g = pictureAt("Coffee " + std::to_string(i + 1), coffeeStand, "coffee_glass", glassAt, {70, 80}, true);
        // Works like the soda glass: a vertically filled child picture that starts at 0, so the
        // glass looks empty.
        auto* level = pictureAt("Level", g, "coffee_level", glassAt, {60, 70}, false)->getComponent<eng::Image>();
        level->filled = true;
        level->fillMethod = eng::FillMethod::Vertical;
        level->fillAmount = 0;
        auto* coffee = g->addComponent<Coffee>();
        coffee->gameManager = gm;
        coffee->isDrink = true;
        coffee->unlockedNumber = i;
        coffee->upgradeImage = tiers("coffee_glass");
        coffee->fillImages = tiers("coffee_level");
        // The jug holds a single glass reference, and it goes to the leftmost one.
        if (i == 0) jug->glass = g;
    }
    gm->coffeejuicer = jug;
}

// Kitchen 3's "_1" set: the gol-gappa maker, shown by the level that first
// orders gol gappa, and the lassi pot.
void buildGolGappyAndLassi(Object* layout, GameManager* gm, bool unlocksByLevel) {
    IndianDishesHolderManager* dishes = indianDishesManagerOf(gm, layout);
    Object* makers = makersOf(layout);
    const Vec3 makerAt{880, 680, 0};
    auto* maker = tapMaker<GolGappyMaker>(makers, "GolGappyMaker", "gol_gappa_maker", makerAt);
    maker->byDefaultUnlock = !unlocksByLevel;
    maker->indianDishesHolderManager = dishes;
    auto* portion = productTemplate<GolGappy>(maker->gameObject(), "GolGappy", "gol_gappa", makerAt, false);
    // Set on the template, before the maker stores it.
    portion->idOfProduct = "D1_1";
    maker->productTemplate = portion->gameObject();
    dishes->golGappyMaker = maker;

    const Vec3 potAt{1120, 680, 0};
    auto* pot = drinkMachine<Chatti_Lassi>(makers, "Chatti_Lassi", "lassi_pot", potAt);
    pot->indianDishesHolderManager = dishes;
    pot->glassToMake = 1;
    // The stirring picture is an overlay over the pot, slightly smaller than the pot's own 130 by
    // 130, and starts hidden. Its frames have their own list, so tieredFrames isn't used for this
    // machine.
    pot->chattiAnimation = pictureAt("Stirring", pot->gameObject(), "lassi_pot_stir", potAt, {110, 110}, false, false);
    pot->chattiAnimationSprite = {"lassi_pot_stir_a", "lassi_pot_stir_b", "lassi_pot_stir_c"};
    drinkTemplate<Glass_Lassi>(pot, "lassi", potAt);
    dishes->chatti_Lassi = pot;
}

// Frame lists the batches divide by or index into: a short one is logged here,
// when the kitchen is built, and the batch still ends on time.
void checkLists(GameManager* gm) {
    // A failed check only logs; building goes on. An empty tandoor list gives "Kitchen makers: the
    // tandoor's frames is shorter than its batch needs".
    auto check = [](bool ok, const char* what) {
        if (!ok) eng::log::warn("Kitchen makers: ", what, " is shorter than its batch needs");
    };
    // The manager exists only if a set that uses it was built, and it may hold just some of the
    // stations, so each one is tested before its list is read.
    if (auto* m = gm->indianDishesHolderManager.get()) {
        if (m->tandoor) check(!m->tandoor->nanAnimationImages.empty(), "the tandoor's frames");
        if (m->hummus) check(!m->hummus->hummusAnimationImages.empty(), "the hummus maker's frames");
        if (m->sugerCaneMachine) check(!m->sugerCaneMachine->machineAnimationSprite.empty(), "the sugar-cane frames");
        if (m->sugerCoffeeMachine) check(!m->sugerCoffeeMachine->machineAnimationSprite.empty(), "the coffee machine's frames");
        if (m->chatti_Lassi) check(!m->chatti_Lassi->chattiAnimationSprite.empty(), "the lassi pot's frames");
    }
    // Soda machines need two pour frames where the other lists need one, and each machine in the
    // list is checked separately.
    if (auto* sodas = gm->juicer_Soda_Mangaer.get())
        for (auto& s : sodas->juicerSoda)
            if (s) check(s->spriteOfPouring.size() >= 2, "a soda machine's pour frames");
}

} // namespace

// Builds the stations of each dish set that has a layout in this kitchen and skips the sets whose
// layout is null. Without a game manager nothing is built, since the builders write their stations
// into it.
void buildMakers(KitchenBuild& kitchen) {
    GameManager* gm = kitchen.gameManager;
    if (!gm) return;
    const bool byLevel = kitchen.plan.unlocksByLevel();
    if (Object* l = kitchen.layoutOf(DishSet::Set2)) buildTandoorAndCane(l, gm, byLevel);
    // Tests for the built layout of kitchen 1, not for a dish set. A level with that layout but
    // without Set3 still gets the hummus maker, switched off.
    if (Object* l = kitchen.builtLayout(1)) buildHummusMaker(l, gm, kitchen.layoutOf(DishSet::Set3) != nullptr);
    if (Object* l = kitchen.layoutOf(DishSet::Set3)) buildCoffeeAndFries(l, gm);
    if (Object* l = kitchen.layoutOf(DishSet::Set0)) buildPieAndSoda(l, gm);
    if (Object* l = kitchen.layoutOf(DishSet::Bakery)) buildBakery(l, gm);
    if (Object* l = kitchen.layoutOf(DishSet::Set1)) buildGolGappyAndLassi(l, gm, byLevel);
    // Must come last: it reads the references the builders have just set, and a station not yet
    // registered would be passed over without a warning.
    checkLists(gm);
}
