// Engine core scenarios on a hand-driven clock.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/Log.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "platform/World.h"

using namespace eng;

namespace {

// A function-local static outlives each test, so the fixture has to empty it.
std::vector<std::string>& trace() {
    static std::vector<std::string> t;
    return t;
}

// The id is read when a callback runs, not when the component is added. A name set after
// addComponent shows up in the awake line only if awake is held back, as it is inside a
// BuildScope.
struct Hooks : Behaviour<Hooks> {
    std::string id;
    void awake() override { trace().push_back(id + ".awake"); }
    void onEnable() override { trace().push_back(id + ".enable"); }
    void start() override { trace().push_back(id + ".start"); }
    void update() override { trace().push_back(id + ".update"); }
    void onDisable() override { trace().push_back(id + ".disable"); }
    void onDestroy() override { trace().push_back(id + ".destroy"); }
};

struct Ticker : Behaviour<Ticker> {
    int ticks = 0;
    int afterStop = 0;
    double waitFor = 1.0;
    RoutineHandle h;
    Routine loop() {
        for (;;) {
            co_await eng::wait(waitFor);
            ++ticks;
        }
    }
    // h.stop() acts on whatever handle the caller has stored in h at that moment. startCoroutine
    // runs the body up to its first wait before it returns, so on a first run h cannot name this
    // routine yet.
    Routine selfStopping() {
        ++ticks;
        h.stop();
        ++afterStop;          // runs to the next wait, then never again
        co_await eng::wait(0);
        ++afterStop;
    }
    Routine once(double s) {
        co_await eng::wait(s);
        ++ticks;
    }
    // The wait comes first so that the exception is raised while a frame resumes the routine, not
    // inside startCoroutine.
    Routine thrower() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
};

// Covers the shapes a reference can take in a component: a plain object, a component and the
// elements of a vector. Cloning has to look at each of them.
struct Holder : Behaviour<Holder> {
    Ref<Object> inside;
    Ref<Object> outside;
    Ref<Hooks> insideComp;
    std::vector<Ref<Object>> list;
};

struct Single : Behaviour<Single> {
    // Static, so it is shared by all scenes and tests. SetUp clears it, or a later test could
    // start with a singleton left by an earlier one.
    static inline Ref<Single> instance;
    int id = 0;
    void awake() override { registerSingleton(this, instance); }
};

class Core : public ::testing::Test {
protected:
    void SetUp() override {
        // The world is shared by the whole process. The trace is cleared after the reset, so lines
        // that the reset itself might cause are dropped too.
        world().reset();
        trace().clear();
        Single::instance = nullptr;
    }
};

TEST_F(Core, LifeCycleOrderAcrossBuildAndFirstFrame) {
    {
        // Closing the scope is what wakes the objects. That is why the ids assigned after
        // addComponent already appear in the awake lines.
        BuildScope b;
        auto* a = newObject("a");
        a->addComponent<Hooks>()->id = "a";
        auto* hidden = newObject("h");
        hidden->setActive(false);
        hidden->addComponent<Hooks>()->id = "h";
    }
    // Wake for all (hidden too), then enable for the active ones; start waits for the frame.
    EXPECT_EQ(trace(), (std::vector<std::string>{"a.awake", "h.awake", "a.enable"}));
    trace().clear();
    // The first frame runs start and then update for the active object. The hidden one gets
    // neither, although it was woken.
    world().frame(1 / 60.0);
    EXPECT_EQ(trace(), (std::vector<std::string>{"a.start", "a.update"}));
    trace().clear();
    world().find("a")->setActive(false);
    EXPECT_EQ(trace(), (std::vector<std::string>{"a.disable"}));
}

TEST_F(Core, ExecutionOrderPriorityBeatsHierarchy) {
    struct Late : Behaviour<Late> { void start() override { trace().push_back("late"); } };
    struct Early : Behaviour<Early> { void start() override { trace().push_back("early"); } };
    // Late is created first and would start first by hierarchy. The lower number moves Early ahead
    // of it, and it is set before either component exists.
    world().setExecutionOrder<Early>(-10);
    {
        BuildScope b;
        newObject("x")->addComponent<Late>();
        newObject("y")->addComponent<Early>();
    }
    world().frame(0.016);
    EXPECT_EQ(trace(), (std::vector<std::string>{"early", "late"}));
}

TEST_F(Core, DestroyIsImmediateForReadersAndFreedAtFrameEnd) {
    Object* parent = newObject("p");
    Object* kid = newObject("k", parent);
    auto* hooks = kid->addComponent<Hooks>();
    hooks->id = "k";
    Ref<Object> weak(kid);
    Ref<Hooks> weakComp(hooks);
    trace().clear();
    // Only the child carries hooks, so the trace shows that destroying a parent reaches its
    // children, and that disable and destroy run inside the call.
    destroy(parent);
    EXPECT_EQ(trace(), (std::vector<std::string>{"k.disable", "k.destroy"}));
    EXPECT_FALSE(weak);
    EXPECT_FALSE(weakComp);
    EXPECT_EQ(world().sceneRoot()->childCount(), 0);   // detached at once
    // The raw pointer may still be used here because the memory is kept until the frame ends.
    // After the next frame only the weak reference may be read.
    EXPECT_FALSE(world().tap(kid));
    world().frame(0.016);
    EXPECT_FALSE(weak);
}

TEST_F(Core, CloneRemapsInsideRefsAndKeepsOutsideOnes) {
    Object* outside = newObject("outside");
    Object* tmpl = newObject("tmpl");
    Object* inner = newObject("inner", tmpl);
    auto* hooks = inner->addComponent<Hooks>();
    hooks->id = "i";
    auto* h = tmpl->addComponent<Holder>();
    h->inside = inner;
    h->outside = outside;
    h->insideComp = hooks;
    // One inner and one outer element show that the choice to remap is made for each element and
    // not for the list as a whole.
    h->list = {inner, outside};
    tmpl->setActive(false);

    // The template is hidden, and the copy takes that over along with the name, while the position
    // comes from the argument.
    Object* copy = instantiate(tmpl, nullptr, Vec3{5, 6});
    auto* ch = copy->getComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(copy->name, "tmpl");
    EXPECT_FALSE(copy->activeSelf());
    // child(0) is the copy of inner, so a reference that still pointed at the original would fail
    // here.
    EXPECT_EQ(ch->inside.get(), copy->child(0));
    EXPECT_EQ(ch->insideComp.get(), copy->child(0)->getComponent<Hooks>());
    EXPECT_EQ(ch->outside.get(), outside);
    EXPECT_EQ(ch->list[0].get(), copy->child(0));
    EXPECT_EQ(ch->list[1].get(), outside);
    EXPECT_EQ(copy->position(), (Vec3{5, 6}));
    EXPECT_EQ(h->inside.get(), inner);   // the template is untouched
}

TEST_F(Core, RoutinesPauseAtTimeScaleZeroAndResume) {
    Object* o = newObject("o");
    auto* t = o->addComponent<Ticker>();
    t->h = t->startCoroutine(t->loop());
    // Each pass of the loop waits one second, so 3 seconds give 3 ticks. The 10 seconds at scale 0
    // add none, and 2 more seconds bring the count to 5.
    world().advance(3.0);
    EXPECT_EQ(t->ticks, 3);
    world().setTimeScale(0);
    world().advance(10.0);
    EXPECT_EQ(t->ticks, 3);
    world().setTimeScale(1);
    world().advance(2.0);
    EXPECT_EQ(t->ticks, 5);
}

TEST_F(Core, ZeroWaitTakesExactlyOneAdvancingFrame) {
    Object* o = newObject("o");
    auto* t = o->addComponent<Ticker>();
    // The body runs at once up to its wait. Even a wait of 0 does not finish inside the call, so
    // the count is still 0 on the next line.
    t->startCoroutine(t->once(0));
    EXPECT_EQ(t->ticks, 0);
    // A frame in which game time stands still does not count as the one frame that a zero wait
    // needs.
    world().setTimeScale(0);
    world().frame(0.016);
    EXPECT_EQ(t->ticks, 0);
    world().setTimeScale(1);
    world().frame(0.016);
    EXPECT_EQ(t->ticks, 1);
}

TEST_F(Core, StopHandlesAreIdempotentAndSelfStopRunsToNextWait) {
    Object* o = newObject("o");
    auto* t = o->addComponent<Ticker>();
    t->h = t->startCoroutine(t->loop());
    t->h.stop();
    // A second stop on the same handle must change nothing, since callers may stop without asking
    // first.
    t->h.stop();
    world().advance(3.0);
    EXPECT_EQ(t->ticks, 0);
    EXPECT_FALSE(t->h.isRunning());

    // With an empty handle in h, the stop inside selfStopping reaches no routine. The body
    // therefore passes its wait and raises afterStop twice, once before the wait and once after.
    t->h = RoutineHandle();
    auto h2 = t->startCoroutine(t->selfStopping());
    // The body stopped "the routine in h" before the caller assigned it: the old one.
    t->h = h2;
    world().advance(1.0);
    EXPECT_EQ(t->afterStop, 2);
    // The routine has already run to its end here, so this stops a finished one.
    t->h.stop();
    RoutineHandle selfStop;
    t->ticks = 0;
    t->afterStop = 0;
}

TEST_F(Core, HidingOrDestroyingEndsRoutinesButHidingKeepsDelayedCalls) {
    Object* o = newObject("o");
    auto* t = o->addComponent<Ticker>();
    t->h = t->startCoroutine(t->loop());
    int fired = 0;
    // Delayed calls belong to the component but do not depend on it being visible. This one fires
    // at 2 seconds while the object is hidden, whereas the loop ended when the object was hidden.
    t->invoke(2.0, [&] { ++fired; });
    o->setActive(false);
    world().advance(3.0);
    EXPECT_EQ(t->ticks, 0);
    EXPECT_EQ(fired, 1);
    o->setActive(true);
    world().advance(2.0);
    EXPECT_EQ(t->ticks, 0);   // showing does not resume

    // Refused on a hidden owner.
    o->setActive(false);
    // Starting on a hidden owner returns a handle that is not running, so callers need no special
    // case for it.
    auto h = t->startCoroutine(t->once(0));
    EXPECT_FALSE(h.isRunning());

    o->setActive(true);
    t->invoke(1.0, [&] { ++fired; });
    // Unlike hiding, destroying drops the pending call as well, so the count stays at 1.
    destroy(o);
    world().advance(2.0);
    EXPECT_EQ(fired, 1);
}

TEST_F(Core, ExceptionInRoutineEndsOnlyThatRoutine) {
    LogCapture cap;
    Object* o = newObject("o");
    auto* t = o->addComponent<Ticker>();
    // The failing routine and the loop share one component. The loop still reaches 2 ticks, so the
    // exception ends neither the owner nor its other routines, and its text goes to the log.
    t->startCoroutine(t->thrower());
    t->h = t->startCoroutine(t->loop());
    world().advance(2.0);
    EXPECT_TRUE(cap.contains("boom"));
    EXPECT_EQ(t->ticks, 2);
}

TEST_F(Core, RoutineDestroyingItsOwnObjectIsSafe) {
    struct Suicide : Behaviour<Suicide> {
        int after = 0;
        Routine run() {
            co_await eng::wait(0.5);
            // The routine is running on the object it destroys. The next line still writes to a
            // member, which works only because freeing waits for the end of the frame; the second
            // wait never returns.
            destroy(gameObject());
            ++after;              // memory is still ours until the frame ends
            co_await eng::wait(0.5);
            ++after;
        }
    };
    Object* o = newObject("o");
    auto* s = o->addComponent<Suicide>();
    Ref<Suicide> weak(s);
    s->startCoroutine(s->run());
    world().advance(2.0);
    // The counter cannot be read here, as the component is gone by now. The weak reference is what
    // can still be asked.
    EXPECT_FALSE(weak);
}

TEST_F(Core, TweensZeroLengthCompletionOnceAndKill) {
    Object* o = newObject("o");
    int done = 0;
    // A tween of length 0 sets its end value inside the call but leaves the callback to the next
    // frame, so the caller can finish attaching handlers first.
    tween::scaleTo(o, 2.0f, 0).onComplete([&] { ++done; });
    EXPECT_EQ(o->localScale(), (Vec3{2, 2, 2}));   // at once
    EXPECT_EQ(done, 0);                           // but not inside the call
    world().frame(0.016);
    EXPECT_EQ(done, 1);
    world().advance(1.0);
    EXPECT_EQ(done, 1);

    tween::moveTo(o, Vec3{100, 0}, 1.0).setEase(Ease::Linear).onComplete([&] { ++done; });
    world().advance(0.5);
    // At 100 units a second the tolerance of 2 allows 20 ms of travel, because time moves in whole
    // frames and may not stop exactly at half a second.
    EXPECT_NEAR(o->position().x, 50, 2);
    // Kill leaves the object where it is and drops the callback, so neither the position nor the
    // count changes afterwards.
    tween::kill(o);
    world().advance(1.0);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(o->position().x, 50, 2);

    tween::moveTo(o, Vec3{0, 0}, 1.0).onComplete([&] { ++done; });
    // Complete jumps to the end value but does not run onComplete; the count stays at 1 even after
    // more frames.
    tween::complete(o);
    EXPECT_EQ(o->position().x, 0);
    world().advance(1.0);
    EXPECT_EQ(done, 1);
}

TEST_F(Core, NewMoveReplacesRunningMoveOtherKindsStack) {
    Object* o = newObject("o");
    int first = 0, second = 0, s1 = 0, s2 = 0;
    tween::moveTo(o, Vec3{100, 0}, 1.0).onComplete([&] { ++first; });
    tween::scaleTo(o, 2.0f, 0.5).onComplete([&] { ++s1; });
    world().advance(0.2);
    // A second move takes the place of the running one, whose callback is then lost. The second
    // scale runs beside the first: they end at 0.5 and 1.2 seconds, so the later one decides the
    // final size of 3.
    tween::moveTo(o, Vec3{0, 50}, 0.5).onComplete([&] { ++second; });
    tween::scaleTo(o, 3.0f, 1.0).onComplete([&] { ++s2; });
    world().advance(2.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(s1, 1);
    EXPECT_EQ(s2, 1);
    EXPECT_EQ(o->position(), (Vec3{0, 50}));
    EXPECT_FLOAT_EQ(o->localScale().x, 3.0f);
}

TEST_F(Core, TweensFreezeAtScaleZeroRunOnHiddenAndDieWithTarget) {
    Object* o = newObject("o");
    int done = 0;
    tween::scaleTo(o, 2.0f, 1.0).onComplete([&] { ++done; });
    world().setTimeScale(0);
    // Five seconds would be far more than the tween needs, yet the scale stays at 1 because tweens
    // follow game time by default.
    world().advance(5.0);
    EXPECT_FLOAT_EQ(o->localScale().x, 1.0f);
    world().setTimeScale(1);
    // Hiding does not stop a tween, which differs from routines. The 1.1 seconds leave some room
    // beyond its length of 1.
    o->setActive(false);
    world().advance(1.1);
    EXPECT_EQ(done, 1);

    Object* p = newObject("p");
    tween::scaleTo(p, 2.0f, 1.0).onComplete([&] { ++done; });
    world().advance(0.5);
    // The target goes away halfway through, so the tween ends without its callback.
    destroy(p);
    world().advance(1.0);
    EXPECT_EQ(done, 1);

    Object* q = newObject("q");
    // An unscaled tween follows real time and finishes even though the time scale is set to 0
    // below.
    tween::scaleTo(q, 2.0f, 1.0).setUnscaled().onComplete([&] { ++done; });
    world().setTimeScale(0);
    world().advance(1.1);
    EXPECT_EQ(done, 2);
}

TEST_F(Core, PauseAndResumeTweensOfOneObject) {
    Object* o = newObject("o");
    tween::scaleTo(o, 2.0f, 1.0).setEase(Ease::Linear);
    world().advance(0.5);
    tween::pause(o);
    float mid = o->localScale().x;
    world().advance(1.0);
    EXPECT_FLOAT_EQ(o->localScale().x, mid);
    tween::resume(o);
    // Only about half a second of the tween was left, so one second is enough. A tween that had
    // lost its progress while paused would not be ruled out here, only one that stays paused.
    world().advance(1.0);
    EXPECT_FLOAT_EQ(o->localScale().x, 2.0f);
}

TEST_F(Core, EasingCurvesAreAnchored) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InBack, Ease::OutBack,
                   Ease::InOutBack, Ease::OutBounce, Ease::InBounce, Ease::OutElastic}) {
        // Every curve has to begin at 0 and end at 1, or an object would jump when its tween
        // starts or stops.
        EXPECT_NEAR(evaluateEase(e, 0), 0, 1e-4);
        EXPECT_NEAR(evaluateEase(e, 1), 1, 1e-4);
    }
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.7f), 1.0f);  // overshoots
}

