/*
 * Builds a small kitchen in a fresh world before a test and tears it down afterwards, so makers
 * and machines can run on a hand-driven clock. Station builders add a station under the shared
 * counter, give it distinct sprite names per tier, and link it to its holder manager or controller
 * where it has one. They must run inside a BuildScope, so that the links are in place before the
 * station wakes. Results are then read back from two recorders: the captured log for products
 * handed on, and the recording sound backend for clips played.
 */
#pragma once
// A counter for the maker, drink-machine and jug tests: the long-lived
// services, a controller that never starts, the tutorial, and helpers that
// build one station of each kind with a ring, frames and a product template.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/ProductsGame.h"
#include "foundation/SoundManager.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Anim.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "serving/Holders.h"
#include "serving/HolderManagers.h"
#include "serving/PouredGlass.h"
#include "stations/DrinkMachine.h"
#include "stations/JugFiller.h"
#include "stations/TapMaker.h"

namespace makers_test {

constexpr double kFrame = 1.0 / 60.0;

// Products that reached a manager's entry point (those find no holder yet).
inline int handedTo(const eng::LogCapture& log, const std::string& entry) {
    // A line counts once if it contains the entry name directly followed by the refusal text. No
    // holders are built here, so one refused product leaves one line and the count equals the
    // products handed over.
    int n = 0;
    for (auto& l : log.lines()) n += l.find(entry + ": no holder takes") != std::string::npos;
    return n;
}

class MakersTest : public ::testing::Test {
public:
    // SetUp points these four at new objects. A test that calls SetUp a second time must also
    // build its stations again, because the earlier ones belonged to the world that was reset.
    eng::Object* counter = nullptr;
    GameManager* gm = nullptr;
    IndianDishesHolderManager* dishes = nullptr;
    Jicer_Soda_Manager* sodas = nullptr;
    // Lives as long as the fixture object and is not emptied by SetUp, so hand-off counts add up
    // across a second SetUp in the same test.
    eng::LogCapture log;

    void SetUp() override {
        // The reset comes first, so nothing from an earlier test, or from an earlier SetUp in a
        // looping test, runs beside the new kitchen.
        eng::world().reset();
        // Settings are opened anew here, so a test has to write its batch lengths and upgrade keys
        // after SetUp, not before.
        eng::Settings::openInMemory();
        // A new recorder per SetUp makes played() count from zero.
        eng::sound::setBackend(std::make_shared<eng::RecordingSoundBackend>());
        // Holds back waking until SetUp returns. The managers and the sound clips are therefore
        // fully linked when the components first run.
        eng::BuildScope b;
        eng::Object* services = eng::newObject("Services");
        services->addComponent<ItemsEconomy>();
        services->addComponent<ProductsGame>();
        auto* soundObj = eng::newObject("SoundManager", services);
        auto* sound = soundObj->addComponent<SoundManager>();
        sound->soundAudioSource = soundObj->addComponent<eng::EffectsSource>();
        // played() compares whole clip names, so tests must ask for "itemTap" and "sparkle"
        // exactly as they are written here.
        sound->itemTap = "itemTap";
        sound->sparckles = {"sparkle"};
        sound->golGappyMaking = "golGappyMaking";
        counter = eng::newObject("Kitchen");
        eng::Object* controller = eng::newObject("GameManager", counter);
        // Switched off before the component is added; the pointer in gm still works for links and
        // for stations that hand products to the controller.
        controller->setActive(false);   // the tests set the level by hand
        gm = controller->addComponent<GameManager>();
        eng::newObject("Tutorial", counter)->addComponent<Tutorial>();
        dishes = eng::newObject("IndianDishesHolderManager", counter)->addComponent<IndianDishesHolderManager>();
        dishes->gameManager = gm;
        gm->indianDishesHolderManager = dishes;
        sodas = eng::newObject("Jicer_Soda_Manager", counter)->addComponent<Jicer_Soda_Manager>();
        sodas->gameManager = gm;
        gm->juicer_Soda_Mangaer = sodas;
    }
    void TearDown() override { eng::world().reset(); }

    // Whole seconds. The length is picked up when a batch starts, so a change made after building
    // applies to the next batch.
    static void setSeconds(const std::string& key, int s) { eng::Settings::setInt(key, s); }

    // What `make` builds, woken as one batch, after the first frame.
    template <class Make>
    auto built(Make make) {
        // The decltype doesn't call make; it only takes the pointer type, so that made can outlive
        // the inner block.
        decltype(make()) made = nullptr;
        {
            eng::BuildScope b;
            made = make();
        }
        // The scope must have closed before this frame. Machines that start themselves are already
        // working when built() returns, so a test's clock runs from here.
        eng::world().frame(kFrame);
        return made;
    }

