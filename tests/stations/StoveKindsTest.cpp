// Every stove kind on the hand clock, one row each: when the item is cooked
// and burnt, what each kind sends, plays and counts, the pops, the tutorial
// level and instant cook; then what the rice cooker, the dosa griddle and the
// frame stoves add.
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Tween.h"
#include "tests/stations/StationsFixture.h"

using namespace eng;
using namespace stations_test;

namespace {

using GC = GameConstants;

// Where the burnt picture is looked for: on the first child, with the item's name and "Burnt", or
// on the item's own image as the last cook-to-burn frame.
enum class Burnt { OnCookedLayer, LastFrame };

// What one kind is expected to do. The timeline tests take their differences between kinds from
// here, so a new kind needs a row and an entry in the fixture.
struct KindCase {
    const char* name;                     // the item class
    // Pointers to the key names, not copies. The table is filled during static initialization,
    // when strings defined in another source file may not be constructed yet; taking their address
    // is fine at that point, reading them is not.
    const std::string* cookKey;
    const std::string* burnKey;
    // Whole seconds, written to the settings before the counter is built.
    int cook, burn;
    double batter;                        // before the cook routine starts (the dosa's 1.5 s)
    // The step name expected in the log behind the "tutorial id" prefix at the moment the item is
    // cooked.
    const char* cookedStep;
    const char* placingClip;
    float placingVolume;
    // Scales of the timer: the peak of the first pop, the size it settles at, and the size it is
    // left with after the burn, when it is hidden.
    float popFirst, popSecond, burnEndPop;
    // Whether a burn adds one to items_burned. The side target is told about the burn either way.
    bool countsBurn;
    // Whether the item's animation is playing just after it is cooked.
    bool playsClip;
    // The level on which upgradeStoves() marks this kind as being in its tutorial: 1, 21 or 41.
    int tutorialLevel;
    bool burnsOnTutorialLevel;
    Burnt burnt;
};
// GoogleTest finds this by argument lookup and prints the name on a failure instead of the bytes
// of the struct.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// Egg and PanCake carry the grill's keys, so their times are those of Patty. The kinds with
// tutorial level 41 are exactly those that burn on it, and the dosa is the one row with a batter
// time.
const KindCase kCases[] = {
    {"Patty", &GC::timerOfCookingPattyStove, &GC::timerOfBurningPattyStove, 5, 4, 0, "A1", "grilling", 1, 2, 2, 2, true, true, 1, false, Burnt::OnCookedLayer},
    {"Fish", &GC::timerOfCookingFishStove, &GC::timerOfBurningFishStove, 6, 3, 0, "B1", "frying", 0.7f, 2, 2, 2, true, true, 1, false, Burnt::OnCookedLayer},
    {"Egg", &GC::timerOfCookingPattyStove, &GC::timerOfBurningPattyStove, 5, 4, 0, "EggCooked", "grilling", 1, 2.7f, 2.5f, 0.7f, false, true, 1, false, Burnt::OnCookedLayer},
    {"PanCake", &GC::timerOfCookingPattyStove, &GC::timerOfBurningPattyStove, 5, 4, 0, "PanCakeStove", "grilling", 1, 2.7f, 2.5f, 0.7f, false, true, 1, false, Burnt::OnCookedLayer},
    {"Cakes", &GC::timerOfCookingCakeStove, &GC::timerOfBurningCakeStove, 7, 3, 0, "Oven", "microWave", 1, 2.7f, 2.5f, 0.7f, false, true, 1, false, Burnt::OnCookedLayer},
    {"Shashlik", &GC::timerOfCookingShashlikStove, &GC::timerOfBurningShashlikStove, 4, 5, 0, "A1_0", "grilling", 1, 1.7f, 1.5f, 0.7f, true, false, 21, false, Burnt::OnCookedLayer},
    {"ChiniesRice", &GC::timerOfCookingChiniesRiceStove, &GC::timerOfBurningChiniesRiceStove, 3, 2, 0, "B1_0", "frying", 1, 1.5f, 1.3f, 0.7f, true, false, 21, false, Burnt::OnCookedLayer},
    {"Kabab", &GC::timerOfCookingKababStove, &GC::timerOfBurningKababStove, 6, 2, 0, "B1_2", "grilling", 1, 1.7f, 1.5f, 0.7f, true, false, 21, false, Burnt::OnCookedLayer},
    {"Pratha", &GC::timerOfCookingPrathaStove, &GC::timerOfBurningPrathaStove, 2, 6, 0, "B1_2", "grilling", 1, 1.7f, 1.5f, 0.7f, true, false, 21, false, Burnt::OnCookedLayer},
    {"MandiMeat", &GC::timerOfCookingMandiMeatStove, &GC::timerOfBurningMandiMeatStove, 5, 3, 0, "B1_3", "grilling", 1, 1.7f, 1.5f, 0.7f, true, false, 21, false, Burnt::OnCookedLayer},
    {"Bhaji", &GC::timerOfCookingBhajiStove, &GC::timerOfBurningbhajiStove, 4, 4, 0, "B1_1", "boiling", 1, 2.5f, 2, 0.7f, true, false, 41, true, Burnt::OnCookedLayer},
    {"MandiRice", &GC::timerOfCookingMandiRiceCookerStove, &GC::timerOfBurningMandiRiceCookerStove, 8, 2, 0, "B1_3", "grilling", 1, 1.7f, 1.5f, 0.7f, true, false, 21, false, Burnt::OnCookedLayer},
    {"Dosa", &GC::timerOfCookingDosaStove, &GC::timerOfBurningDosaStove, 3, 3, 1.5, "A1_1", "dosaMaking", 1, 2.5f, 2, 0.7f, true, false, 41, true, Burnt::OnCookedLayer},
    {"Jalaibi", &GC::timerOfCookingJalaibiStove, &GC::timerOfBurningJalaibiStove, 4, 3, 0, "A1_2", "frying", 1, 2.5f, 2, 0.7f, true, false, 41, true, Burnt::LastFrame},
    {"Poori", &GC::timerOfCookingPooriStove, &GC::timerOfBurningPooriStove, 5, 4, 0, "B1_1", "frying", 1, 2.5f, 2, 0.7f, true, false, 41, true, Burnt::LastFrame},
    {"ShawarmaBread", &GC::timerOfCookingShawarmaStove, &GC::timerOfBurningShawarmaStove, 3, 5, 0, "A1_3", "frying", 1, 2.5f, 2, 0.7f, true, false, 41, true, Burnt::LastFrame},
    {"ShawarmaMeat", &GC::timerOfCookingShawarmaMeatStove, &GC::timerOfBurningShawarmaMeatStove, 6, 2, 0, "A1_3", "frying", 1, 2.5f, 2, 0.7f, true, false, 41, true, Burnt::LastFrame},
};

class StoveKindTimeline : public StationsTest, public ::testing::WithParamInterface<KindCase> {
protected:
    // Seconds since the tap. The tap itself does not move the clock, so zero is right at the
    // start. It is kept up by until(), so advancing the world directly in these tests would put it
    // out of step.
    double elapsed = 0;

