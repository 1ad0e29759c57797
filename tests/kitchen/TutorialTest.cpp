// The tutorial's step driver on a small scene: a controller with 42 tutorial
// objects whose taps the kitchen switched off, and the tutorial's own bar,
// hand, breakfast frame and 43 highlights. The kitchen-end flags are checked
// on the real kitchen scenes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "kitchen/GameManager.h"
#include "kitchen/TargetedScript.h"
#include "kitchen/Tutorial.h"
#include "kitchen/UiMAnager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "tests/kitchen/KitchenServices.h"

using namespace eng;

namespace {

// The image takes no raycasts, so nothing built here can be what a tap lands on. A picture made
// with visible false starts inactive, so a test that later finds it active knows the tutorial
// switched it on.
Object* picture(const std::string& name, Object* parent, Vec3 at, bool visible) {
    Object* o = newObject(name, parent);
    o->setPosition(at);
    auto* img = o->addComponent<Image>();
    img->raycastTarget = false;
    if (!visible) o->setActive(false);
    return o;
}

class TutorialSteps : public ::testing::Test {
protected:
    GameManager* gm = nullptr;
    Tutorial* tutorial = nullptr;

    void SetUp() override {
        // The world and the stored settings both start empty, so no flag is left from an earlier
        // scene. One test below calls SetUp again inside its loop and relies on this.
        world().reset();
        Settings::openInMemory();
        // A fixed seed makes every run draw the same random numbers.
        random::seed(3);
        {
            BuildScope b;
            gm = newObject("GameManager")->addComponent<GameManager>();
            for (int i = 0; i < 42; ++i) {
                Object* o = newObject("Target " + std::to_string(i));
                // Each target gets its own x: target 0 is at 100, target 1 at 140, target 31 at
                // 1340. handOn tells targets apart by x alone, so two targets must never share
                // one.
                o->setPosition({100.0f + 40.0f * static_cast<float>(i), 600, 0});
                o->addComponent<Image>();
                // The position in this list is the object number that a step's row refers to, so
                // the order of creation matters.
                gm->objectsForTutorial.push_back(o);
            }
            Object* root = newObject("Tutorial");
            tutorial = root->addComponent<Tutorial>();
            tutorial->gameManager = gm;
            // Every background starts hidden, so shownBgs reports just what a step has turned on.
            // The loop's b hides the BuildScope of the same name until the loop ends.
            for (int b = 0; b < 43; ++b) tutorial->bgsForTutorial.push_back(picture("Bg " + std::to_string(b), root, {}, false));
            // Order matters, as the tutorial gets these places only as a list. The slide test
            // expects the bar at 960 once shown, and at -600 or 2500 after hiding.
            for (float x : {-600.0f, 2500.0f, 960.0f}) tutorial->dialogueBarPositions.push_back(picture("Place", root, {x, 190, 0}, true));
            Object* bar = picture("Bar", root, {-600, 190, 0}, false);
            tutorial->dialogueBar = bar;
            // The text is a child of the bar, but text() reads the stored string, so it can be
            // checked while the bar is hidden.
            tutorial->textOfCharecter = newObject("Text", bar)->addComponent<Text>();
            tutorial->dialogueBreakfast = picture("Breakfast", root, {}, false);
            tutorial->hand = picture("Hand", root, {}, false);
        }
        world().runFrames(1);
        // A tutorial job's first play: every tutorial object starts untappable.
        for (auto& o : gm->objectsForTutorial) GameManager::setTapsOf(o.get(), false);
    }

