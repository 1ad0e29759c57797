// Tap makers and drink machines on the hand clock: the batch timeline, the
// products per tier, instant cooking, frames, taps and restarts.
#include <functional>

#include "tests/stations/MakersFixture.h"

using namespace eng;
using namespace makers_test;

namespace {

// One station of the ten: how to build it, how a batch starts, when it ends
// and where its products go.
struct StationCase {
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    // Must be called inside an open BuildScope, as buildAndStart() does.
    std::function<Object*(MakersTest&)> build;   // returns the station's object
    bool tapped;                                  // a maker (tapped) or a machine (starts itself)
    double batchEnd;                              // seconds after the start, at T = 7
    double instantEnd;                            // under instant cooking
    const char* entry;                            // the hand-off; empty: the clones stay under it
    int products;
    bool sparkles;                                // the sparkle plays at an instant start
};

// Makers and machines keep the flag in separate base classes, so both are tried. The object must
// carry one of the two, since the second lookup is not checked.
bool working(Object* o) {
    if (auto* m = o->getComponent<TapMaker>()) return m->isWorking;
    return o->getComponent<DrinkMachine>()->isWorking;
}

// Looks at direct children only. The activeSelf() test leaves out the inactive template, which has
// the same name as its clones.
int clonesUnder(Object* o, const std::string& name) {
    int n = 0;
    for (int i = 0; i < o->childCount(); ++i) n += o->child(i)->name == name && o->child(i)->activeSelf();
    return n;
}

// MakersTest is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class StationTimeline : public MakersTest, public ::testing::WithParamInterface<StationCase> {
protected:
    Object* station = nullptr;

    void SetUp() override {
        // The base must run first, because it opens the settings that the loop below writes to.
        MakersTest::SetUp();
        // Gives the stations one common length, so the table can state its end times for 7
        // seconds.
        for (const std::string* key :
             {&GameConstants::timerOfTandoor, &GameConstants::timerOfgolGappyMaking, &GameConstants::timerOfHummusMachine,
              &GameConstants::timerOfPieMaking, &GameConstants::timerOfCakeMaking, &GameConstants::timerOfFryer,
              &GameConstants::timerOfSugerCaneMachine, &GameConstants::timerOfChattiLasi,
              &GameConstants::timerOfSodaMachine})
            setSeconds(*key, 7);
    }
    void buildAndStart(bool instant) {
        {
            BuildScope b;
            station = GetParam().build(*this);
            // Instant cooking has to be on before the scope closes. A machine starts its first
            // batch in the very next frame, and switching it on later would miss that batch.
            if (instant) {
                if (auto* m = station->getComponent<TapMaker>()) m->activeInstantCooking();
                else station->getComponent<DrinkMachine>()->activeInstantCooking();
            }
        }
        world().frame(kFrame);
        // Makers need the tap to begin; machines are already running by now.
        if (GetParam().tapped) world().tap(station);
    }
    int products() const {
        const StationCase& c = GetParam();
        // Handed-on products are counted in the log, the fryer's as live clones under the station.
        return *c.entry ? handedTo(c.entry) : clonesUnder(station, "Fries");
    }
};

TEST_P(StationTimeline, BatchEndsOnTimeAndHandsOnItsProducts) {
    const StationCase& c = GetParam();
    buildAndStart(false);
    EXPECT_TRUE(working(station));
    // Checks 0.05 seconds either side of the end. For a row with 7.1 that is 7.05, still working,
    // and 7.15, finished; the margin absorbs the frame steps.
    world().advance(c.batchEnd - 0.05);
    EXPECT_TRUE(working(station)) << c.name;
    // Products must come out together at the end, with none handed on early.
    EXPECT_EQ(products(), 0) << c.name;
    world().advance(0.1);
    EXPECT_FALSE(working(station)) << c.name;
    EXPECT_EQ(products(), c.products) << c.name;
    EXPECT_EQ(played("sparkle"), 0);
}

