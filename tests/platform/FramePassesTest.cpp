// The start and update passes as the scene changes under them: objects shown
// and hidden between and during frames, components made and destroyed inside
// the passes, and the order after the hierarchy is rearranged.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/World.h"

using namespace eng;

namespace {

// One list shared by the probes of a test, in the order their hooks ran. It outlives each test, so
// SetUp and some tests clear it.
std::vector<std::string>& trace() {
    static std::vector<std::string> t;
    return t;
}

// Records its starts and updates in trace(). The entry is written before the hook is called, so
// whatever a hook sets off, even a whole inner frame, appears after it.
struct Probe : Behaviour<Probe> {
    std::string id;
    int starts = 0;
    unsigned long long startedAt = 0;
    std::function<void()> onStart, onUpdate;
    void start() override {
        ++starts;
        startedAt = world().time().frameCount;
        trace().push_back(id + ".start");
        if (onStart) onStart();
    }
    void update() override {
        trace().push_back(id + ".update");
        if (onUpdate) onUpdate();
    }
};

// Takes its update from a base class between it and the engine's component.
struct Updating : Behaviour<Updating> {
    int updates = 0;
    void update() override { ++updates; }
};
// Has no update() of its own; an engine that looked only at the most derived type would leave it
// out of the update pass.
struct InheritsUpdate : Behaviour<InheritsUpdate, Updating> {};

class FramePasses : public ::testing::Test {
protected:
    // The world is shared by the whole program, so it is reset before and after each test, and no
    // object or hook from one test reaches the next.
    void SetUp() override {
        world().reset();
        trace().clear();
    }
    void TearDown() override { world().reset(); }
    static Probe* probe(Object* o, const std::string& id) {
        auto* p = o->addComponent<Probe>();
        // The id is set only after the component was added, so a start run inside addComponent
        // would be traced without its id.
        p->id = id;
        return p;
    }
    static std::vector<std::string> only(const std::string& suffix) {
        std::vector<std::string> out;
        // The strict comparison also leaves out an entry that is nothing but the suffix.
        for (auto& t : trace())
            if (t.size() > suffix.size() && t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0) out.push_back(t);
        return out;
    }
};

TEST_F(FramePasses, AComponentWaitingHiddenStartsAtTheFirstStartPassAfterItIsShown) {
    struct Case {
        const char* what;
        std::function<void(Object* hidden, Object* parent, Probe* other)> show;
        unsigned long long startFrame;   // 0: never within the frames run
    };
    // Three frames run before show, so the next is frame 4. Shown between frames, the probe starts
    // in 4. Shown by an update in frame 4, it has missed that frame's start pass and starts in 5.
    // Cases that run a frame of their own while still hidden use up frame 4 and also expect 5.
    const std::vector<Case> cases = {
        {"shown between frames", [](Object* h, Object*, Probe*) { h->setActive(true); }, 4},
        {"shown by an update in the middle of a frame",
         [](Object* h, Object*, Probe* other) { other->onUpdate = [h] { h->setActive(true); }; }, 5},
        {"its parent shown", [](Object* h, Object* p, Probe*) {
             p->setActive(false);
             h->setActive(true);
             world().frame(1 / 60.0);
             p->setActive(true);
         }, 5},
        {"shown and hidden again before the pass", [](Object* h, Object*, Probe*) {
             h->setActive(true);
             h->setActive(false);
         }, 0},
        {"shown inside a build", [](Object* h, Object*, Probe*) {
             BuildScope b;
             h->setActive(true);
         }, 4},
        {"moved under an active parent", [](Object* h, Object* p, Probe*) {
             Object* shown = newObject("shown");
             h->setActive(true);
             p->setActive(false);
             h->setParent(p);
             world().frame(1 / 60.0);
             h->setParent(shown);
         }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world().reset();
        Object* parent = nullptr;
        Object* hidden = nullptr;
        Probe* other = nullptr;
        Probe* waiting = nullptr;
        {
            BuildScope b;
            other = probe(newObject("other"), "other");
            parent = newObject("parent");
            hidden = newObject("hidden", parent);
            // Hidden before the probe is added, so the probe has no active moment in which it
            // could start.
            hidden->setActive(false);
            waiting = probe(hidden, "waiting");
        }
        world().runFrames(3);   // many passes while hidden
        EXPECT_EQ(waiting->starts, 0);
        c.show(hidden, parent, other);
        world().runFrames(3);
        // Frames 4 to 6 have normally run by now, so a second start or a start in the wrong frame
        // would both show.
        EXPECT_EQ(waiting->starts, c.startFrame ? 1 : 0);
        if (c.startFrame) {
            EXPECT_EQ(waiting->startedAt, c.startFrame);
        }
        // Hidden and shown again later: never a second start.
        hidden->setActive(false);
        world().frame(1 / 60.0);
        hidden->setActive(true);
        world().runFrames(2);
        // For the case with startFrame 0 this is the first start; for the others the count has to
        // stay at 1.
        EXPECT_EQ(waiting->starts, 1);
    }
}

TEST_F(FramePasses, StartsFollowTheHierarchyAsRearrangedWhateverTheOrderOfCreation) {
    // Few components are ordered by their owners' places, many by one walk: both must agree.
    for (int count : {6, 80}) {
        SCOPED_TRACE(count);
        world().reset();
        trace().clear();
        std::vector<Object*> objs;
        {
            BuildScope b;
            Object* root = newObject("root");
            for (int i = 0; i < count; ++i) {
                // Each third object goes under the one before it: o2 under o1, o5 under o4, the
                // rest under root. The first such index is 2, so objs is not empty when back() is
                // called.
                Object* o = newObject("o" + std::to_string(i), i % 3 == 2 ? objs.back() : root);
                objs.push_back(o);
            }
            // Components added in reverse, then the hierarchy rearranged.
            for (int i = count - 1; i >= 0; --i) probe(objs[static_cast<size_t>(i)], std::to_string(i));
            // With 6 objects, the three moves give o3, o1 with o2, o0 with o5, and o4 under root.
            // The starts should then read 3, 1, 2, 0, 5, 4, which matches neither the order of
            // creation nor that of adding.
            objs[1]->setAsFirstSibling();
            objs[static_cast<size_t>(count - 1)]->setParent(objs[0]);
            objs[3]->setSiblingIndex(0);
        }
        std::vector<std::string> expected;
        // The expected order comes from the world's own walk after the moves, so the start pass is
        // held to the same order at both sizes.
        world().forEachObject([&](Object* o) {
            if (auto* p = o->getComponent<Probe>()) expected.push_back(p->id + ".start");
        });
        // root carries no probe, so exactly count entries are due; a walk that missed objects
        // would otherwise weaken the comparison.
        ASSERT_EQ(expected.size(), static_cast<size_t>(count));
        world().frame(1 / 60.0);
        EXPECT_EQ(only(".start"), expected);
    }
}

TEST_F(FramePasses, StartHooksThatDestroyHideOrCreateOthers) {
    Probe *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    Probe* made = nullptr;
    {
        BuildScope scope;
        a = probe(newObject("a"), "a");
        b = probe(newObject("b"), "b");
        c = probe(newObject("c"), "c");
        d = probe(newObject("d"), "d");
    }
    // b is destroyed during the frame, so its plain pointer must not be used afterwards; the Ref
    // can still be asked whether it is alive.
    Ref<Probe> bRef(b);
    // a comes first in the hierarchy, so its hook runs while b, c and d are still waiting for
    // their starts in the same pass.
    a->onStart = [&] {
        destroy(b->gameObject());
        c->gameObject()->setActive(false);
        made = probe(newObject("made"), "made");
    };
    world().frame(1 / 60.0);
    EXPECT_FALSE(bRef);
    EXPECT_EQ(c->starts, 0);
    EXPECT_EQ(d->starts, 1);
    EXPECT_EQ(made->starts, 0);   // made during the pass: next frame
    // The update pass of this same frame must already respect the changes: b is gone, c is hidden
    // and made has not started.
    EXPECT_EQ(only(".update"), (std::vector<std::string>{"a.update", "d.update"}));
    trace().clear();
    c->gameObject()->setActive(true);
    world().frame(1 / 60.0);
    EXPECT_EQ(c->starts, 1);
    EXPECT_EQ(made->starts, 1);
    // c returns to its place between a and d instead of joining at the end, though it started a
    // frame later than d.
    EXPECT_EQ(only(".update"), (std::vector<std::string>{"a.update", "c.update", "d.update", "made.update"}));
}

TEST_F(FramePasses, UpdatesFollowEveryChangeToTheScene) {
    Probe *a = nullptr, *b = nullptr, *c = nullptr;
    Object* hiddenParent = nullptr;
    {
        BuildScope scope;
        a = probe(newObject("a"), "a");
        b = probe(newObject("b"), "b");
        c = probe(newObject("c"), "c");
        hiddenParent = newObject("hp");
        hiddenParent->setActive(false);
    }
    // This frame takes care of the starts, so the frames traced below begin with every probe
    // running.
    world().frame(1 / 60.0);
    auto updatesOfOneFrame = [&] {
        trace().clear();
        world().frame(1 / 60.0);
        return only(".update");
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(updatesOfOneFrame(), (V{"a.update", "b.update", "c.update"}));

    c->gameObject()->setAsFirstSibling();
    EXPECT_EQ(updatesOfOneFrame(), (V{"c.update", "a.update", "b.update"}));

    b->enabled = false;   // no change to the scene itself
    // The flag is a plain assignment, so an update list rebuilt only on scene changes must still
    // check it for each component.
    EXPECT_EQ(updatesOfOneFrame(), (V{"c.update", "a.update"}));
    b->enabled = true;

    b->gameObject()->setParent(hiddenParent);
    EXPECT_EQ(updatesOfOneFrame(), (V{"c.update", "a.update"}));
    hiddenParent->setActive(true);
    // hp stands last among the top objects, so b now updates after a, where it stood before as
    // well, but by way of its new parent.
    EXPECT_EQ(updatesOfOneFrame(), (V{"c.update", "a.update", "b.update"}));

    // During the pass: a later one destroyed, another hidden, one made (it starts next frame).
    Probe* made = nullptr;
    bool once = true;
    c->onUpdate = [&] {
        // std::exchange returns the old value and stores false, so the changes happen in the first
        // call only.
        if (!std::exchange(once, false)) return;
        destroy(a->gameObject());
        hiddenParent->setActive(false);
        made = probe(newObject("made"), "made");
    };
    // c updates first, so a and b were still ahead in the pass when they were destroyed and
    // hidden; neither may run any more.
    EXPECT_EQ(updatesOfOneFrame(), (V{"c.update"}));
    EXPECT_EQ(updatesOfOneFrame(), (V{"c.update", "made.update"}));

    // A component added to a running object, and one removed.
    Probe* late = probe(c->gameObject(), "late");
    world().frame(1 / 60.0);
    EXPECT_EQ(late->starts, 1);
    // late sits on c's object, so it updates right after c and before made, though it was added
    // last.
    EXPECT_EQ(updatesOfOneFrame(), (V{"c.update", "late.update", "made.update"}));
    // c must not be used after this line; its object stays, so late keeps updating.
    c->gameObject()->removeComponent(c);
    EXPECT_EQ(updatesOfOneFrame(), (V{"late.update", "made.update"}));
}

TEST_F(FramePasses, AnUpdateInheritedFromABaseClassStillRuns) {
    InheritsUpdate* x = nullptr;
    {
        BuildScope b;
        x = newObject("x")->addComponent<InheritsUpdate>();
    }
    world().runFrames(3);
    // Three frames give three updates, so the first update comes in the same frame as the start.
    EXPECT_EQ(x->updates, 3);
}

TEST_F(FramePasses, AFrameRunFromInsideAnUpdateUpdatesOnceMoreAndLeavesTheOuterPassWhole) {
    Probe* a = nullptr;
    {
        BuildScope scope;
        a = probe(newObject("a"), "a");
        probe(newObject("b"), "b");
    }
    world().frame(1 / 60.0);
    trace().clear();
    bool once = true;
    a->onUpdate = [&] {
        if (!std::exchange(once, false)) return;
        // n is new when the inner frame begins, so that frame starts and updates it, while the
        // outer pass was already under way without it.
        probe(newObject("n"), "n");   // changes the scene before the inner frame
        world().frame(1 / 60.0);
    };
    world().frame(1 / 60.0);
    // The first a.update is the outer pass, then a, b and n belong to the inner frame, where a's
    // hook returns at once. The last b.update is the outer pass going on; n is not updated a
    // second time.
    EXPECT_EQ(only(".update"), (std::vector<std::string>{"a.update", "a.update", "b.update", "n.update", "b.update"}));
}

} // namespace