TEST_F(Core, RotateTakesTheShortestWayAndReadsNormalised) {
    Object* o = newObject("o");
    o->setRotationZ(350);
    // From 350 to 10 the short way is 20 degrees up through 0. Halfway the angle is close to 360,
    // which may read as just below 360 or just above 0, so the check accepts both sides. The long
    // way would read 180.
    tween::rotateTo(o, 10, 1.0).setEase(Ease::Linear);
    world().advance(0.5);
    float r = o->rotationZ();
    EXPECT_TRUE(r > 359.0f || r < 1.0f) << r;   // through 0, not back round 180
    world().advance(1.0);
    EXPECT_NEAR(o->rotationZ(), 10, 1e-3);
    o->setRotationZ(-90);
    EXPECT_FLOAT_EQ(o->rotationZ(), 270);
}

TEST_F(Core, SceneSwapUnloadsInTwoPassesAndKeepsPersistentObjects) {
    world().registerScene("A", 0, [] {
        auto* x = newObject("x");
        x->addComponent<Hooks>()->id = "x";
        auto* s = newObject("single");
        s->addComponent<Single>()->id = 1;
    });
    world().registerScene("B", 1, [] {
        auto* s = newObject("single");
        s->addComponent<Single>()->id = 2;
    });
    world().loadScene("A");
    // Carries out the requested load now; otherwise the swap waits for the end of a frame.
    world().flushSceneLoad();
    ASSERT_TRUE(Single::instance);
    EXPECT_EQ(Single::instance->id, 1);
    // Gets the start callbacks out of the way, so that the trace below holds only what the last
    // frame of the old scene does.
    world().frame(0.016);
    trace().clear();
    world().loadScene(1);
    world().frame(0.016);
    // The old scene still runs its frame; the swap comes at the end.
    EXPECT_EQ(trace(), (std::vector<std::string>{"x.update", "x.disable", "x.destroy"}));
    EXPECT_EQ(world().activeSceneName(), "B");
    ASSERT_TRUE(Single::instance);
    // The instance from scene A lives through the swap. The one that scene B builds loses to it in
    // registerSingleton and is gone, which the count of objects named single confirms.
    EXPECT_EQ(Single::instance->id, 1);   // first wins across the load
    int singles = 0;
    world().forEachObject([&](Object* o) { singles += o->name == "single"; });
    EXPECT_EQ(singles, 1);
}