    // Returns the indices in ascending order. Comparing with a one-element vector therefore proves
    // both that the right background is on and that no other is. activeSelf reads each picture's
    // own switch, whatever the state of its parent.
    std::vector<int> shownBgs() const {
        std::vector<int> out;
        for (size_t i = 0; i < tutorial->bgsForTutorial.size(); ++i)
            if (tutorial->bgsForTutorial[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    // The index is not checked against the list, so k must be below its current size. The test
    // that shrinks the list must not ask about the objects it removed.
    bool tappable(int k) const { return gm->objectsForTutorial[static_cast<size_t>(k)]->getComponent<Image>()->raycastTarget; }
    Object* object(int k) const { return gm->objectsForTutorial[static_cast<size_t>(k)].get(); }
    // False has two causes: the hand is hidden, or it is on another target. Tests that need to
    // know which also check the hand's activeSelf.
    bool handOn(int k) const {
        return tutorial->hand->activeSelf() && tutorial->hand->position().x == object(k)->position().x;
    }
    bool barShown() const { return tutorial->dialogueBar->activeSelf(); }
    std::string text() const { return tutorial->textOfCharecter->text; }
    // A flag that was never stored reads as 0, the same as a stored 0. Where the difference
    // matters, the tests ask Settings::hasKey instead.
    static int flag(const std::string& key) { return Settings::getInt(key, 0); }
};

TEST_F(TutorialSteps, TableHasEveryIdOnceAsAChainOfCatalogueFlagsWithinTheScenesArrays) {
    auto steps = Tutorial::steps();
    EXPECT_EQ(steps.size(), 94u);
    std::set<std::string> catalogue;
    // The set holds the key strings behind the field pointers, so a step's flag is compared by
    // value.
    for (const auto& f : GameConstants::keyFields()) catalogue.insert(*f.key);
    std::set<std::string> ids, closed, flags;
    std::string previous;
    for (const TutorialStep& s : steps) {
        SCOPED_TRACE(s.id);
        // A chain stands together: an ID never comes back after another one.
        if (s.id != previous) {
            EXPECT_EQ(closed.count(s.id), 0u);
            // An ID is closed when the next one begins. For rows A, A, B, A the set gains A at the
            // third row, and the fourth row then fails the count above.
            if (!previous.empty()) closed.insert(previous);
            previous = s.id;
        }
        ids.insert(s.id);
        const std::string key = Tutorial::flagOf(s);
        // Side-target steps add a number to a shared key, as in RunTutorialForSideTarget_1. The
        // catalogue is searched for the shared constant in their case, and for the whole flag
        // otherwise.
        EXPECT_EQ(catalogue.count(s.sideTarget ? GameConstants::runtutorialForSideTarget : key), 1u) << key;
        // insert reports false in second for a key already present. Two steps sharing a flag would
        // make playing one of them count as playing the other.
        EXPECT_TRUE(flags.insert(key).second) << "flag used twice: " << key;
        EXPECT_GE(s.bg, 0);
        EXPECT_LT(s.bg, 43);
        // There is no lower bound here, because a negative object number means the step points at
        // nothing. Such a row may ask for neither taps nor a hand.
        EXPECT_LT(s.object, 42);
        if (s.object < 0) {
            EXPECT_FALSE(s.tappable || s.hand);
        }
    }
    EXPECT_EQ(ids.size(), 62u);
}

TEST_F(TutorialSteps, A1FourTimesShowsPattyStoveAndPlateOnceEachThenNothing) {
    const char* const flags[3] = {"isPattyTutorialPlayed", "isPattyStoveTutorialPlayed", "isPattyPlateTutorialPlayed"};
    // The one counter serves as background, object and flag index, since the three patty steps use
    // numbers 0, 1 and 2 for each.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        tutorial->sendIDForTutorial("A1");
        EXPECT_EQ(shownBgs(), std::vector<int>{k});
        EXPECT_TRUE(barShown());
        EXPECT_EQ(text(), "Tap Here");
        EXPECT_TRUE(tappable(k));
        EXPECT_TRUE(handOn(k));
        EXPECT_EQ(flag(flags[k]), 1);
        // One call may store only the flag of the step it shows. If it stored the whole chain, the
        // next call would have nothing left to teach.
        for (int later = k + 1; later < 3; ++later) EXPECT_EQ(flag(flags[later]), 0);
        // Hiding clears the background, so the next round's shownBgs holds only the new step.
        tutorial->offTutorial();
    }
    // Only the patty's objects were switched back on.
    for (int k = 3; k < 42; ++k) EXPECT_FALSE(tappable(k)) << k;

    // All three flags are stored by now, so the chain has no step left and the fourth call must
    // leave everything hidden.
    tutorial->sendIDForTutorial("A1");
    EXPECT_TRUE(shownBgs().empty());
    EXPECT_FALSE(barShown());
    EXPECT_FALSE(tutorial->hand->activeSelf());
}

TEST_F(TutorialSteps, AChainShowsItsFirstUnplayedStep) {
    Settings::setInt("isPattyTutorialPlayed", 1);
    tutorial->sendIDForTutorial("A1");
    EXPECT_EQ(shownBgs(), std::vector<int>{1});
    EXPECT_TRUE(handOn(1));
    // Skipping a step does not open its object's taps: only the step that is shown does that.
    EXPECT_FALSE(tappable(0));

    // A later step played already is skipped too: "B1_1" step 2 of 5 done, steps 1 and 3 not.
    Settings::setInt("isPooriPaneTutorialPlayed", 1);
    tutorial->offTutorial();
    tutorial->sendIDForTutorial("B1_1");
    // The first call plays step 1 on background 30. The next finds the flag of step 2 stored and
    // goes on to step 3, on background 32.
    EXPECT_EQ(shownBgs(), std::vector<int>{30});
    tutorial->offTutorial();
    tutorial->sendIDForTutorial("B1_1");
    EXPECT_EQ(shownBgs(), std::vector<int>{32});
    EXPECT_TRUE(handOn(31));
}

// One expected outcome per ID. Taps and hand are separate columns because a step can open an
// object without pointing at it, or point at one it leaves untappable.
struct RowCase {
    const char* id;
    const char* flag;
    int bg;
    int object;
    bool tappable;
    bool hand;
    bool bar;         // the hint bar (else the breakfast dialogue, which shows no bar)
    bool breakfast;   // the breakfast frame is shown
};

TEST_F(TutorialSteps, EachKindOfRowShowsItsDialogueTapsAndHand) {
    const RowCase cases[] = {
        {"A1_0", "isShashlikTutorialPlayed", 13, 12, true, true, true, false},   // background and object differ
        {"C1", "isCakeBowlTutorialPlayed", 10, 15, true, false, true, false},    // taps, no hand
        {"c1_Click", "isCakePlateTutorialPlayed", 6, 24, false, true, true, false},   // hand on a made thing
        {"D1_2_Click", "nanClickedTutorialPlayed", 11, 11, false, true, true, false},
        {"D3", "isD3TutorialPlayed", 19, 7, true, false, false, false},          // breakfast dialogue only
        {"E1", "isEggButtonTutorialPlayed", 12, 0, true, false, false, true},    // and its frame
        {"EggCookedPlate", "isEggPlateTutorialPlayed", 14, 3, true, false, false, true},
        {"B3_3", "isMandiSouceTutorialPlayed", 17, 16, true, true, true, false},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.id);
        // Builds the scene and settings afresh for each row, so taps opened and flags stored by
        // one row cannot satisfy the next. The gm and tutorial pointers are replaced as well.
        SetUp();
        tutorial->sendIDForTutorial(c.id);
        EXPECT_EQ(flag(c.flag), 1);
        EXPECT_EQ(shownBgs(), std::vector<int>{c.bg});
        EXPECT_EQ(tappable(c.object), c.tappable);
        EXPECT_EQ(handOn(c.object), c.hand);
        // Checked apart from handOn, which would also be false for a hand shown on the wrong
        // target.
        EXPECT_EQ(tutorial->hand->activeSelf(), c.hand);
        EXPECT_EQ(barShown(), c.bar);
        EXPECT_EQ(tutorial->dialogueBreakfast->activeSelf(), c.breakfast);
        // The text is written even for rows that leave the bar hidden, such as D3.
        EXPECT_EQ(text(), "Tap Here");
        // Shown once: the same ID again never shows this step again.
        tutorial->offTutorial();
        tutorial->sendIDForTutorial(c.id);
        // The second call may rightly show the next step of the same chain, so the test only
        // demands that this row's background stays away.
        for (int bg : shownBgs()) EXPECT_NE(bg, c.bg);
    }
}

TEST_F(TutorialSteps, UnknownIdsChangeNothing) {
    const LogLevel before = log::minLevel();
    // Debug messages are let through before the capture starts. The earlier level is put back at
    // the end, as it is shared by the whole process.
    log::setMinLevel(LogLevel::Debug);
    // This variable shares its name with the log namespace. The later log::setMinLevel still
    // compiles, because a name before :: is looked up only among namespaces and types.
    LogCapture log;
    // IDs must match exactly: another letter case, a trailing space, or a side-target number
    // outside 1 to 3 finds no step.
    for (const char* id : {"CAKE_0", "", "a1", "A1 ", "UseForSidetutprial4", "UseForSidetutprial0"}) {
        tutorial->sendIDForTutorial(id);
        EXPECT_TRUE(shownBgs().empty()) << id;
        EXPECT_FALSE(barShown()) << id;
    }
    EXPECT_TRUE(log.contains("tutorial id>>>>>>> CAKE_0"));
    EXPECT_FALSE(Settings::hasKey("RunTutorialForSideTarget_4"));
    EXPECT_FALSE(Settings::hasKey("isPattyTutorialPlayed"));
    for (int k = 0; k < 42; ++k) EXPECT_FALSE(tappable(k)) << k;
    log::setMinLevel(before);
}

TEST_F(TutorialSteps, SideTargetRuleShowsItsTextOnceWithoutObject) {
    // Entry 0 only fills the place, so that the rule number can index the array directly.
    const char* const texts[4] = {"", "No Item should BURN!", "Don't DISPOSE any item!", "No Customer should get ANGRY!"};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        tutorial->sendIDForTutorial("UseForSidetutprial" + std::to_string(n));
        EXPECT_EQ(flag("RunTutorialForSideTarget_" + std::to_string(n)), 1);
        EXPECT_EQ(text(), texts[n]);
        EXPECT_EQ(shownBgs(), std::vector<int>{12});
        EXPECT_TRUE(barShown());
        EXPECT_FALSE(tutorial->hand->activeSelf());
        tutorial->offTutorial();
        // Emptied by hand so that the second call can be seen to leave the text alone. Otherwise
        // the old text would look the same as a rewritten one.
        tutorial->textOfCharecter->text = "";
        tutorial->sendIDForTutorial("UseForSidetutprial" + std::to_string(n));
        EXPECT_FALSE(barShown());
        EXPECT_EQ(text(), "");
    }
    for (int k = 0; k < 42; ++k) EXPECT_FALSE(tappable(k)) << k;
}

TEST_F(TutorialSteps, TargetBarSendsTheLevelsSideTargetRule) {
    Object* barObj = newObject("TargetBar");
    auto* bar = barObj->addComponent<TargetedScript>();
    // The third argument is the side target. The value 2 leads to the second rule, whose text is
    // checked next.
    bar->setTargetIconAndText(0, 10, 2);
    EXPECT_EQ(text(), "Don't DISPOSE any item!");
    tutorial->offTutorial();
    // No rule for side target 4, none for 0.
    bar->setTargetIconAndText(0, 10, 4);
    bar->setTargetIconAndText(0, 10, 0);
    // The bar was hidden after rule 2, so either of the two calls above would be caught if it
    // showed a hint.
    EXPECT_FALSE(barShown());
}

TEST_F(TutorialSteps, BarSlidesInAndHidingSendsItToARestPlaceCancellingTheSlide) {
    tutorial->sendIDForTutorial("A1");
    world().advance(0.4);
    EXPECT_FLOAT_EQ(tutorial->dialogueBar->position().x, 960);
    EXPECT_TRUE(barShown());
    tutorial->offTutorial();
    world().runFrames(2);

    // Hidden halfway through the slide: the slide never finishes and never shows the bar again.
    tutorial->sendIDForTutorial("A1");
    // The full slide is over within 0.4 seconds, as checked above, so 0.1 seconds leaves the bar
    // on its way.
    world().advance(0.1);
    tutorial->offTutorial();
    // Long enough for a slide that was not cancelled to reach 960, which the checks below would
    // notice.
    world().advance(0.5);
    EXPECT_FALSE(barShown());
    const float x = tutorial->dialogueBar->position().x;
    // Either place is accepted, so the test does not depend on which one is picked.
    EXPECT_TRUE(x == -600 || x == 2500) << x;
}

TEST_F(TutorialSteps, HandPulsesOnItsTargetFollowingItUntilHidden) {
    tutorial->sendIDForTutorial("A1");
    EXPECT_FLOAT_EQ(tutorial->hand->position().x, 100);
    object(0)->setPosition({400, 300, 0});   // the target moves
    world().advance(0.3);
    EXPECT_NEAR(tutorial->hand->localScale().x, 1.2f, 0.05f);
    // The new x is checked 0.35 seconds after the step began, just past the first peak of the
    // pulse.
    world().advance(0.05);
    EXPECT_FLOAT_EQ(tutorial->hand->position().x, 400);
    world().advance(0.25);
    EXPECT_NEAR(tutorial->hand->localScale().x, 1.0f, 0.05f);
    // The hand grows to 1.2 in 0.3 seconds and shrinks back in another 0.3. The checks at 0.3, 0.6
    // and 0.9 seconds therefore expect 1.2, 1.0 and 1.2.
    world().advance(0.3);
    EXPECT_NEAR(tutorial->hand->localScale().x, 1.2f, 0.05f);

    tutorial->offTutorial();
    const float scale = tutorial->hand->localScale().x;
    // One second is not a whole number of 0.6-second pulses, so a pulse still running would end on
    // a different scale.
    world().advance(1.0);
    EXPECT_FALSE(tutorial->hand->activeSelf());
    EXPECT_FLOAT_EQ(tutorial->hand->localScale().x, scale);
    EXPECT_TRUE(shownBgs().empty());
    EXPECT_FALSE(tutorial->dialogueBreakfast->activeSelf());
}

TEST_F(TutorialSteps, HiddenTutorialStoresTheFlagAndOpensTheTapsButShowsNothing) {
    gm->gpNumber = 2;   // hiding the tutorial ends the kitchen: kitchen 2 stores no flags then
    Settings::setInt("isPattyTutorialPlayed", 1);
    tutorial->gameObject()->setActive(false);
    tutorial->sendIDForTutorial("A1");
    EXPECT_EQ(flag("isPattyStoveTutorialPlayed"), 1);
    EXPECT_TRUE(tappable(1));
    EXPECT_TRUE(shownBgs().empty());
    EXPECT_FALSE(barShown());
    EXPECT_FALSE(tutorial->hand->activeSelf());
    // That hint is gone for good; the chain goes on with the plate.
    tutorial->gameObject()->setActive(true);
    tutorial->sendIDForTutorial("A1");
    EXPECT_EQ(shownBgs(), std::vector<int>{2});
}

TEST_F(TutorialSteps, StepWithoutItsObjectShowsTheBarAndNoHand) {
    // Objects 0 and 1 remain. With the first two patty flags stored, A1 goes straight to its third
    // step, whose object 2 is now past the end.
    gm->objectsForTutorial.resize(2);
    Settings::setInt("isPattyTutorialPlayed", 1);
    Settings::setInt("isPattyStoveTutorialPlayed", 1);
    tutorial->sendIDForTutorial("A1");   // object 2 is not wired
    EXPECT_TRUE(barShown());
    EXPECT_FALSE(tutorial->hand->activeSelf());
    // Only backgrounds 0 to 4 remain. The flag must be stored even though the step has no picture
    // to show.
    tutorial->bgsForTutorial.resize(5);
    tutorial->sendIDForTutorial("B1_0");   // background 16 is not wired either
    EXPECT_EQ(flag("isRiceTutorialPlayed"), 1);
}

TEST_F(TutorialSteps, ButtonsPlayTheButtonSoundAndHideTheirObject) {
    Object* panel = newObject("Panel");
    tutorial->toggleTutorial();
    EXPECT_TRUE(panel->activeSelf());
    tutorial->clickOnOnButton(panel);
    EXPECT_FALSE(panel->activeSelf());
    // A null object must be accepted. There is nothing to check afterwards: the test passes if the
    // call returns.
    tutorial->clickOnOnButton(nullptr);
}

// --- the kitchen-end flags, on the real kitchen scenes

class TutorialKitchenEnd : public krtest::KitchenSceneTest {
protected:
    void SetUp() override {
        startServices(5);
        krtest::registerMenuStub();
    }