    void SetUp() override {
        StationsTest::SetUp();
        const KindCase& c = GetParam();
        // Written between the base SetUp(), which opens the settings, and build(), so the row's
        // times replace the defaults.
        StationsKitchen::setTimes(*c.cookKey, c.cook, *c.burnKey, c.burn);
        build();
    }
    Stove* stove() const { return k.stoveOf(GetParam().name); }
    CookingItem* raw() const { return k.rawOf(GetParam().name); }
    // Advances the clock to `t` seconds after the tap.
    void until(double t) {
        // Takes a point in time, not a length; it must not lie before the last one.
        world().advance(t - elapsed);
        elapsed = t;
    }
    // The pops, the batter if there is one, then the cook. Patty gives 0.2 + 0 + 5 = 5.2 s, Dosa
    // 0.2 + 1.5 + 3 = 4.7 s.
    double cookedAt() const { return 0.2 + GetParam().batter + GetParam().cook; }
};

// Follows one item through its whole life and looks 0.05 s, three frames, before and after each
// change. For Patty that is 5.15 and 5.25 s for the cook, 9.15 and 9.25 s for the burn.
TEST_P(StoveKindTimeline, CooksAfterThePopsAndTheCookingTimeThenBurns) {
    const KindCase& c = GetParam();
    LogCapture log;
    // The log level is shared by the whole program, so it is lowered for the step lines checked
    // below and set back at the end.
    log::setMinLevel(LogLevel::Debug);
    k.gm->sideTarget = 1;   // a burn fails this level
    Stove* s = stove();
    auto* rec = sound::recording();
    ASSERT_NE(rec, nullptr);
    // Drops what was recorded during the build, so that index 0 and 1 below are the two sounds of
    // this tap.
    rec->events.clear();
    Object* clone = tapRaw(raw());
    ASSERT_NE(clone, nullptr);
    // The router's tap sound, then the stove's placing sound.
    ASSERT_EQ(rec->events.size(), 2u);
    EXPECT_EQ(rec->events[0].clip, "itemTap");
    EXPECT_EQ(rec->events[1].clip, c.placingClip);
    EXPECT_FLOAT_EQ(rec->events[1].volume, c.placingVolume);
    EXPECT_EQ(s->itemOnStove.get(), clone);
    EXPECT_FALSE(s->isFree);
    EXPECT_EQ(itemOn(s)->occupiesStove.get(), s);
    EXPECT_EQ(clone->parent(), s->gameObject());
    EXPECT_EQ(clone->position(), s->positionOfItem->position());
    EXPECT_FLOAT_EQ(s->timeOfStoveForCook, static_cast<float>(c.cook));

    // 0.2 s of pops, then the timer shows with the cooking ring.
    until(0.15);
    EXPECT_FALSE(s->timer->activeSelf());
    float peak = 0;
    // The peak of the pop lasts a moment, so the scale is sampled on every frame. Shashlik rises
    // to 1.7 and settles at 1.5; reading it at 0.7 s alone would miss the 1.7.
    while (elapsed < 0.7) {
        until(elapsed + kFrame);
        peak = std::max(peak, s->timer->localScale().x);
    }
    EXPECT_TRUE(s->timer->activeSelf());
    EXPECT_EQ(s->timerRing()->sprite.name, "ringCook");
    EXPECT_NEAR(peak, c.popFirst, 1e-4);
    EXPECT_FLOAT_EQ(s->timer->localScale().x, c.popSecond);

    until(cookedAt() - 0.05);
    EXPECT_FALSE(itemOn(s)->isCooked);
    EXPECT_TRUE(s->smoke[0]->activeSelf());
    EXPECT_FALSE(s->smoke[1]->activeSelf());
    // The step must not be sent early, since the same text is expected 0.1 s later.
    EXPECT_FALSE(log.contains(std::string("tutorial id>>>>>>> ") + c.cookedStep));
    until(cookedAt() + 0.05);
    EXPECT_TRUE(itemOn(s)->isCooked);
    EXPECT_TRUE(s->hasDoneCook);
    EXPECT_TRUE(log.contains(std::string("tutorial id>>>>>>> ") + c.cookedStep));
    EXPECT_EQ(clone->getComponent<Animation>()->isPlaying(), c.playsClip);
    // Burning has begun: the burn ring at the second pop size.
    EXPECT_TRUE(s->timer->activeSelf());
    EXPECT_EQ(s->timerRing()->sprite.name, "ringBurn");
    EXPECT_FLOAT_EQ(s->timer->localScale().x, c.popSecond);

    until(cookedAt() + c.burn - 0.05);
    EXPECT_FALSE(itemOn(s)->isBurnt);
    EXPECT_FALSE(k.gm->sideTargetStatus);
    until(cookedAt() + c.burn + 0.05);
    EXPECT_TRUE(itemOn(s)->isBurnt);
    // Burning clears the cooked flag, so an item is never both.
    EXPECT_FALSE(itemOn(s)->isCooked);
    EXPECT_TRUE(s->smoke[1]->activeSelf());
    EXPECT_FALSE(s->smoke[0]->activeSelf());
    EXPECT_EQ(k.record->data.statistics.items_burned, c.countsBurn ? 1 : 0);
    EXPECT_TRUE(k.gm->sideTargetStatus);   // reported with the burn status number
    // Leaves time for the closing pop, after which the timer is hidden and keeps its last scale.
    until(elapsed + 0.15);
    EXPECT_FALSE(s->timer->activeSelf());
    EXPECT_FLOAT_EQ(s->timer->localScale().x, c.burnEndPop);

    // The burnt item stays, and the stove stays taken, until it is binned.
    until(elapsed + 30);
    EXPECT_EQ(s->itemOnStove.get(), clone);
    EXPECT_FALSE(s->isFree);
    // The fixture gives the frame stoves ten cook-to-burn frames, so the last is ctb9.
    if (c.burnt == Burnt::OnCookedLayer)
        EXPECT_EQ(clone->child(0)->getComponent<Image>()->sprite.name, std::string(c.name) + "Burnt");
    else
        EXPECT_EQ(clone->getComponent<Image>()->sprite.name, "ctb9");
    log::setMinLevel(LogLevel::Info);
}

TEST_P(StoveKindTimeline, OnItsTutorialLevelACookedItemStaysCookedUnlessTheKindBurnsThere) {
    const KindCase& c = GetParam();
    // The level is set before upgradeStoves(), which turns it into the flag, and the flag before
    // the tap.
    k.gm->levelNumber = c.tutorialLevel;
    k.stoves->upgradeStoves();
    EXPECT_TRUE(stove()->isTutorialLevel);
    tapRaw(raw());
    // One second past the end of a normal burn, for Patty 10.2 s. By then an item that is allowed
    // to burn has done so, and the two checks below must come out opposite.
    until(cookedAt() + c.burn + 1);
    EXPECT_EQ(itemOn(stove())->isBurnt, c.burnsOnTutorialLevel);
    EXPECT_EQ(itemOn(stove())->isCooked, !c.burnsOnTutorialLevel);
}

TEST_P(StoveKindTimeline, InstantCookCooksAtOnceAndTheBurnStillFollows) {
    const KindCase& c = GetParam();
    // Set before the tap, as the cooking time is taken when the item is placed; the setting still
    // holds the row's value.
    k.stoves->activeInstantCooking();
    tapRaw(raw());
    EXPECT_FLOAT_EQ(stove()->timeOfStoveForCook, 0.0f);
    until(0.15);
    EXPECT_FALSE(itemOn(stove())->isCooked);
    until(0.4);   // the dosa's batter frames take one frame each
    EXPECT_TRUE(itemOn(stove())->isCooked);
    // The item was cooked at or before 0.4 s, so a burn of full length is over by now at the
    // latest.
    until(0.4 + c.burn);
    EXPECT_TRUE(itemOn(stove())->isBurnt);
}

// The kind's name becomes the end of the test's name. GoogleTest wants these unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, StoveKindTimeline, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the stoves with a look of their own

class StoveLookTest : public StationsTest {
protected:
    // Does not build the counter. Each test calls build() itself, which lets some of them start
    // capturing the log first.
    void SetUp() override {
        StationsTest::SetUp();
        StationsKitchen::setTimes(GC::timerOfCookingMandiRiceCookerStove, 4, GC::timerOfBurningMandiRiceCookerStove, 3);
        StationsKitchen::setTimes(GC::timerOfCookingDosaStove, 3, GC::timerOfBurningDosaStove, 3);
        // The four frame stoves get the same times, 6 s and 3 s, so one timeline holds for them:
        // cooked at 6.2 s, burnt at 9.2 s.
        for (const std::string* key : {&GC::timerOfCookingJalaibiStove, &GC::timerOfCookingPooriStove,
                                       &GC::timerOfCookingShawarmaStove, &GC::timerOfCookingShawarmaMeatStove})
            Settings::setInt(*key, 6);
        for (const std::string* key : {&GC::timerOfBurningJalaibiStove, &GC::timerOfBurningPooriStove,
                                       &GC::timerOfBurningShawarmaStove, &GC::timerOfBurningShawarmaMeatStove})
            Settings::setInt(*key, 3);
    }
    // Gives null when the stove is of another class than asked for.
    template <class S> S* stove(const std::string& name) { return dynamic_cast<S*>(k.stoveOf(name)); }
    // The item's own image, not the cooked layer on its first child.
    static std::string own(Object* item) { return item->getComponent<Image>()->sprite.name; }
};

// Lids move independently. The first tilts at 0 s, the second at 0.3 s; at 0.55 s the first is
// back while the second is just 0.25 s into its half second, and at 0.85 s both are closed.
TEST_F(StoveLookTest, TheRiceLidTiltsOnEachPlacementAndTurnsBackHalfASecondLater) {
    build();
    auto* first = stove<RiceCookerStove>("MandiRice");
    RiceCookerStove* second = nullptr;
    {
        BuildScope b;
        // Made directly and not through addKind(), which would replace the entry for MandiRice and
        // add a second raw item. The lid, the rim and the place in the router's list therefore
        // have to be supplied here.
        second = k.makeStove<RiceCookerStove>("RiceCooker", {1000, 900}, 1, false);
        second->cover = newObject("Lid", second->gameObject());
        newObject("Rim", second->gameObject());
    }
    k.stoves->riceCookerStove.push_back(second);
    CookingItem* rice = k.rawOf("MandiRice");
    tapRaw(rice);
    EXPECT_FLOAT_EQ(first->cover->rotationZ(), 340.0f);
    world().advance(0.3);
    tapRaw(rice);   // the second cooker, while the first lid is still up
    EXPECT_FLOAT_EQ(second->cover->rotationZ(), 340.0f);
    world().advance(0.25);
    EXPECT_FLOAT_EQ(first->cover->rotationZ(), 0.0f);
    EXPECT_FLOAT_EQ(second->cover->rotationZ(), 340.0f);
    world().advance(0.3);
    EXPECT_FLOAT_EQ(second->cover->rotationZ(), 0.0f);
}

TEST_F(StoveLookTest, TheRiceLiesUnderTheCookersLastTwoChildrenAndTheCookedRiceTakesTheTapArea) {
    build();
    // Gives the sprite a known size, so the test can see that the item takes on the size of the
    // tap area when it is cooked.
    SpriteRegistry::instance().define("riceTapArea", {300, 60});
    auto* cooker = stove<RiceCookerStove>("MandiRice");
    Object* rice = tapRaw(k.rawOf("MandiRice"));
    ASSERT_NE(rice, nullptr);
    Object* lid = cooker->gameObject()->findChild("Lid");
    Object* rim = cooker->gameObject()->findChild("Rim");
    EXPECT_LT(rice->siblingIndex(), lid->siblingIndex());
    EXPECT_LT(rice->siblingIndex(), rim->siblingIndex());
    // Directly under the lid: the rice goes in at the third place from the end, over the stove's
    // other children.
    EXPECT_EQ(rice->siblingIndex() + 1, lid->siblingIndex());

    // The cook falls at 4.2 s; this stops at 4.1 s and the next step at 4.3 s.
    world().advance(0.2 + 4 - 0.1);
    EXPECT_EQ(own(rice), "MandiRiceRaw");
    world().advance(0.2);
    auto* img = rice->getComponent<Image>();
    EXPECT_EQ(own(rice), "riceTapArea");
    // Fully transparent yet still a tap target. The rice seen in the cooker is not this image,
    // which serves just to catch taps.
    EXPECT_FLOAT_EQ(img->color.a, 0.0f);
    EXPECT_EQ(rice->size(), (Vec2{300, 60}));
    EXPECT_TRUE(img->raycastTarget);
    // Taps beside the raw picture now reach the rice.
    const Vec3 p = rice->position();
    // 60 to the side of the rice's position is still within an area 300 wide.
    Object* hit = world().hitTest({p.x + 60, p.y});
    EXPECT_EQ(hit, rice) << (hit ? hit->name : "nothing");
}

TEST_F(StoveLookTest, ACookerWithoutATapAreaKeepsTheRawPictureAndCookerFaultsAreLogged) {
    // Started before build(), so that complaints logged while the counter is built are caught as
    // well.
    LogCapture log;
    build();
    auto* cooker = stove<RiceCookerStove>("MandiRice");
    // With no tap area set, the cook still completes and the item's picture is left alone.
    cooker->InteractableAreaForCookedRiceClick = eng::Sprite();
    RiceCookerStove* bare = nullptr;
    {
        BuildScope b;
        bare = newObject("BareCooker", k.counter)->addComponent<RiceCookerStove>();
    }
    // Read straight after the scope has closed, with no frame in between: the cooker checks itself
    // as it is built.
    EXPECT_TRUE(log.contains("BareCooker: rice cooker without a lid"));
    EXPECT_TRUE(log.contains("BareCooker: rice cooker with 0 children"));
    EXPECT_FALSE(log.contains("MandiRiceStove: rice cooker"));

    Object* rice = tapRaw(k.rawOf("MandiRice"));
    world().advance(0.3 + 4);
    EXPECT_TRUE(rice->getComponent<MandiRice>()->isCooked);
    EXPECT_EQ(own(rice), "MandiRiceRaw");

    // A cooker with no children besides the rice still takes it.
    bare->isFree = true;
    bare->stoveManager = k.stoves;
    // Replaces the list, so the next rice can go nowhere else.
    k.stoves->riceCookerStove = {bare};
    Object* more = tapRaw(k.rawOf("MandiRice"));
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->parent(), bare->gameObject());
    // Counting two places back from the end has no meaning in an empty cooker; the rice then takes
    // index 0.
    EXPECT_EQ(more->siblingIndex(), 0);
}