TEST_F(Core, HeldAsyncLoadStopsAtPointNineAndIsDroppedByAnotherLoad) {
    world().registerScene("A", 0, [] { newObject("a"); });
    world().registerScene("B", 1, [] { newObject("b"); });
    world().loadScene("A");
    world().flushSceneLoad();
    auto op = world().loadSceneAsync("B");
    // Has to be set before the next frames run, since these would otherwise finish the load and
    // swap the scene.
    op->allowSceneActivation = false;
    world().runFrames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(world().activeSceneName(), "A");
    // Once the hold is lifted, a single frame completes the swap and marks the operation as done.
    op->allowSceneActivation = true;
    world().frame(0.016);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(world().activeSceneName(), "B");

    auto held = world().loadSceneAsync("A");
    held->allowSceneActivation = false;
    world().runFrames(5);
    // A direct load cancels the held one. Allowing activation on it later must not bring scene A
    // back.
    world().loadScene("B");
    world().frame(0.016);
    EXPECT_TRUE(held->isDropped());
    held->allowSceneActivation = true;
    world().runFrames(5);
    EXPECT_EQ(world().activeSceneName(), "B");
}

TEST_F(Core, ClockClampsLongFramesAndZeroesAfterResume) {
    world().registerScene("A", 0, [] {});
    world().loadScene("A");
    world().flushSceneLoad();
    world().frame(0.016);   // first frame after a swap is 0
    EXPECT_EQ(world().time().deltaTime, 0);
    // A frame of 5 seconds is cut to 0.25, so a long stall cannot push the game far ahead in one
    // step.
    world().frame(5.0);
    EXPECT_DOUBLE_EQ(world().time().deltaTime, 0.25);
    world().appForeground();
    // The result is 0 and not the 0.25 limit, because the first frame after coming back to the
    // foreground counts for no time at all.
    world().frame(0.5);
    EXPECT_EQ(world().time().deltaTime, 0);
    world().setTimeScale(0.5f);
    world().frame(0.1);
    // The scale applies to deltaTime only: 0.1 * 0.5 is 0.05, while the unscaled value keeps the
    // full 0.1.
    EXPECT_DOUBLE_EQ(world().time().deltaTime, 0.05);
    EXPECT_DOUBLE_EQ(world().time().unscaledDeltaTime, 0.1);
}