TEST_P(StationTimeline, InstantCookingShortensOnlyTheStationsThatHonourIt) {
    const StationCase& c = GetParam();
    buildAndStart(true);
    // Time can't run backwards: for an instant end of 0 the subtraction gives -0.05, so nothing is
    // advanced and the batch is checked 0.1 seconds after the start.
    world().advance(c.instantEnd - 0.05 > 0 ? c.instantEnd - 0.05 : 0);
    // Skipped for an end of 0, where the batch may already be over. For 0.1 it looks at 0.05
    // seconds, and for 7 at 6.95.
    if (c.instantEnd > 0.05) EXPECT_TRUE(working(station)) << c.name;
    world().advance(0.1);
    EXPECT_FALSE(working(station)) << c.name;
    EXPECT_EQ(products(), c.products) << c.name;
    EXPECT_EQ(played("sparkle"), c.sparkles ? 1 : 0) << c.name;
}

// The two end times show how a station treats instant cooking. Rows with 7 in both ignore it
// (cake, fryer, soda), four makers drop to 0, and three machines keep a tenth of a second of their
// 7.1. The sparkle belongs to the tandoor, GolGappy and hummus rows alone.
const StationCase kStations[] = {
    {"Tandoor", [](MakersTest& t) { return t.tandoor()->gameObject(); }, true, 7, 0, "placeNanOnPlace", 1, true},
    {"GolGappyMaker", [](MakersTest& t) { return t.golGappyMaker()->gameObject(); }, true, 7, 0, "placeGolGappyOnPlace", 1, true},
    {"HummusMaking", [](MakersTest& t) { return t.hummusMaker()->gameObject(); }, true, 7, 0, "placeHummusOnPlace", 1, true},
    {"PieMaker", [](MakersTest& t) { return t.pieMaker()->gameObject(); }, true, 7, 0, "sendPieOnPositions", 1, false},
    {"CakeMaker", [](MakersTest& t) { return t.cakeMaker()->gameObject(); }, true, 7, 7, "sendCakeOnPositions", 1, false},
    {"Fryer", [](MakersTest& t) { return t.fryer()->gameObject(); }, true, 7, 7, "", 2, false},
    {"SugerCaneMachine", [](MakersTest& t) { return t.sugerCane()->gameObject(); }, false, 7.1, 0.1, "sendSugerCaneGlassOnPositions", 1, false},
    {"CoffeeMachine", [](MakersTest& t) { return t.coffeeMachine()->gameObject(); }, false, 7.1, 0.1, "sendCoffeePositions", 1, false},
    {"Chatti_Lassi", [](MakersTest& t) { return t.lassi()->gameObject(); }, false, 7.1, 0.1, "sendLassiGlassOnPositions", 2, false},
    {"Juicer_Soda", [](MakersTest& t) { return t.soda()->gameObject(); }, false, 7, 7, "sendSodaGlassOnPositions", 1, false},
};

