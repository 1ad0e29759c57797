// Tweens found by their target: every kind's values, kill and complete on one
// target among many, moves replaced in the frame they were made, and targets
// that die while their tweens are still listed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Tween.h"
#include "platform/Ui.h"
#include "platform/World.h"

using namespace eng;

namespace {

class TweenTargets : public ::testing::Test {
protected:
    void SetUp() override { world().reset(); }
    void TearDown() override { world().reset(); }
};

struct Kind {
    const char* name;
    // Starts a one-second linear tween on the fixture's objects.
    std::function<Tween(Object* o, Image* img)> start;
    // The tweened value read back.
    std::function<float(Object* o, Image* img)> read;
    float half, end;
    bool onImage = false;   // the image is the target, not the object
};

TEST_F(TweenTargets, EveryKindIsHalfwayAtHalfTimeAndCompleteJumpsToItsEndOnItsTargetAlone) {
    float valueSeen = 0;
    const std::vector<Kind> kinds = {
        {"move", [](Object* o, Image*) { return tween::moveTo(o, {300, 40}, 1); },
         [](Object* o, Image*) { return o->position().x; }, 225, 300},
        {"local move", [](Object* o, Image*) { return tween::moveLocalTo(o, {10, 0}, 1); },
         [](Object* o, Image*) { return o->localPosition().x; }, 30, 10},
        {"scale", [](Object* o, Image*) { return tween::scaleTo(o, 3.0f, 1); },
         [](Object* o, Image*) { return o->localScale().y; }, 2, 3},
        {"rotate across zero", [](Object* o, Image*) { return tween::rotateTo(o, 30, 1); },
         [](Object* o, Image*) { return o->rotationZ(); }, 10, 30},
        {"fade", [](Object*, Image* i) { return tween::fadeTo(i, 0, 1); },
         [](Object*, Image* i) { return i->color.a; }, 0.5f, 0, true},
        {"colour", [](Object*, Image* i) { return tween::colorTo(i, Color{0, 0, 1, 1}, 1); },
         [](Object*, Image* i) { return i->color.b; }, 0.75f, 1, true},
        {"fill", [](Object*, Image* i) { return tween::fillTo(i, 0, 1); },
         [](Object*, Image* i) { return i->fillAmount; }, 0.5f, 0, true},
        {"value", [&](Object* o, Image*) { return tween::value(o, 4, 8, 1, [&](float v) { valueSeen = v; }); },
         [&](Object*, Image*) { return valueSeen; }, 6, 8},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        world().reset();
        valueSeen = 4;
        // A moved and scaled parent, so world and local moves differ.
        Object* parent = newObject("parent");
        parent->setLocalPosition({100, 0});
        Object* o = newObject("o", parent);
        o->setLocalPosition({50, 0});
        o->setRotationZ(350);
        auto* img = o->addComponent<Image>();
        img->color = {1, 1, 0.5f, 1};
        Object* other = newObject("other", parent);
        auto* otherImg = other->addComponent<Image>();
        otherImg->color = img->color;
        other->setLocalPosition(o->localPosition());
        other->setRotationZ(350);

        int done = 0, otherDone = 0;
        k.start(o, img).setEase(Ease::Linear).onComplete([&] { ++done; });
        k.start(other, otherImg).setEase(Ease::Linear).onComplete([&] { ++otherDone; });
        world().advance(0.5);
        EXPECT_NEAR(k.read(o, img), k.half, 1e-3);

        tween::complete(k.onImage ? static_cast<const Base*>(img) : o);
        EXPECT_NEAR(k.read(o, img), k.end, 1e-4);
        world().advance(1.0);
        EXPECT_EQ(done, 0);   // complete runs no completion
        EXPECT_EQ(otherDone, 1);
        EXPECT_NEAR(k.read(other, otherImg), k.end, 1e-4);
        EXPECT_EQ(tween::activeCount(), 0);
    }
}

TEST_F(TweenTargets, AMoveReplacesTheRunningMoveOfItsObjectOnlyEvenInTheFrameItWasMade) {
    Object* a = newObject("a");
    Object* b = newObject("b");
    int aFirst = 0, aSecond = 0, aThird = 0, bDone = 0;
    tween::moveTo(a, {100, 0}, 1).onComplete([&] { ++aFirst; });
    tween::moveTo(b, {0, 100}, 1).onComplete([&] { ++bDone; });
    tween::moveLocalTo(a, {50, 0}, 1).onComplete([&] { ++aSecond; });   // before any tween step
    world().advance(0.5);
    tween::moveTo(a, {-20, 0}, 0.25).setEase(Ease::Linear).onComplete([&] { ++aThird; });
    world().advance(1.0);
    EXPECT_EQ(aFirst, 0);
    EXPECT_EQ(aSecond, 0);
    EXPECT_EQ(aThird, 1);
    EXPECT_EQ(bDone, 1);
    EXPECT_FLOAT_EQ(a->position().x, -20);
    EXPECT_EQ(b->position(), (Vec3{0, 100}));
}

TEST_F(TweenTargets, ASetterStartingATweenOnItsOwnTargetDuringCompleteIsSafe) {
    // The target's list grows (and moves) while complete walks it.
    Object* o = newObject("o");
    bool started = false;
    tween::value(o, 0, 1, 1, [&](float v) {
        if (v < 1 || started) return;
        started = true;
        for (int i = 0; i < 40; ++i) tween::scaleTo(o, 2.0f, 1);
    });
    tween::complete(o);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(o->localScale().x, 2.0f);
    world().advance(1.5);
    EXPECT_FLOAT_EQ(o->localScale().x, 2.0f);
}

TEST_F(TweenTargets, AnObjectMadeAfterAnotherWasFreedGetsOnlyItsOwnMoves) {
    // Destroyed after the tween step: its move is still listed when the next
    // frame makes new objects (one may take its memory) and moves them.
    Object* old = newObject("old");
    auto* host = newObject("host")->addComponent<Image>();
    int oldDone = 0;
    tween::moveTo(old, {10, 10}, 5).onComplete([&] { ++oldDone; });
    world().frame(1 / 60.0);
    host->invoke(0, [old] { destroy(old); });
    std::vector<Object*> made;
    std::vector<int> done(8, 0);
    world().frame(1 / 60.0);   // the call fires; the object is freed at the end of this frame
    world().post([&] {
        for (int i = 0; i < 8; ++i) {
            made.push_back(newObject("new"));
            tween::moveTo(made.back(), {static_cast<float>(i), 0}, 0.5).onComplete([&done, i] { ++done[static_cast<size_t>(i)]; });
        }
    });
    world().advance(1.0);
    EXPECT_EQ(oldDone, 0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(done[static_cast<size_t>(i)], 1) << i;
        EXPECT_FLOAT_EQ(made[static_cast<size_t>(i)]->position().x, static_cast<float>(i)) << i;
    }
}

TEST_F(TweenTargets, ATargetIsNeverWrittenOrCompletedAfterItDiesWhicheverWayItDies) {
    // Under the sanitizers a write to a freed target fails the run. Targets
    // outside the scenes die without the engine hearing of it.
    struct Way {
        const char* name;
        // Makes a target, starts a one-second fade or move on it, and returns
        // what kills it (run after a few frames).
        std::function<std::function<void()>(std::function<void(Tween)> keep)> start;
    };
    std::vector<std::unique_ptr<Object>> loose;
    const std::vector<Way> ways = {
        {"object destroyed", [](auto keep) {
             Object* o = newObject("o");
             keep(tween::moveTo(o, {100, 0}, 1));
             return std::function<void()>([o] { destroy(o); });
         }},
        {"parent destroyed", [](auto keep) {
             Object* p = newObject("p");
             Object* o = newObject("o", newObject("mid", p));
             keep(tween::moveLocalTo(o, {100, 0}, 1));
             return std::function<void()>([p] { destroy(p); });
         }},
        {"component removed", [](auto keep) {
             auto* img = newObject("o")->addComponent<Image>();
             keep(tween::fadeTo(img, 0, 1));
             return std::function<void()>([img] { img->gameObject()->removeComponent(img); });
         }},
        {"object outside the scenes deleted", [&loose](auto keep) {
             loose.push_back(std::make_unique<Object>("loose"));
             keep(tween::scaleTo(loose.back().get(), 3.0f, 1));
             return std::function<void()>([&loose] { loose.clear(); });
         }},
        {"component of an object outside the scenes deleted", [&loose](auto keep) {
             loose.push_back(std::make_unique<Object>("loose"));
             auto* img = loose.back()->addComponent<Image>();
             keep(tween::fillTo(img, 0, 1));
             return std::function<void()>([&loose] { loose.clear(); });
         }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        world().reset();
        // Running moves ahead of it in the list: the step looks ahead at the
        // tweens to come, the dead target's among them.
        for (int i = 0; i < 12; ++i) tween::moveTo(newObject("ahead"), {0, 50}, 0.5);
        int done = 0;
        Tween t;
        auto kill = w.start([&](Tween made) { t = made.onComplete([&] { ++done; }); });
        world().advance(0.25);
        ASSERT_TRUE(t.isActive());
        kill();
        world().advance(1.5);
        EXPECT_EQ(done, 0);
        EXPECT_FALSE(t.isActive());
        EXPECT_EQ(tween::activeCount(), 0);
    }
}

TEST_F(TweenTargets, ATargetDestroyedByAnEarlierCompletionInTheSameStepIsLeftAlone) {
    Object* victim = newObject("victim");
    Object* killer = newObject("killer");
    int victimDone = 0;
    tween::timer(killer, 0.5).onComplete([victim] { destroy(victim); });
    // Made later, so it steps after the timer; it ends in the same frame.
    tween::moveTo(victim, {100, 0}, 0.5).onComplete([&] { ++victimDone; });
    world().advance(1.0);
    EXPECT_EQ(victimDone, 0);
    EXPECT_EQ(tween::activeCount(), 0);
}

} // namespace