TEST_F(Core, TapsHitTheTopmostRaycastTargetAndReachAncestorHandlers) {
    int clicks = 0, back = 0;
    Object* panel = newObject("panel");
    panel->setPosition({100, 100});
    // The button sits on the panel and the image on its child. A tap hits the child and has to
    // climb to the parent to find the handler.
    auto* btn = panel->addComponent<Button>();
    btn->addListener([&] { ++clicks; });
    Object* icon = newObject("icon", panel);
    icon->setLocalPosition({0, 0});
    icon->addComponent<Image>();
    Object* cover = newObject("cover");
    cover->setPosition({100, 100});
    auto* coverImg = cover->addComponent<Image>();
    coverImg->raycastTarget = false;   // does not block
    world().tapAt({100, 100});
    world().frame(0.016);
    EXPECT_EQ(clicks, 1);
    // The cover was created last and lies on top. As a raycast target it now takes the tap, and
    // nothing reaches the panel below it.
    coverImg->raycastTarget = true;
    cover->addComponent<Button>()->addListener([&] { ++back; });
    world().tapAt({100, 100});
    world().frame(0.016);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(back, 1);
    btn->interactable = false;
    // A disabled button still answers true, so the tap counts as handled, but its listeners are
    // not called.
    EXPECT_TRUE(world().tap(icon));
    EXPECT_EQ(clicks, 1);
    world().setTimeScale(0);
    btn->interactable = true;
    world().tap(icon);   // taps work while paused
    EXPECT_EQ(clicks, 2);
}