// Names the cases after their station, so a failure reads as "Tandoor" rather than an index.
INSTANTIATE_TEST_SUITE_P(Stations, StationTimeline, ::testing::ValuesIn(kStations),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- taps

TEST_F(MakersTest, TapsDuringABatchOrOnAnUnclickableMakerDoNothing) {
    setSeconds(GameConstants::timerOfTandoor, 7);
    Tandoor* t = built([&] { return tandoor(); });
    // The first tap must be refused entirely: no batch and no click.
    t->isClickable = false;
    world().tap(t->gameObject());
    EXPECT_FALSE(t->isWorking);
    EXPECT_EQ(played("itemTap"), 0);

    t->isClickable = true;
    world().tap(t->gameObject());
    EXPECT_TRUE(t->isWorking);
    EXPECT_TRUE(t->nanInTandoor->activeSelf());
    EXPECT_EQ(played("itemTap"), 1);
    world().advance(3);
    world().tap(t->gameObject());   // mid-batch: no sound, no second batch
    EXPECT_EQ(played("itemTap"), 1);
    // 7.1 seconds after the accepted tap. Had the tap at 3 seconds restarted the batch, it would
    // end at 10 and nothing would be handed on yet.
    world().advance(4.1);
    EXPECT_EQ(handedTo("placeNanOnPlace"), 1);
    EXPECT_FALSE(t->nanInTandoor->activeSelf());
}

// The fryer differs from the tandoor here. When it isn't free a tap is silent, but during a batch
// the tap still clicks and only the second batch is refused.
TEST_F(MakersTest, FryerTapMidBatchStillClicksButStartsNothing) {
    setSeconds(GameConstants::timerOfFryer, 5);
    Fryer* f = built([&] { return fryer(); });
    f->isFree = false;
    world().tap(f->gameObject());
    EXPECT_FALSE(f->isWorking);
    EXPECT_EQ(played("itemTap"), 0);
    f->isFree = true;
    world().tap(f->gameObject());
    EXPECT_TRUE(f->isWorking);
    EXPECT_TRUE(f->whiteSmoke->activeSelf());
    EXPECT_TRUE(f->animationOfSoup->getComponent<Animator>()->enabled);
    world().advance(2);
    world().tap(f->gameObject());
    // One click from the tap that started the batch and one from the tap in the middle.
    EXPECT_EQ(played("itemTap"), 2);
    // Reaches 5.1 seconds, just past the 5 second batch.
    world().advance(3.1);
    EXPECT_FALSE(f->isWorking);
    EXPECT_FALSE(f->whiteSmoke->activeSelf());
    // Nobody takes fries: the clones stay under the fryer, at half scale.
    ASSERT_EQ(clonesUnder(f->gameObject(), "Fries"), 2);
    EXPECT_FLOAT_EQ(f->lastClone->localScale().x, 0.5f);
    EXPECT_TRUE(f->lastClone->activeSelf());
}

// ---------------------------------------------------------------- rings and frames

TEST_F(MakersTest, MakerRingPopsFillsAndShrinksAwayAfterTheBatch) {
    setSeconds(GameConstants::timerOfPieMaking, 4);
    PieMaker* p = built([&] { return pieMaker(); });
    world().tap(p->gameObject());
    EXPECT_EQ(p->gameObject()->getComponent<Image>()->sprite, "closed0");
    EXPECT_TRUE(p->Glow->activeSelf());
    // By now the opening pop is over and the ring has settled at its resting scale.
    world().advance(0.45);
    EXPECT_NEAR(p->timer->localScale().x, 1.5f, 1e-3);   // 1.7, then 1.5
    // 0.45 + 3.6 = 4.05 seconds. The batch has just ended, so door and glow are back at rest while
    // the ring is still on its way out.
    world().advance(3.6);
    EXPECT_FALSE(p->isWorking);
    EXPECT_EQ(p->gameObject()->getComponent<Image>()->sprite, "open0");
    EXPECT_FALSE(p->Glow->activeSelf());
    EXPECT_TRUE(p->timer->activeSelf());   // shrinking
    // At 4.2 seconds the shrink is done and the ring is switched off.
    world().advance(0.15);
    EXPECT_FALSE(p->timer->activeSelf());
}

// The cake maker's ring keeps scale 1 throughout and vanishes at the end of the batch, with no
// shrink to wait for as in the pie maker.
TEST_F(MakersTest, CakeMakerRingHasNoPopsAndHidesWhenFull) {
    setSeconds(GameConstants::timerOfCakeMaking, 3);
    CakeMaker* c = built([&] { return cakeMaker(); });
    world().tap(c->gameObject());
    EXPECT_EQ(c->gameObject()->getComponent<Image>()->sprite, "baking");
    world().advance(1);
    EXPECT_FLOAT_EQ(c->timer->localScale().x, 1.0f);
    // 3.05 seconds in: the ring is gone and the resting picture is back at the same check.
    world().advance(2.05);
    EXPECT_FALSE(c->timer->activeSelf());
    EXPECT_EQ(c->gameObject()->getComponent<Image>()->sprite, "idle");
}

TEST_F(MakersTest, TandoorFramesStepByTheBatchTimeOverTheFrameCount) {
    setSeconds(GameConstants::timerOfTandoor, 7);   // 4 frames: every 1.75 s
    Tandoor* t = built([&] { return tandoor(); });
    world().tap(t->gameObject());
    Image* inside = t->nanInTandoor->getComponent<Image>();
    EXPECT_EQ(inside->sprite, "f0");
    // Just short of the first step at 1.75 seconds; the next 0.1 brings the clock to 1.8 and so to
    // the second frame.
    world().advance(1.7);
    EXPECT_EQ(inside->sprite, "f0");
    world().advance(0.1);
    EXPECT_EQ(inside->sprite, "f1");
    // The clock reads 5.35 seconds. The last frame begins at 3 x 1.75 = 5.25.
    world().advance(3.55);
    EXPECT_EQ(inside->sprite, "f3");
}

// The frame step is the batch time over the frame count, and here that count is 0. The end of the
// batch must depend on the clock and not on reaching a last frame.
TEST_F(MakersTest, AMakerWithoutFramesStillEndsOnTime) {
    setSeconds(GameConstants::timerOfHummusMachine, 2);
    HummusMaking* h = built([&] {
        HummusMaking* made = hummusMaker();
        // Cleared inside the build step, so the maker never wakes with frames.
        made->hummusAnimationImages.clear();
        return made;
    });
    world().tap(h->gameObject());
    world().advance(2.05);
    EXPECT_FALSE(h->isWorking);
    EXPECT_EQ(handedTo("placeHummusOnPlace"), 1);
}

TEST_F(MakersTest, MachineFramesStepInWholeSeconds) {
    // The times in `at` are measured from the first frame, not from one another, and pair up with
    // `shown` by index.
    struct Case { int seconds; std::vector<double> at; std::vector<const char*> shown; };
    // 7 s over 4 frames: one a second; 3 s: a step of 0, one frame per displayed frame.
    for (const Case& c : {Case{7, {0.02, 1.02, 2.02, 3.02, 6.5}, {"f0", "f1", "f2", "f3", "f3"}},
                          Case{3, {5 * kFrame}, {"f3"}}}) {
        // gtest has already called SetUp once. Calling it again gives each case an empty kitchen,
        // so the machine of the previous case isn't running too.
        SetUp();
        // The step is a whole-number division: 7 / 4 gives 1 second, so the last frame arrives at
        // 3 seconds and stays until the end. 3 / 4 gives 0, so the four pictures pass in
        // consecutive frames and the last one is showing after five.
        setSeconds(GameConstants::timerOfSugerCaneMachine, c.seconds);
        SugerCaneMachine* m = built([&] { return sugerCane(); });
        double now = 0;
        for (size_t i = 0; i < c.at.size(); ++i) {
            // advance() takes a difference, so the time already spent is subtracted: from 0.02 to
            // 1.02 is one second.
            world().advance(c.at[i] - now);
            now = c.at[i];
            EXPECT_EQ(m->gameObject()->getComponent<Image>()->sprite, c.shown[i]) << c.seconds << " s at " << now;
        }
    }
}

// Unlike the tiered machines, the pot loops at a fixed pace that doesn't depend on the batch
// length.
TEST_F(MakersTest, LassiPotCyclesItsFramesEveryTenthOfASecond) {
    setSeconds(GameConstants::timerOfChattiLasi, 7);
    Chatti_Lassi* m = built([&] { return lassi(); });
    Image* pot = m->chattiAnimation->getComponent<Image>();
    EXPECT_TRUE(m->chattiAnimation->activeSelf());
    EXPECT_EQ(pot->sprite, "f0");
    // Four steps have passed by 0.4 seconds, and step 4 of 4 frames is index 0 again.
    world().advance(0.42);
    EXPECT_EQ(pot->sprite, "f0");   // 0, 1, 2, 3, then round again
}

// ---------------------------------------------------------------- soda

TEST_F(MakersTest, SodaMachinePoursTheStandingGlassAndSendsAFullOneOnTheTable) {
    setSeconds(GameConstants::timerOfSodaMachine, 4);
    Juicer_Soda* s = built([&] { return soda(); });
    Image* pour = s->poringImages->getComponent<Image>();
    EXPECT_TRUE(s->poringImages->activeSelf());
    EXPECT_EQ(pour->sprite, "p0");
    world().advance(0.12);
    EXPECT_EQ(pour->sprite, "p1");
    // This is the level of the standing glass itself, which fills during the pour, not that of a
    // clone.
    Image* level = s->glass->child(0)->getComponent<Image>();
    // 2.12 of the 4 seconds are gone, a little over half the pour; the bound of 0.4 leaves room
    // below that.
    world().advance(2);
    EXPECT_GT(level->fillAmount, 0.4f);

    // The clone shows the poured glass on the table before it is handed on.
    Object* clone = nullptr;
    // 4.02 seconds in total, just past the end of the pour.
    world().advance(1.9);
    EXPECT_FALSE(s->isWorking);
    // Read through the handle and not a saved pointer, because the clone is destroyed within the
    // same advance when no holder takes it.
    clone = s->glassClone.get();
    EXPECT_EQ(handedTo("sendSodaGlassOnPositions"), 1);
    EXPECT_EQ(clone, nullptr);   // no holder: destroyed
    EXPECT_FALSE(s->poringImages->activeSelf());
    // The standing glass is emptied rather than replaced, ready for the next pour.
    EXPECT_FLOAT_EQ(level->fillAmount, 0.0f);
    EXPECT_TRUE(s->timer->activeSelf());   // the ring's shrink outlasts the pour
    world().advance(0.15);
    EXPECT_FALSE(s->timer->activeSelf());
}

// With a single picture there is nothing to step to, so it must stay in place and the pour must
// still end on time, here checked at 0.35 + 0.75 = 1.1 seconds.
TEST_F(MakersTest, SodaWithOnePourFrameShowsItForTheWholePour) {
    setSeconds(GameConstants::timerOfSodaMachine, 1);
    Juicer_Soda* s = built([&] {
        Juicer_Soda* made = soda();
        made->spriteOfPouring = {"only"};
        return made;
    });
    world().advance(0.35);
    EXPECT_EQ(s->poringImages->getComponent<Image>()->sprite, "only");
    world().advance(0.75);
    EXPECT_EQ(handedTo("sendSodaGlassOnPositions"), 1);
}

// ---------------------------------------------------------------- serves and locks

TEST_F(MakersTest, AServeRestartsAnIdleMachineButNotAWorkingOne) {
    setSeconds(GameConstants::timerOfSugerCaneMachine, 3);
    SugerCaneMachine* m = built([&] { return sugerCane(); });
    // One second into the batch that the machine began by itself, so the call below finds it
    // working.
    world().advance(1);
    m->startJuicer();   // a glass served while it works: ignored, nothing queued
    // 3.2 seconds, a tenth past the machine's end at 3.1.
    world().advance(2.2);
    EXPECT_FALSE(m->isWorking);
    EXPECT_EQ(handedTo("sendSugerCaneGlassOnPositions"), 1);
    // Long enough for another 3 second batch. A remembered serve would show up as a second glass
    // here.
    world().advance(5);
    EXPECT_EQ(handedTo("sendSugerCaneGlassOnPositions"), 1);
    // On an idle machine the call takes effect at once; isWorking is set before any frame passes.
    m->startJuicer();
    EXPECT_TRUE(m->isWorking);
    world().advance(3.2);
    EXPECT_EQ(handedTo("sendSugerCaneGlassOnPositions"), 2);
}

// Tries three ways to start a locked machine: its own start in the first frame, a direct
// startJuicer(), and the call through the soda manager.
TEST_F(MakersTest, ALockedMachineMakesNothingAtStartOrAfterServes) {
    SugerCaneMachine* m = nullptr;
    Juicer_Soda* s = nullptr;
    {
        BuildScope b;
        m = sugerCane();
        // The lock must be set inside the scope, otherwise the first frame would start a batch.
        m->isLocked = true;
        s = soda();
        s->isLocked = true;
    }
    world().frame(kFrame);
    m->startJuicer();
    sodas->startPouingOfJuicer();
    EXPECT_FALSE(m->isWorking);
    EXPECT_FALSE(s->isWorking);
    world().advance(10);
    EXPECT_EQ(handedTo("sendSugerCaneGlassOnPositions"), 0);
    EXPECT_EQ(handedTo("sendSodaGlassOnPositions"), 0);
}

// ---------------------------------------------------------------- tiers

TEST_F(MakersTest, TiersSetPicturesAndProductsPerBatch) {
    // Keys end in the tier number. Setting "2" alone is enough to reach the top tier, without "1"
    // being set as well.
    Settings::setInt(GameConstants::upgradeTandoor + "2", 1);
    Settings::setInt(GameConstants::upgradeHummusMaking + "1", 1);
    Settings::setInt(GameConstants::upgradePieMaker + "1", 1);
    Settings::setInt(GameConstants::upgradeCakeMaker + "2", 1);
    Settings::setInt(GameConstants::unlockJuice_Suger_Cane_Glasses + "2", 1);
    Settings::setInt(GameConstants::unlockSodaGlasses + "2", 1);
    Tandoor* t = nullptr;
    HummusMaking* h = nullptr;
    PieMaker* p = nullptr;
    CakeMaker* c = nullptr;
    SugerCaneMachine* m = nullptr;
    Juicer_Soda* s = nullptr;
    {
        BuildScope b;
        t = tandoor();
        h = hummusMaker();
        p = pieMaker();
        c = cakeMaker();
        m = sugerCane();
        m->isLocked = true;   // its tier is read at start all the same
        s = soda();
        s->isLocked = true;
    }
    // The stations must wake before upgradeItem() is called on them. The sugar cane machine gets
    // no such call, as it reads its tier on waking.
    world().frame(kFrame);
    t->upgradeItem();
    h->upgradeItem();
    p->upgradeItem();
    c->upgradeItem();
    s->upgradeItem();

    // Batch size is the tier plus one: tier 2 makes three naans, and tier 1 makes two pies further
    // down.
    EXPECT_EQ(t->nanToMake(), 3);
    EXPECT_EQ(t->gameObject()->getComponent<Image>()->sprite, "Tandoor2");
    EXPECT_EQ(t->nan()->getComponent<Image>()->sprite, "Nan2");
    // Hummus bowls follow their own counter, 1 while it is missing.
    EXPECT_EQ(h->hummusToMake(), 1);
    // The bowl frames follow the tier key, here tier 1, while the number of bowls comes from a
    // separate setting.
    EXPECT_EQ(h->hummusAnimationImages.front(), "g0");
    Settings::setInt(GameConstants::upgradeHummusMakingCount, 3);
    // The new count needs another upgradeItem() before the checks see three bowls.
    h->upgradeItem();
    EXPECT_EQ(h->hummusToMake(), 3);
    EXPECT_EQ(p->pieToMake(), 2);
    EXPECT_EQ(p->openCloseDoor, (std::vector<Sprite>{"open1", "closed1"}));
    EXPECT_EQ(c->cakeToMake(), 3);
    // Nine cuts match the nine frames of the third cake list, checked two lines below.
    EXPECT_EQ(c->limmitOfCutting, 9);
    EXPECT_EQ(c->fullCake, "CakeMaker2");
    EXPECT_EQ(c->cakeCuttingAnimation.size(), 9u);
    EXPECT_EQ(m->glassToMake, 3);
    EXPECT_EQ(m->machineAnimationSprite.front(), "h0");
    EXPECT_EQ(s->spriteOfPouring, (std::vector<Sprite>{"r0", "r1"}));

    // Three naans, three cakes, but one soda glass at the top tier.
    setSeconds(GameConstants::timerOfTandoor, 1);
    // Shorter lengths set after building still count, because neither station has started a batch
    // yet.
    setSeconds(GameConstants::timerOfSodaMachine, 1);
    world().tap(t->gameObject());
    // Unlocking alone isn't used to start the machine; startJuicer() follows because the start in
    // its first frame was refused by the lock.
    s->isLocked = false;
    s->startJuicer();
    world().advance(1.2);
    EXPECT_EQ(handedTo("placeNanOnPlace"), 3);
    EXPECT_EQ(handedTo("sendSodaGlassOnPositions"), 1);
}

// Packet 2 is left out on purpose of the case: packets 1 and 3 are bought, and the gap must not
// stop the search at packet 1. Packet numbers start at 1 but pictures at 0, so "Soup3" gives
// "Fryer2" and "Fries2".
TEST_F(MakersTest, FriesPacketsAreReadOneByOneAndTheLastBoughtWins) {
    Settings::setInt(GameConstants::key(GameConstants::unlockFriesPackets, "Soup1"), 1);
    Settings::setInt(GameConstants::key(GameConstants::unlockFriesPackets, "Soup3"), 1);
    Fryer* f = built([&] { return fryer(); });
    f->upgradeItem();
    EXPECT_EQ(f->gameObject()->getComponent<Image>()->sprite, "Fryer2");
    EXPECT_EQ(f->fires()->getComponent<Image>()->sprite, "Fries2");
    // The price follows the same packet and is kept in the shared economy, not in the fryer.
    EXPECT_EQ(ItemsEconomy::instance->PRICE_OF_FRIES(), 12);
}

// Walks through three refreshes: without the key the maker hides, with it the maker appears along
// with its particles, and a later refresh leaves the particles alone.
TEST_F(MakersTest, MakerShowsByItsUnlockKeyAndCelebratesOnlyTheFirstTime) {
    GolGappyMaker* g = built([&] {
        GolGappyMaker* made = golGappyMaker();
        // Overrides the builder's default; otherwise the maker would show without its key and the
        // first check could not hold.
        made->byDefaultUnlock = false;
        made->unlockParticles = newObject("Particles", made->gameObject());
        made->unlockParticles->setActive(false);
        return made;
    });
    g->upgradeItem();
    EXPECT_FALSE(g->gameObject()->activeSelf());
    Settings::setInt(GameConstants::key(GameConstants::unlockItemsStatus, "GolGappyMaker"), 1);
    g->upgradeItem();
    EXPECT_TRUE(g->gameObject()->activeSelf());
    EXPECT_TRUE(g->unlockParticles->activeSelf());
    // Put out by hand, so that a repeated celebration would be visible after the next refresh.
    g->unlockParticles->setActive(false);
    g->upgradeItem();
    EXPECT_FALSE(g->unlockParticles->activeSelf());
}

TEST_F(MakersTest, FriesSmokeRisesFromLevel125) {
    // The two levels on either side of the limit: 124 must hide the smoke and 125 must show it.
    for (int level : {124, 125}) {
        SetUp();
        world().frame(kFrame);   // the economy starts first
        // Set before the station is built, since the smoke is decided when the station wakes in
        // the frame below.
        ItemsEconomy::instance->levelNumber = level;
        Object* smoke = nullptr;
        {
            BuildScope b;
            Object* station = newObject("FriesStation", counter);
            smoke = newObject("Smoke", station);
            // Linked inside the scope, so the component has its smoke object by the time it wakes.
            station->addComponent<CheckForFries>()->smok = smoke;
        }
        world().frame(kFrame);
        EXPECT_EQ(smoke->activeSelf(), level == 125) << level;
    }
}

} // namespace