// The batter: its frames on the item's own picture over 1.5 s, then the cross-fade and the cook.
struct BatterCase {
    const char* name;
    // Zero frames means no batter stage at all, so the cook starts right after the pops.
    int frames;
    bool instant;
    double frameEvery;   // seconds between frames
    double cookedAt;     // after the tap
};
void PrintTo(const BatterCase& c, std::ostream* os) { *os << c.name; }

// Adds just the parameter; times and helpers come from StoveLookTest.
class DosaBatter : public StoveLookTest, public ::testing::WithParamInterface<BatterCase> {};

TEST_P(DosaBatter, SpreadsItsFramesThenStartsTheCook) {
    const BatterCase& c = GetParam();
    build();
    auto* griddle = stove<DosaStove>("Dosa");
    // Replaced before the tap, since the spacing of the frames depends on how many there are: 1.5
    // s over 6 is 0.25 s.
    griddle->rawAnimation = StationsKitchen::frames("batter", c.frames);
    if (c.instant) k.stoves->activeInstantCooking();
    Object* dosa = tapRaw(k.rawOf("Dosa"));
    auto* cooked = dosa->child(0)->getComponent<Image>();
    // The time and name of each picture, noted when it changes. Six frames give seven entries, the
    // raw picture first.
    std::vector<std::pair<double, std::string>> shown;
    double t = 0;
    while (t < c.cookedAt + 0.2) {
        world().frame(kFrame);
        t += kFrame;
        if (shown.empty() || shown.back().second != own(dosa)) shown.emplace_back(t, own(dosa));
        if (t < c.cookedAt - 0.05) {
            EXPECT_FALSE(dosa->getComponent<Dosa>()->isCooked) << t;
        }
        // The fill stays empty during the batter.
        if (t > 0.25 && t < 0.2 + (c.instant || c.frames == 0 ? 0 : 1.5) - 0.05) {
            // The cooking time has not started yet, so neither the ring nor the cooked layer may
            // move. The window ends 0.05 s before the batter does, at 1.65 s with six frames.
            EXPECT_FLOAT_EQ(griddle->timerFill()->fillAmount, 0.0f) << t;
            EXPECT_FLOAT_EQ(cooked->color.a, 0.0f) << t;
        }
    }
    EXPECT_TRUE(dosa->getComponent<Dosa>()->isCooked);
    // The raw picture first, then each batter frame in turn.
    ASSERT_EQ(shown.size(), static_cast<size_t>(c.frames) + 1);
    for (int i = 0; i < c.frames; ++i) {
        EXPECT_EQ(shown[static_cast<size_t>(i) + 1].second, "batter" + std::to_string(i));
        // The allowance of 0.02 s is a little more than one frame. The step from the raw picture
        // to the first batter frame is left out, as it depends on the pops.
        if (i > 0) EXPECT_NEAR(shown[static_cast<size_t>(i) + 1].first - shown[static_cast<size_t>(i)].first, c.frameEvery, 0.02);
    }
}