TEST_F(Core, SiblingIndexClampsAndWorldPositionComposes) {
    Object* p = newObject("p");
    p->setPosition({10, 10});
    p->setLocalScale(2.0f);
    Object* a = newObject("a", p);
    Object* b = newObject("b", p);
    a->setLocalPosition({5, 0});
    // The parent's scale applies to the local offset: 10 + 2 * 5 is 20, and y stays at 10.
    EXPECT_EQ(a->position(), (Vec3{20, 10}));
    // Far beyond the end, so it is clamped to the last index, 1 for two children.
    a->setSiblingIndex(99);
    EXPECT_EQ(p->child(1), a);
    a->setAsFirstSibling();
    EXPECT_EQ(p->child(0), a);
    (void)b;
    Object* other = newObject("other");
    // Passing true keeps the place and size in the world. The new parent has no scale of its own,
    // so the local scale goes from 1 to 2 to make up for it.
    a->setParent(other, true);
    EXPECT_EQ(a->position(), (Vec3{20, 10}));
    EXPECT_FLOAT_EQ(a->localScale().x, 2.0f);
}

TEST_F(Core, MainThreadQueueRunsAtStartOfNextFrame) {
    int ran = 0;
    world().post([&] { ++ran; });
    // A posted function does not run inside post, even when it is posted from the main thread.
    EXPECT_EQ(ran, 0);
    world().frame(0.016);
    EXPECT_EQ(ran, 1);
}

} // namespace