    int handedTo(const std::string& entry) const { return makers_test::handedTo(log, entry); }
    static int played(const std::string& clip) {
        int n = 0;
        for (auto& e : eng::sound::recording()->events) n += e.clip == clip;
        return n;
    }

    // The fill image has to be the first child, since ringFill() finds it by index. The ring
    // begins hidden and the station shows it for a batch.
    static eng::Object* ring(eng::Object* parent) {
        eng::Object* t = eng::newObject("Timer", parent);
        t->addComponent<eng::Image>()->sprite = "ring";
        auto* fill = eng::newObject("Fill", t)->addComponent<eng::Image>();
        fill->filled = true;
        t->setActive(false);
        return t;
    }
    static eng::Image* ringFill(eng::Object* t) { return t->child(0)->getComponent<eng::Image>(); }

    // Makes the template that a station clones. It is inactive, which keeps it out of counts of
    // live clones even though it sits under the station with the same name. The name doubles as
    // sprite prefix: "Nan" at tier 2 shows "Nan2". The level image must stay child 0, where the
    // soda test looks for it.
    template <class P>
    static eng::Object* productOf(eng::Object* station, const std::string& name) {
        eng::Object* o = eng::newObject(name, station);
        o->setPosition({400, 300, 0});
        o->addComponent<eng::Image>()->sprite = name;
        auto* p = o->addComponent<P>();
        p->upgradedImage = {name + "0", name + "1", name + "2"};
        eng::Image* level = eng::newObject("Level", o)->addComponent<eng::Image>();
        level->filled = true;
        o->setActive(false);
        return o;
    }

    // Built inside a BuildScope by the caller.
    template <class M>
    M* maker(const std::string& name) {
        // Works for makers started by a tap, hence isClickable. The three upgrade pictures are
        // indexed by tier from 0, so "Tandoor2" marks the top one.
        eng::Object* o = eng::newObject(name, counter);
        o->addComponent<eng::Image>()->sprite = name;
        auto* m = o->addComponent<M>();
        m->isClickable = true;
        m->upgradeImage = {name + "0", name + "1", name + "2"};
        m->timer = ring(o);
        return m;
    }

    Tandoor* tandoor() {
        auto* t = maker<Tandoor>("Tandoor");
        // Keeps the maker visible without an unlock key in the settings.
        t->byDefaultUnlock = true;
        t->indianDishesHolderManager = dishes;
        t->nanInTandoor = eng::newObject("NanInTandoor", t->gameObject());
        t->nanInTandoor->addComponent<eng::Image>();
        t->nanInTandoor->setActive(false);
        // Four frames make the step easy to work out: a 7 second batch changes picture every 7 / 4
        // = 1.75 seconds.
        t->nanAnimationImages = {"f0", "f1", "f2", "f3"};
        t->productTemplate = productOf<Nan>(t->gameObject(), "Nan");
        dishes->tandoor = t;
        return t;
    }
    GolGappyMaker* golGappyMaker() {
        auto* m = maker<GolGappyMaker>("GolGappyMaker");
        m->byDefaultUnlock = true;
        m->indianDishesHolderManager = dishes;
        m->productTemplate = productOf<GolGappy>(m->gameObject(), "GolGappy");
        dishes->golGappyMaker = m;
        return m;
    }
    HummusMaking* hummusMaker() {
        auto* m = maker<HummusMaking>("HummusMaking");
        m->indianDishesHolderManager = dishes;
        m->hummus1AnimationImages = {"f0", "f1", "f2", "f3"};
        m->hummus2AnimationImages = {"g0", "g1", "g2", "g3"};
        m->hummus3AnimationImages = {"h0", "h1", "h2", "h3"};
        // The set in use. It starts as the first tier's and upgradeItem() swaps it, so a changed
        // first letter in the sprite name reveals the tier.
        m->hummusAnimationImages = m->hummus1AnimationImages;
        m->productTemplate = productOf<Hummus>(m->gameObject(), "Hummus");
        dishes->hummus = m;
        return m;
    }
    PieMaker* pieMaker() {
        auto* m = maker<PieMaker>("PieMaker");
        m->gameManager = gm;
        m->Glow = eng::newObject("Glow", m->gameObject());
        m->Glow->setActive(false);
        // Order matters: index 0 is the open door shown at rest, index 1 the closed door shown
        // during a batch.
        m->upgrade0OpenCloseDoor = {"open0", "closed0"};
        m->upgrade1OpenCloseDoor = {"open1", "closed1"};
        m->upgrade2OpenCloseDoor = {"open2", "closed2"};
        m->openCloseDoor = m->upgrade0OpenCloseDoor;
        m->productTemplate = productOf<Pie>(m->gameObject(), "Pie");
        gm->pieMaker = m;
        return m;
    }
    CakeMaker* cakeMaker() {
        auto* m = maker<CakeMaker>("CakeMaker");
        m->gameManager = gm;
        // Despite the field names, this is the picture during a batch, and uncookedFries is the
        // one at rest.
        m->cookedfries = "baking";
        m->uncookedFries = "idle";
        // The tiers have 3, 6 and 9 cutting frames, so the size of the chosen list alone tells
        // which tier was applied.
        m->cake1CuttAnimation = {"c0", "c1", "c2"};
        m->cake2CuttAnimation = {"c0", "c1", "c2", "c3", "c4", "c5"};
        m->cake3CuttAnimation = {"c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8"};
        m->productTemplate = productOf<Cake>(m->gameObject(), "Cake");
        gm->cakeMaker = m;
        return m;
    }
    Fryer* fryer() {
        // Gets no manager link, because its products stay under the fryer. Two per batch lets a
        // test tell a full batch from a single clone.
        auto* m = maker<Fryer>("Fryer");
        m->whiteSmoke = eng::newObject("WhiteSmoke", m->gameObject());
        m->whiteSmoke->setActive(false);
        m->animationOfSoup = eng::newObject("Soup", m->gameObject());
        m->animationOfSoup->addComponent<eng::Animator>()->enabled = false;
        m->productTemplate = productOf<Fries>(m->gameObject(), "Fries");
        m->productsToMake = 2;
        return m;
    }