INSTANTIATE_TEST_SUITE_P(Batter, DosaBatter,
                         ::testing::Values(BatterCase{"SixFrames", 6, false, 0.25, 0.2 + 1.5 + 3},
                                           BatterCase{"NoFrames", 0, false, 0, 0.2 + 3},
                                           BatterCase{"InstantCook", 6, true, kFrame, 0.2 + 8 * kFrame}),
                         [](const auto& info) { return std::string(info.param.name); });

// Frame runs: which picture the item shows, sampled every frame.
struct FrameCase {
    const char* name;
    const char* kind;
    // List lengths. The raw count also sets the pace: a jalebi sequence takes 0.5 s, so 5 frames
    // change every 0.1 s and 2 frames every 0.25 s. With 2 raw frames the pictures change at 0.2,
    // 0.45, 0.7 and 0.95 s.
    int raw, just, floating, cookToBurn;
    bool instant;
    // (seconds after the tap, the picture then)
    std::vector<std::pair<double, std::string>> expect;
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class FrameRun : public StoveLookTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameRun, ShowsItsFramesOnTheItem) {
    const FrameCase& c = GetParam();
    build();
    // Null for a stove that has no frame lists, which the check below turns into a failure.
    auto* s = dynamic_cast<FrameStove*>(k.stoveOf(c.kind));
    ASSERT_NE(s, nullptr);
    // Comes before the tap, because the pace is worked out when the run starts.
    StationsKitchen::frameStove(s, c.raw, c.just, c.floating, c.cookToBurn);
    if (c.instant) k.stoves->activeInstantCooking();
    Object* item = tapRaw(k.rawOf(c.kind));
    double t = 0;
    // The times of a case must rise, as the clock just moves forward. Samples such as 0.25 and
    // 0.35 s lie midway between two changes, so a frame more or less does not alter the result.
    for (const auto& [at, picture] : c.expect) {
        world().advance(at - t);
        t = at;
        EXPECT_EQ(own(item), picture) << "at " << at << " s";
    }
    // The cooked layer is never faded on these stoves.
    EXPECT_FLOAT_EQ(item->child(0)->getComponent<Image>()->color.a, 0.0f);
}