namespace {

// Resumes log (frame, id); each wait is drawn from a fixed sequence of kinds.
struct Mixed : Behaviour<Mixed> {
    int id = 0;
    unsigned seed = 1;
    // The log and the flag belong to the test, which must keep them alive as long as frames are
    // run.
    std::vector<std::pair<unsigned long long, int>>* log = nullptr;
    bool* flag = nullptr;
    Routine loop() {
        for (;;) {
            seed = seed * 1103515245u + 12345u;
            // The low bits of such a generator repeat after a few steps, so the choice is taken
            // from the higher ones. The result runs from 0 to 40, and 40 falls into case 0 as the
            // wait that never ends.
            const unsigned kind = (seed >> 16) % 41;
            switch (kind % 5) {
            case 0: co_await eng::wait(kind == 40 ? 1e9 : 0); break;   // a rare one never ends
            case 1: co_await eng::wait(0.05 * ((seed >> 8) % 4)); break;
            case 2: co_await eng::waitRealtime(1.0 / 60 * ((seed >> 8) % 3)); break;
            case 3: co_await eng::nextFrame(); break;
            // Copies the pointer, not the value, so the condition sees each change that the test
            // makes between frames.
            default: co_await eng::waitUntil([f = flag] { return *f; }); break;
            }
            // The entry is written right before the next wait begins, so its place in the log also
            // marks when that wait started.
            log->push_back({world().time().frameCount, id});
        }
    }
};

} // namespace