    // For machines that start on their own; unlike maker() it sets no clickable flag.
    template <class M>
    M* machine(const std::string& name) {
        eng::Object* o = eng::newObject(name, counter);
        o->addComponent<eng::Image>()->sprite = name;
        auto* m = o->addComponent<M>();
        m->upgradeImage = {name + "0", name + "1", name + "2"};
        m->timer = ring(o);
        return m;
    }
    // The glass template takes its name from the product's own row, so name and sprites follow the
    // glass type. The starting frames equal update1, the lowest tier's set.
    template <class M, class G>
    M* tiered(const std::string& name) {
        auto* m = machine<M>(name);
        m->indianDishesHolderManager = dishes;
        m->machineAnimationSprite = {"f0", "f1", "f2", "f3"};
        m->update1 = m->machineAnimationSprite;
        m->update2 = {"g0", "g1", "g2", "g3"};
        m->update3 = {"h0", "h1", "h2", "h3"};
        m->glass = productOf<G>(m->gameObject(), G::row().className);
        return m;
    }
    SugerCaneMachine* sugerCane() {
        auto* m = tiered<SugerCaneMachine, SugerCan_JuiceGlass>("SugerCaneMachine");
        dishes->sugerCaneMachine = m;
        return m;
    }
    CoffeeMachine* coffeeMachine() {
        auto* m = tiered<CoffeeMachine, CoffeeCup>("CoffeeMachine");
        dishes->sugerCoffeeMachine = m;
        return m;
    }
    Chatti_Lassi* lassi() {
        auto* m = machine<Chatti_Lassi>("Chatti_Lassi");
        m->indianDishesHolderManager = dishes;
        // The moving picture sits on a child object, apart from the machine's own sprite, and is
        // hidden until a batch runs.
        m->chattiAnimation = eng::newObject("Stirring", m->gameObject());
        m->chattiAnimation->addComponent<eng::Image>();
        m->chattiAnimation->setActive(false);
        m->chattiAnimationSprite = {"f0", "f1", "f2", "f3"};
        m->glassToMake = 2;
        m->glass = productOf<Glass_Lassi>(m->gameObject(), "Glass_Lassi");
        dishes->chatti_Lassi = m;
        return m;
    }
    Juicer_Soda* soda() {
        auto* m = machine<Juicer_Soda>("Juicer_Soda");
        m->juicer_Soda_Manager = sodas;
        m->poringImages = eng::newObject("Pouring", m->gameObject());
        m->poringImages->addComponent<eng::Image>();
        m->poringImages->setActive(false);
        m->spriteOf0Pouring = {"p0", "p1"};
        m->spriteOf1Pouring = {"q0", "q1"};
        m->spriteOf2Pouring = {"r0", "r1"};
        m->spriteOfPouring = m->spriteOf0Pouring;
        eng::Object* g = productOf<Glass_Soda>(m->gameObject(), "Glass_Soda");
        // Unlike the other templates, this one is active, as the machine fills it in view and then
        // clones it.
        g->setActive(true);   // the glass stands at the machine
        g->getComponent<Glass_Soda>()->tableImage = "onTable";
        m->glass = g;
        // The soda manager keeps a list, so a second soda() in one test adds a machine instead of
        // replacing the first.
        sodas->juicerSoda.push_back(m);
        return m;
    }
};

} // namespace makers_test