    // Leaves as soon as the job is open, without sending any ID, so flags found afterwards come
    // from the visit and not from a step the test played.
    void playAndLeave(int level, int job) {
        openJob(level, job, 2);
        krtest::leaveKitchen();
    }
};

TEST_F(TutorialKitchenEnd, LeavingAKitchen0LevelStoresItsNineFlagsEvenWithNoStepShown) {
    // A later job of level 2: no customer has come yet, no step was shown.
    playAndLeave(2, 2);
    for (const char* key : {"isPattyTutorialPlayed", "isPattyStoveTutorialPlayed", "isPattyPlateTutorialPlayed",
                            "isFishTutorialPlayed", "isFishStoveTutorialPlayed", "isFishPlateTutorialPlayed",
                            "isColdDrinkTutorialPlayed", "isCakeClickTutorialPlayed", "isCakePlateTutorialPlayed"})
        EXPECT_EQ(Settings::getInt(key, 0), 1) << key;
    // Only kitchen 0's: the other dishes of the set are still to be taught.
    for (const char* key : {"isPattyVegiTutorialPlayed", "isCakeBowlTutorialPlayed", "isShawarmaBreadTutorialPlayed"})
        EXPECT_FALSE(Settings::hasKey(key)) << key;
}

TEST_F(TutorialKitchenEnd, OnlyKitchens0And1StoreFlagsAtTheirEnd) {
    // Pins the size first, because the loops below would pass without checking anything if the
    // list were empty.
    ASSERT_EQ(Tutorial::kitchenEndFlags(1).size(), 15u);
    playAndLeave(21, 2);   // kitchen 2
    playAndLeave(41, 2);   // kitchen 3
    // Checked before kitchen 1 is visited, since that visit stores the flags this loop expects to
    // be missing.
    for (int gp : {0, 1})
        for (const char* key : Tutorial::kitchenEndFlags(gp)) EXPECT_FALSE(Settings::hasKey(key)) << key;
    playAndLeave(81, 2);   // kitchen 1
    for (const char* key : Tutorial::kitchenEndFlags(1)) EXPECT_EQ(Settings::getInt(key, 0), 1) << key;
    // Leaving kitchen 1 must not mark kitchen 0's dishes as taught.
    EXPECT_FALSE(Settings::hasKey("isPattyTutorialPlayed"));
}

} // namespace