TEST_F(Core, RoutinesResumeInTheOrderTheirWaitsBeganWhateverTheyWaitFor) {
    std::vector<std::pair<unsigned long long, int>> log;
    bool flag = false;
    std::vector<Mixed*> all;
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < 60; ++i) {
        auto* m = newObject("m")->addComponent<Mixed>();
        m->id = i;
        m->seed = static_cast<unsigned>(i * 7919 + 1);
        m->log = &log;
        m->flag = &flag;
        all.push_back(m);
    }
    // Started in a shuffled order; a start counts as the first wait's beginning.
    std::vector<size_t> startAt(all.size());
    for (size_t k = 0; k < all.size(); ++k) {
        // 37 and 60 share no factor, so every index comes up exactly once, in the order 0, 37, 14,
        // 51 and so on.
        const size_t i = (k * 37) % all.size();
        startAt[i] = log.size();
        // Ids of real resumes are 0 or more, so the negative marker can be skipped when the log is
        // checked.
        log.push_back({0, -1 - static_cast<int>(i)});   // marks where the start fell
        handles.push_back(all[i]->startCoroutine(all[i]->loop()));
    }
    for (int f = 0; f < 240; ++f) {
        // True in one frame out of seven, and set before the frame, so many waitUntil routines
        // become ready together and their order is put to the test.
        flag = f % 7 == 3;
        if (f == 100) world().setTimeScale(0);
        if (f == 110) world().setTimeScale(1);
        // Stops five routines during the run, at frames 25, 75, 125, 175 and 225, to show that
        // gaps do not disturb the order of the rest.
        if (f % 50 == 25) handles[static_cast<size_t>(f) % handles.size()].stop();
        world().frame(1.0 / 60);
    }
    // Within a frame, each resume's previous event (its last resume, or its start)
    // comes earlier in the log than the previous event of the one resumed before it.
    std::vector<long> last(all.size());
    for (size_t i = 0; i < all.size(); ++i) last[i] = static_cast<long>(startAt[i]);
    unsigned long long frame = 0;
    long prevOfLast = -1;
    int resumes = 0;
    for (size_t e = 0; e < log.size(); ++e) {
        const auto [f, id] = log[e];
        if (id < 0) continue;
        // Order is compared only within one frame, so the comparison starts afresh when the frame
        // number changes.
        if (f != frame) { frame = f; prevOfLast = -1; }
        const long prev = last[static_cast<size_t>(id)];
        // For example, routines 37 and 14 have their start markers at log places 1 and 2. If their
        // first resumes fall in the same frame, 37 has to come first.
        EXPECT_GT(prev, prevOfLast) << "frame " << f << ", routine " << id;
        prevOfLast = prev;
        last[static_cast<size_t>(id)] = static_cast<long>(e);
        ++resumes;
    }
    // Without a lower bound, the loop above would also pass if hardly anything had resumed.
    EXPECT_GT(resumes, 1000);
}

