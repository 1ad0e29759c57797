// The waffle machines and the coffee jug on the hand clock.
#include "platform/Tween.h"
#include "tests/stations/MakersFixture.h"

using namespace eng;
using namespace makers_test;

namespace {

// Fixture that wires one waffle iron and one coffee jug to the game manager by hand. Tests ask for
// a fill through the manager, advance the clock in small steps on either side of an expected
// change, and read the flags and pictures.
class JugFillerTest : public MakersTest {
protected:
    Object* machine = nullptr;   // the waffle machine's stand, whose picture shows the baked iron
    WafleJuicer* iron = nullptr;
    CoffeeJuicer* jug = nullptr;
    Wafle* waffle = nullptr;
    Coffee* coffee = nullptr;

    template <class G>
    G* item(const std::string& name, Object* parent) {
        Object* o = newObject(name, parent);
        o->addComponent<Image>();
        // The filling has to be the item's first child, because fillOf() looks for it at child 0.
        auto* level = newObject("Filling", o)->addComponent<Image>();
        level->filled = true;
        auto* g = o->addComponent<G>();
        // Picture names are built from the item's name and the tier, so "Wafle" at tier 2 shows
        // "WafleFill2".
        g->fillImages = {name + "Fill0", name + "Fill1", name + "Fill2"};
        g->upgradeImage = {name + "0", name + "1", name + "2"};
        return g;
    }
    template <class J>
    J* filler(const std::string& name, Object* parent) {
        Object* o = newObject(name, parent);
        o->addComponent<Image>();
        auto* j = o->addComponent<J>();
        j->gameManager = gm;
        j->originalJuicer = o;
        j->timer = ring(o);
        j->poringImages = newObject("Pour", o);
        // The type of j depends on J, so the template keyword is needed for the compiler to read
        // the angle bracket as a template argument.
        j->poringImages->template addComponent<Image>();
        j->poringImages->setActive(false);
        j->upgradeImage = {name + "0", name + "1", name + "2"};
        j->spriteOfPouring = {"pour0", "pour1", "pour2"};
        return j;
    }
    // Each test calls this itself instead of having it run in SetUp, which lets the tier test
    // store its key before anything is built. A waffle takes 5 s and a coffee 3 s, not counting
    // the lead-in and the turn back.
    void build() {
        setSeconds(GameConstants::timerOfWafle, 5);
        setSeconds(GameConstants::timerOfJuicer, 3);
        {
            BuildScope b;
            machine = newObject("WafleMachine", counter);
            machine->addComponent<Image>()->sprite = "open";
            // The iron is a child of the machine, and the baked picture from the iron's own set
            // appears on the machine's Image, not on the iron's.
            iron = filler<WafleJuicer>("WafleJuicer", machine);
            waffle = item<Wafle>("Wafle", machine);
            // The tag selects the machine: "wafle1" reaches the iron stored in waflejuicer1, while
            // an unmatched tag such as "wafle7" starts nothing.
            waffle->gameObject()->tag = "wafle1";
            iron->glass = waffle->gameObject();
            gm->waflejuicer1 = iron;
            jug = filler<CoffeeJuicer>("CoffeeJuicer", counter);
            coffee = item<Coffee>("Coffee", counter);
            jug->glass = coffee->gameObject();
            gm->coffeejuicer = jug;
        }
        world().frame(kFrame);
    }
    // Works for a timer ring as well as for a waffle or coffee, since in each the fill picture is
    // the first child.
    Image* fillOf(Object* o) const { return o->child(0)->getComponent<Image>(); }
};

// The checks bracket this timeline: a lead-in of about 0.4 s, 5 s of ring, 1 s of waiting and
// about 0.1 s of turning back, so the iron is done near 6.5 s.
TEST_F(JugFillerTest, WaffleRingFillsAfterTheLeadInAndTheWaffleReportsASecondLater) {
    build();
    gm->wafleFillGlass(waffle->gameObject());
    EXPECT_TRUE(iron->isWorking);
    world().advance(0.35);
    EXPECT_FALSE(iron->timer->activeSelf());   // still the lead-in
    world().advance(5.0);                      // 5.35 s
    EXPECT_TRUE(iron->poringImages->activeSelf());
    EXPECT_LT(fillOf(iron->timer.get())->fillAmount, 1.0f);
    world().advance(0.1);                      // 5.45 s: full, shrinking
    EXPECT_FLOAT_EQ(fillOf(iron->timer.get())->fillAmount, 1.0f);
    EXPECT_TRUE(iron->timer->activeSelf());
    world().advance(0.3);                      // 5.75 s
    EXPECT_FALSE(iron->timer->activeSelf());
    world().advance(0.7);                      // 6.45 s
    EXPECT_TRUE(iron->isWorking);
    world().advance(0.1);                      // 6.55 s
    EXPECT_FALSE(iron->isWorking);
    EXPECT_TRUE(waffle->isFilled);
    EXPECT_FALSE(iron->poringImages->activeSelf());
    // The baked look is tier 2's at tier 0 too.
    EXPECT_EQ(machine->getComponent<Image>()->sprite, "WafleJuicer2");
    EXPECT_EQ(fillOf(waffle->gameObject())->sprite, "WafleFill2");
    EXPECT_TRUE(waffle->gameObject()->child(0)->activeSelf());
}

// With a lead-in of about 0.4 s and 3 s of filling, the glass is full near 3.4 s. It is marked
// filled at that point, while the jug stays busy until it has turned back, near 3.5 s.
TEST_F(JugFillerTest, CoffeeFillsOverItsTimeAndReportsAfterTheTurnBack) {
    build();
    gm->coffeFillGlass(coffee->gameObject());
    world().advance(3.35);
    EXPECT_FALSE(coffee->isFilled);
    world().advance(0.1);                      // 3.45 s: filled, turning back
    EXPECT_TRUE(coffee->isFilled);
    EXPECT_FLOAT_EQ(fillOf(coffee->gameObject())->fillAmount, 1.0f);
    EXPECT_TRUE(jug->isWorking);
    world().advance(0.1);                      // 3.55 s
    EXPECT_FALSE(jug->isWorking);
}

TEST_F(JugFillerTest, RequestsWhileFillingOrForAFilledItemAreDropped) {
    build();
    Wafle* second = nullptr;
    {
        BuildScope b;
        second = item<Wafle>("Wafle", machine);
        second->gameObject()->tag = "wafle1";
    }
    gm->wafleFillGlass(waffle->gameObject());
    gm->wafleFillGlass(second->gameObject());
    world().advance(7);
    EXPECT_TRUE(waffle->isFilled);
    EXPECT_FALSE(second->isFilled);   // not queued
    gm->coffeFillGlass(coffee->gameObject());
    coffee->isFilled = true;
    world().advance(4);
    // The 4 s above outlast the jug's run of about 3.5 s, so it is idle here and the refusal comes
    // from the glass's isFilled flag, not from a busy jug.
    jug->jugFillGlass(coffee->gameObject());
    EXPECT_FALSE(jug->isWorking);
    // A tag no machine has is ignored.
    second->gameObject()->tag = "wafle7";
    gm->wafleFillGlass(second->gameObject());
    EXPECT_FALSE(iron->isWorking);
}

// The jug is sent home at 0.2 s and again at 6.45 s. The fill must still end by 6.55 s, just as in
// an undisturbed run.
TEST_F(JugFillerTest, SendingTheJugHomeMidFillLeavesTheFillAndItsReportWhole) {
    build();
    gm->wafleFillGlass(waffle->gameObject());
    world().advance(0.2);
    gm->placeWafleJugOnOriginalPlace1();   // in the lead-in
    world().advance(6.25);                 // 6.45 s: turning back
    gm->placeWafleJugOnOriginalPlace1();
    world().advance(0.1);
    EXPECT_FALSE(iron->isWorking);
    EXPECT_TRUE(waffle->isFilled);
    EXPECT_EQ(fillOf(waffle->gameObject())->sprite, "WafleFill2");
    // Once idle the jug's tweens stop at once.
    tween::rotateTo(iron->gameObject(), 90, 1);
    // Left alone, the tween would reach 90 degrees within the 1.1 s below. A final angle of 0
    // shows that it was stopped and the jug put back.
    gm->placeWafleJugOnOriginalPlace1();
    world().advance(1.1);
    EXPECT_FLOAT_EQ(iron->gameObject()->rotationZ(), 0.0f);
}

// With the power-up on, the jug is still busy at 3.3 s and done by 3.6 s, which fits the normal
// run of about 3.5 s.
TEST_F(JugFillerTest, InstantCookingDoesNotShortenAFill) {
    build();
    gm->activePowerUp(2);
    gm->coffeFillGlass(coffee->gameObject());
    world().advance(3.3);
    EXPECT_TRUE(jug->isWorking);
    world().advance(0.3);
    EXPECT_FALSE(jug->isWorking);
}

TEST_F(JugFillerTest, TierSetsTheJugAndPourPicturesAndTheCoffeeGlassAsksForItsFill) {
    Settings::setInt(GameConstants::unlockCoffeeGlasses + "1", 1);
    build();
    // One call refreshes the jug, its pour picture and its glass. The stored key makes each take
    // index 1 of its own picture set.
    jug->upgradeItem();
    EXPECT_EQ(jug->gameObject()->getComponent<Image>()->sprite, "CoffeeJuicer1");
    EXPECT_EQ(jug->poringImages->getComponent<Image>()->sprite, "pour1");
    EXPECT_EQ(coffee->gameObject()->getComponent<Image>()->sprite, "Coffee1");
    EXPECT_TRUE(jug->isWorking);   // the refreshed glass asked for its fill
}

} // namespace