// Timeline: placed at 0, run from 0.2 s; cooked at 6.2 s, burnt at 9.2 s.
INSTANTIATE_TEST_SUITE_P(
    Runs, FrameRun,
    ::testing::Values(
        // 5 + 5 frames at 0.1 s, then the floating loop every 0.1 s.
        FrameCase{"JalebiRawThenJustCookedThenFloating", "Jalaibi", 5, 5, 5, 10, false,
                  {{0.25, "raw0"}, {0.35, "raw1"}, {0.65, "raw4"}, {0.75, "just0"}, {1.15, "just4"},
                   {1.25, "float0"}, {1.35, "float1"}, {1.75, "float0"}, {6.05, "float3"}}},
        // Poori: 2 s a sequence, 0.4 s a frame.
        FrameCase{"PooriFramesEveryFourTenths", "Poori", 5, 5, 5, 10, false,
                  {{0.25, "raw0"}, {0.55, "raw0"}, {0.65, "raw1"}, {2.25, "just0"}, {4.15, "just4"}, {4.25, "float0"}}},
        // The floating loop wraps at the just-cooked count.
        FrameCase{"FloatingWrapsAtJustCooked", "Jalaibi", 5, 5, 7, 10, false,
                  {{1.25, "float0"}, {1.65, "float4"}, {1.75, "float0"}, {1.95, "float2"}, {2.15, "float4"},
                   {2.25, "float0"}}},
        // More just-cooked than raw frames: the first R repeat and no floating loop starts.
        FrameCase{"LongJustCookedRepeats", "Jalaibi", 2, 4, 4, 10, false,
                  {{0.25, "raw0"}, {0.5, "raw1"}, {0.75, "just0"}, {1.0, "just1"}, {1.25, "just0"}, {3.0, "just1"}}},
        // Instant cook: cooked before the second step, which shows cook-to-burn [1] (at the raw
        // frames' pace, fixed when the run began); the last frame stays.
        FrameCase{"InstantCookSecondStep", "Jalaibi", 5, 5, 5, 10, true,
                  {{0.25, "raw0"}, {0.35, "ctb1"}, {0.75, "ctb5"}, {1.15, "ctb9"}, {2.0, "ctb9"}}},
        // Burnt: the burn run plays the cook-to-burn frames and stops on the last.
        FrameCase{"BurntShowsTheLastFrame", "ShawarmaMeat", 5, 5, 5, 10, false,
                  {{9.22, "ShawarmaMeatBurnt"}, {9.47, "ctb5"}, {9.8, "ctb9"}, {20.0, "ctb9"}}},
        // The bread stove shows cook-to-burn [0] after every step and [9] when a burnt run ends;
        // its floating loop is like the others'.
        FrameCase{"BreadStoveShowsTheFirstFrameThroughout", "ShawarmaBread", 5, 5, 5, 12, false,
                  {{0.25, "ctb0"}, {0.75, "ctb0"}, {3.05, "float3"}, {9.5, "ctb0"}, {9.8, "ctb9"}}},
        FrameCase{"BreadStoveInstantCookEndsOnTheFirstFrame", "ShawarmaBread", 5, 5, 5, 10, true,
                  {{0.35, "ctb0"}, {1.5, "ctb0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoveLookTest, ShortFrameListsAreLoggedAndShowNothingMissing) {
    LogCapture log;
    StationsKitchen kitchen;
    build();
    auto* s = stove<JalaibiStove>("Jalaibi");
    JalaibiStove* faulty = nullptr;
    {
        // The lists are filled after addComponent() but inside the scope. FineFryer passes because
        // the check runs after that, and the log is read without a frame having run.
        BuildScope b;
        faulty = newObject("FaultyFryer", k.counter)->addComponent<JalaibiStove>();
        StationsKitchen::frameStove(faulty, 0, 0, 0, 0);
        auto* bread = newObject("FaultyBreadStove", k.counter)->addComponent<ShawarmaStove>();
        // One short on purpose: the bread stove shows frame [9] when it is burnt and so needs ten.
        StationsKitchen::frameStove(bread, 5, 5, 5, 9);
        auto* fine = newObject("FineFryer", k.counter)->addComponent<JalaibiStove>();
        // Two cook-to-burn frames are enough for this fryer.
        StationsKitchen::frameStove(fine, 5, 5, 5, 2);
    }
    EXPECT_TRUE(log.contains("FaultyFryer: frame lists too short"));
    EXPECT_TRUE(log.contains("FaultyBreadStove: frame lists too short"));
    EXPECT_FALSE(log.contains("FineFryer"));

    // No frames at all: the item keeps its raw picture, cooks, burns and is binned.
    StationsKitchen::frameStove(s, 0, 0, 0, 0);
    Object* item = tapRaw(k.rawOf("Jalaibi"));
    world().advance(0.3 + 6);
    EXPECT_TRUE(item->getComponent<Jalaibi>()->isCooked);
    // Reaches 9.8 s, past the burn at 9.2 s.
    world().advance(3.5);
    ASSERT_TRUE(item->getComponent<Jalaibi>()->isBurnt);
    // With no last frame to stop on, the burnt picture of the item itself stays.
    EXPECT_EQ(own(item), "JalaibiBurnt");
    Ref<Object> gone = item;
    world().tap(item);
    world().advance(1);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(s->isFree);
}

TEST_F(StoveLookTest, ReleasingACookedItemStopsTheFloatingLoopAndTheStandingSmokeStays) {
    build();
    auto* s = stove<PooriStove>("Poori");
    Object* item = tapRaw(k.rawOf("Poori"));
    world().advance(0.3 + 6);
    // The item is cooked at 6.2 s, yet the loop keeps running until the item burns or is released.
    ASSERT_TRUE(s->justCookAnimationCoroutine.isRunning());
    item->getComponent<CookingItem>()->doFreeStove();
    EXPECT_FALSE(s->justCookAnimationCoroutine.isRunning());
    EXPECT_FALSE(s->isBurnt);
    // Standing smoke belongs to the stove and not to the item, so releasing the item leaves it on.
    EXPECT_TRUE(s->byDefaultSmoke->activeSelf());
    world().advance(10);
    // Poori does count its burns, so zero shows that the burn was stopped.
    EXPECT_EQ(k.record->data.statistics.items_burned, 0);
}

TEST_F(StoveLookTest, TheStandingSmokeShowsWhenAKeyOpensAFrameStove) {
    build();
    JalaibiStove* locked = nullptr;
    {
        BuildScope b;
        // Number 2 is what ties this stove to the unlock key ending in "2" below.
        locked = k.makeStove<JalaibiStove>("LockedFryer", {1400, 900}, 2, true);
        StationsKitchen::frameStove(locked);
        // Hidden by hand, so that its showing later can only come from the unlocking. The first
        // upgradeStoves() runs without the key and must leave it hidden.
        locked->byDefaultSmoke->setActive(false);
    }
    k.stoves->jalaibiStoves.push_back(locked);
    k.stoves->upgradeStoves();
    EXPECT_FALSE(locked->byDefaultSmoke->activeSelf());
    Settings::setInt(GC::unlockJalaibiStove + "2", 1);
    k.stoves->upgradeStoves();
    EXPECT_FALSE(locked->isLocked);
    EXPECT_TRUE(locked->byDefaultSmoke->activeSelf());
}

TEST_F(StoveLookTest, TheMeatMachineSetsTheItemToNativeSizeAndTheWokMovesTheCookedLayer) {
    build();
    // Defined before the tap, because the item takes the sprite's size when it is placed.
    SpriteRegistry::instance().define("ShawarmaMeatRaw", {80, 200});
    Object* meat = tapRaw(k.rawOf("ShawarmaMeat"));
    EXPECT_EQ(meat->size(), (Vec2{80, 200}));
    Object* rice = tapRaw(k.rawOf("ChiniesRice"));
    // The item is put at the marker like the others; here the cooked layer's own position is
    // checked as well.
    EXPECT_EQ(rice->child(0)->position(), k.stoveOf("ChiniesRice")->positionOfItem->position());
}

// doFreeStoves() does not cover all kinds: the cake is destroyed, the kebab stays and keeps its
// stove taken.
TEST_F(StoveLookTest, FreeingWholesaleReachesOnlyTheHeldKinds) {
    build();
    Ref<Object> cake = tapRaw(k.rawOf("Cakes"));
    Ref<Object> kebab = tapRaw(k.rawOf("Kabab"));
    world().advance(1);
    k.stoves->doFreeStoves();
    EXPECT_FALSE(cake);
    EXPECT_TRUE(kebab);
    EXPECT_FALSE(k.stoveOf("Kabab")->isFree);
}

} // namespace