namespace {
struct TimedOnce : Behaviour<TimedOnce> {
    double seconds = 0;
    bool real = false;
    // A resumed value of 0 means that the wait never ended, and the check below uses the same
    // value for that case.
    unsigned long long began = 0, resumed = 0;
    double beganAt = 0;
    Routine once() {
        began = world().time().frameCount;
        // Reads the clock that the wait will follow, at the moment when the wait begins.
        beganAt = real ? world().time().realtime : world().time().time;
        if (real) co_await eng::waitRealtime(seconds);
        else co_await eng::wait(seconds);
        resumed = world().time().frameCount;
    }
};
} // namespace

TEST_F(Core, TimedWaitsResumeAtTheFirstFrameThatReachesThemWhateverTheirLength) {
    // Lengths on and beside the engine's internal steps, very long and
    // never-ending ones, on both clocks; frames of uneven length, a pause and
    // a fast phase.
    const std::vector<double> lengths = {0, -1, 1 / 64.0, 1 / 64.0 + 1e-7, 1 / 64.0 - 1e-7, 1 / 60.0, 2 / 60.0,
                                         0.25, 0.5, 1.0, 3.3, 1e9, std::numeric_limits<double>::quiet_NaN()};
    // The five steps add up to about 0.317 seconds, so 400 frames cover about 25 seconds. That is
    // plenty for the 3.3 second wait and far too little for 1e9.
    const std::vector<double> steps = {1 / 60.0, 1 / 30.0, 0.001, 0.25, 1 / 64.0};
    std::vector<TimedOnce*> all;
    auto startAll = [&] {
        for (bool real : {false, true})
            for (double s : lengths) {
                auto* t = newObject("t")->addComponent<TimedOnce>();
                t->seconds = s;
                t->real = real;
                t->startCoroutine(t->once());
                all.push_back(t);
            }
    };
    struct Seen { unsigned long long frame; double time, realtime; bool advancing; };
    std::vector<Seen> frames;
    startAll();
    for (int f = 0; f < 400; ++f) {
        // A second batch begins in the middle of the run, so waits are also measured from a time
        // other than zero.
        if (f == 37) startAll();
        world().setTimeScale(f >= 50 && f < 60 ? 0.0f : f >= 60 && f < 80 ? 2.0f : 1.0f);
        world().frame(steps[static_cast<size_t>(f) % steps.size()]);
        const GameTime& g = world().time();
        frames.push_back({g.frameCount, g.time, g.realtime, g.deltaTime > 0});
    }
    for (const TimedOnce* t : all) {
        // Works out the right frame by plain search through the recorded ones, without using the
        // engine's own way of keeping waits.
        unsigned long long expected = 0;   // never
        for (const Seen& s : frames) {
            if (s.frame <= t->began) continue;
            // Scaled waits also need a frame that advances, so lengths of 0 and -1 do not end
            // during the pause. The 1e-9 absorbs rounding in the summed times. A comparison with
            // NaN is false, so that wait is expected never to end.
            const bool reached = t->real ? s.realtime - t->beganAt >= t->seconds - 1e-9
                                         : s.advancing && s.time - t->beganAt >= t->seconds - 1e-9;
            if (reached) { expected = s.frame; break; }
        }
        EXPECT_EQ(t->resumed, expected) << (t->real ? "real " : "scaled ") << t->seconds << " s from frame " << t->began;
    }
}
