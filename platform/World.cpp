/*
 * Owns two object trees, the current scene and the persistent objects, and drives everything on
 * them frame by frame. frame advances the clock, runs posted calls, then start hooks, taps,
 * updates, tweens, routines and delayed calls, frees what was destroyed and swaps scenes before it
 * draws. Hooks may create, hide or destroy objects, so the passes work on weak handles, copies or
 * lists set aside, and memory of destroyed objects stays until freeDestroyed. New components
 * collect in pendingAwake_ and pendingStart_; beginBuild and endBuild hold awake back until a
 * whole tree stands.
 */
#include "platform/World.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "platform/Ui.h"

namespace eng {

World& world() {
    static World w;
    return w;
}

World::World() { reset(); }
World::~World() = default;

// Kills both trees while the lists still stand, then empties the lists and frees the objects by
// replacing the roots. The constructor also comes through here with no roots yet, hence the null
// checks.
void World::reset() {
    // A reset ends a run: its files are whole on disk before the next run starts.
    files::flushWrites();
    // Kill everything first so no hook sees a half-freed world.
    if (sceneRoot_) { for (auto& c : sceneRoot_->children_) killSubtree(c.get()); }
    if (persistentRoot_) { for (auto& c : persistentRoot_->children_) killSubtree(c.get()); }
    tweens_.clear();
    newTweens_.clear();
    tweensByTarget_.clear();
    scaledWaits_.clear();
    realWaits_.clear();
    polledWaits_.clear();
    newWaiters_.clear();
    for (auto& r : allRoutines_) r->destroyFrame();
    allRoutines_.clear();
    sweptRoutines_ = 0;
    invokes_.clear();
    graveyard_.clear();
    deadComponents_.clear();
    pendingAwake_.clear();
    pendingStart_.clear();
    updateList_.clear();
    touch();
    sceneRoot_ = std::make_unique<Object>("<scene>");
    persistentRoot_ = std::make_unique<Object>("<persistent>");
    persistentRoot_->persistent_ = true;
    buildDepth_ = 0;
    priorities_.clear();
    scenes_.clear();
    activeScene_.clear();
    pendingScene_.reset();
    asyncLoad_.reset();
    time_ = GameTime{};
    zeroNextDelta_ = false;
    // The renderer and the settings commit hook belong to the app, not to a scene.
    taps_.clear();
    backQueued_ = backDown_ = backHeld_ = false;
    quitRequested_ = false;
    {
        std::lock_guard<std::mutex> lk(queueMutex_);
        queue_.clear();
    }
}

// Runs foreign code so that an exception ends in the log and not in the pass that called it. c is
// for the message alone and may be null; an empty fn throws std::bad_function_call and is logged
// the same way.
void World::runHook(Component* c, const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::error(what, " of ", c && c->gameObject() ? c->gameObject()->name : std::string("?"), " threw: ", e.what());
    } catch (...) {
        log::error(what, " threw an unknown exception");
    }
}

// ---------------------------------------------------------------- objects

namespace {
void addSubtreeComponents(const Object* x, std::vector<Ref<Component>>& out) {
    for (auto& c : x->components()) if (c->isAlive()) out.emplace_back(c.get());
    for (auto& ch : x->children()) addSubtreeComponents(ch.get(), out);
}
// Every live component of a subtree, in hierarchy order, as weak handles.
std::vector<Ref<Component>> subtreeComponents(const Object* o) {
    std::vector<Ref<Component>> out;
    addSubtreeComponents(o, out);
    return out;
}
} // namespace

// Sends onDisable only to a component that has received onEnable, so the two stay paired. The flag
// drops before the hook runs: a hook that hides the object again finds nothing left to deliver.
void World::deliverDisable(Component* c) {
    if (!c || !c->enableDelivered_) return;
    c->enableDelivered_ = false;
    c->stopAllCoroutines();  // hiding ends routines; delayed calls survive
    runHook(c, "onDisable", [&] { c->onDisable(); });
}

// The parent's child list owns the new object; the caller gets a plain pointer. Without a parent
// the object goes under the scene root and leaves with the scene.
Object* World::createObject(const std::string& name, Object* parent) {
    if (!parent) parent = sceneRoot_.get();
    auto o = std::make_unique<Object>(name);
    Object* raw = o.get();
    raw->parent_ = parent;
    raw->persistent_ = parent->persistent_;
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(o));
    touch();
    return raw;
}

// Looks up the exact dynamic type, so a class does not inherit the priority of its base. Unlisted
// types count as 0; passes sort ascending, so negative priorities run earlier.
int World::priorityOf(const Component& c) const {
    auto it = priorities_.find(std::type_index(typeid(c)));
    return it == priorities_.end() ? 0 : it->second;
}

void World::queueStart(Component* c) {
    c->startQueued_ = true;
    pendingStart_.emplace_back(c);
}

// Inside a build this fills the queues and endBuild runs awake later. Otherwise awake, and
// onEnable on an active object, run before this returns, while start waits for the next start
// pass.
void World::onComponentCreated(Component* c) {
    c->priority_ = priorityOf(*c);
    c->updates_ = c->wantsUpdate();
    touch();
    queueStart(c);
    if (building()) {
        pendingAwake_.push_back(Ref<Component>(c));
        return;
    }
    c->awoken_ = true;
    runHook(c, "awake", [&] { c->awake(); });
    if (c->isAlive() && c->gameObject()) syncActivation(c->gameObject());
}

void World::beginBuild() { ++buildDepth_; }

// Just the outermost endBuild does the work: an instantiate inside a scene builder takes the depth
// from 2 to 1 and returns, so its components wake together with the rest of the scene. A call at
// depth 0 is ignored.
void World::endBuild() {
    if (buildDepth_ == 0) return;
    if (--buildDepth_ > 0) return;
    // Depth is 0 by now, so components made by the awake hooks below take the direct path and do
    // not enter this list.
    auto list = std::move(pendingAwake_);
    pendingAwake_.clear();
    // Hierarchy order, then priority.
    std::vector<Component*> ordered;
    ordered.reserve(list.size());
    for (auto& r : list) if (Component* c = r.get(); c && c->owner_ && !c->owner_->dead_) ordered.push_back(c);
    // Hidden objects are included: awake runs on them too, while onEnable and start wait until
    // they are shown.
    orderInHierarchy(ordered, true);
    std::stable_sort(ordered.begin(), ordered.end(), [](Component* a, Component* b) { return a->priority_ < b->priority_; });
    // Back to weak handles, because an awake hook may destroy components further down the list.
    std::vector<Ref<Component>> refs(ordered.begin(), ordered.end());
    for (auto& r : refs) {
        Component* c = r.get();
        if (!c || c->awoken_) continue;
        c->awoken_ = true;
        runHook(c, "awake", [&] { c->awake(); });
    }
    std::vector<Ref<Object>> tops;
    for (auto& r : refs) if (r && r->gameObject()) {
        Object* o = r->gameObject();
        if (!o->mark_) { o->mark_ = true; tops.emplace_back(o); }
    }
    for (auto& t : tops) if (t) t->mark_ = false;
    for (auto& t : tops) if (Object* o = t.get(); o && !o->dead_) syncActivation(o);
}

// Recomputes the active flags of a subtree, then sends the onEnable or onDisable that is due.
// Components whose state did not change hear nothing.
void World::syncActivation(Object* o) {
    if (!o || o->dead_) return;
    touch();
    bool parentActive = o->parent_ ? o->parent_->activeInHierarchy_ : true;
    o->refreshActive(parentActive);
    if (building()) {
        // Shown inside a build: its components wait for the next start pass.
        if (o->activeInHierarchy()) {
            for (auto& r : subtreeComponents(o))
                if (Component* c = r.get(); c && !c->started_ && !c->startQueued_) queueStart(c);
        }
        return;
    }
    // Deliver enable/disable where the state changed, in hierarchy order.
    for (auto& r : subtreeComponents(o)) {
        Component* c = r.get();
        // Asked again for each component, since the previous hook may have destroyed it.
        if (!c || !c->awoken_ || !c->owner_) continue;
        bool should = c->owner_->activeInHierarchy();
        if (should && !c->enableDelivered_) {
            c->enableDelivered_ = true;
            runHook(c, "onEnable", [&] { c->onEnable(); });
        } else if (!should) {
            deliverDisable(c);
        }
        // A component that waited hidden for its first start is due at the next start pass.
        if (r && !c->destroyed_ && !c->started_ && !c->startQueued_ && c->owner_->activeInHierarchy()) queueStart(c);
    }
}

// Ends a subtree in three passes: onDisable for everything, onDestroy for everything, then the
// dead marks. A child can thus still reach its parent in onDestroy. Detaching and freeing is left
// to the caller.
void World::killSubtree(Object* o) {
    touch();
    // Hide pass first, then destroy hooks, then everything reads dead.
    auto all = subtreeComponents(o);
    for (auto& r : all) deliverDisable(r.get());
    for (auto& r : all) {
        Component* c = r.get();
        if (c && !c->destroyed_) {
            c->destroyed_ = true;
            c->stopAllCoroutines();
            if (c->awoken_) runHook(c, "onDestroy", [&] { c->onDestroy(); });
        }
    }
    std::function<void(Object*)> mark = [&](Object* x) {
        x->dead_ = true;
        x->markDead();
        loseTweenTarget(x);
        for (auto& c : x->components_) {
            c->destroyed_ = true;
            c->stopAllCoroutines();
            c->markDead();
            loseTweenTarget(c.get());
        }
        for (auto& ch : x->children_) mark(ch.get());
    };
    mark(o);
}

void World::destroy(Object* o) {
    if (!o || o->dead_ || o == sceneRoot_.get() || o == persistentRoot_.get()) return;
    killSubtree(o);
    // Detach at once so counts and clones never see the dead.
    if (Object* p = o->parent_) {
        auto& s = p->children_;
        // Ownership moves to the graveyard, so pointers held further up the call stack stay
        // readable until freeDestroyed.
        for (auto it = s.begin(); it != s.end(); ++it)
            if (it->get() == o) { graveyard_.push_back(std::move(*it)); s.erase(it); break; }
    }
}

// Same order as for an object, for one component: onDisable, destroyed_, onDestroy, dead mark. It
// then leaves the owner's list for deadComponents_, which keeps its memory until freeDestroyed.
void World::destroy(Component* c) {
    if (!c || c->destroyed_) return;
    touch();
    deliverDisable(c);
    c->destroyed_ = true;
    c->stopAllCoroutines();
    if (c->awoken_) runHook(c, "onDestroy", [&] { c->onDestroy(); });
    c->markDead();
    loseTweenTarget(c);
    if (Object* o = c->owner_) {
        auto& v = o->components_;
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it->get() == c) { deadComponents_.push_back(std::move(*it)); v.erase(it); break; }
    }
}

// swapScene empties just the scene root, so living under the persistent root is what saves an
// object. The persistent_ flag follows for the whole subtree.
void World::dontDestroyOnLoad(Object* o) {
    if (!o || o->dead_) return;
    if (o->parent_ != persistentRoot_.get()) o->setParent(persistentRoot_.get(), true);
    std::function<void(Object*)> mark = [&](Object* x) {
        x->persistent_ = true;
        for (auto& c : x->children_) mark(c.get());
    };
    mark(o);
}

Object* World::find(const std::string& name) const {
    Object* found = nullptr;
    forEachObject([&](Object* o) { if (!found && o->name == name) found = o; });
    return found;
}

// Visits parents before children and leaves out the two roots. A hidden object cuts off its whole
// branch unless includeInactive is set. The child loops go by index, so fn may append children
// during the walk.
void World::forEachObject(const std::function<void(Object*)>& fn, bool includeInactive) const {
    std::function<void(Object*)> walk = [&](Object* o) {
        if (!includeInactive && !o->activeInHierarchy()) return;
        fn(o);
        for (size_t i = 0; i < o->children_.size(); ++i) walk(o->children_[i].get());
    };
    for (auto* r : roots()) for (size_t i = 0; i < r->children_.size(); ++i) walk(r->children_[i].get());
}

// ---------------------------------------------------------------- cloning

namespace {
// Pairs the life of a source object or component with its copy, which lets instantiate turn a
// reference into the template into one into the clone.
struct CloneMap {
    std::vector<std::pair<const Life*, Base*>> pairs;
    Base* find(const Life* l) const {
        for (auto& p : pairs) if (p.first == l) return p.second;
        return nullptr;
    }
};
} // namespace

// Copies the tree without calling life-cycle hooks or linking it into the world; parent, activity
// and persistence of the top object are left to instantiate.
std::unique_ptr<Object> World::copyTree(const Object* src, std::vector<std::pair<const Life*, Base*>>& pairs,
                                        std::vector<Component*>& made) {
    auto o = std::make_unique<Object>(src->name);
    o->tag = src->tag;
    o->localPos_ = src->localPos_;
    o->localScale_ = src->localScale_;
    o->rotZ_ = src->rotZ_;
    o->size_ = src->size_;
    o->pivot_ = src->pivot_;
    o->activeSelf_ = src->activeSelf_;
    pairs.push_back({src->life().get(), o.get()});
    for (auto& c : src->components_) {
        if (c->destroyed_) continue;
        auto copy = c->cloneComponent();
        copy->owner_ = o.get();
        pairs.push_back({c->life().get(), copy.get()});
        made.push_back(copy.get());
        o->components_.push_back(std::move(copy));
    }
    for (auto& ch : src->children_) {
        if (ch->dead_) continue;
        auto kid = copyTree(ch.get(), pairs, made);
        kid->parent_ = o.get();
        o->children_.push_back(std::move(kid));
    }
    return o;
}

// The placement comes after the plain instantiate: outside an open build, awake and onEnable have
// by then run with the position copied from the template.
Object* World::instantiate(const Object* tmpl, Object* parent, Vec3 worldPos) {
    Object* o = instantiate(tmpl, parent);
    if (o) { o->setRotationZ(0); o->setPosition(worldPos); }
    return o;
}

// Returns null for a missing or destroyed template. References are fixed before life-cycle hooks
// run, then the components enter through one build, so awake sees the complete clone.
Object* World::instantiate(const Object* tmpl, Object* parent) {
    if (!tmpl || tmpl->isDestroyed()) { log::warn("instantiate of a destroyed object"); return nullptr; }
    if (!parent) parent = sceneRoot_.get();
    detail::CloneContext ctx;
    std::function<void(const Object*)> gather = [&](const Object* x) {
        ctx.inside.push_back(x->life().get());
        for (auto& c : x->components()) ctx.inside.push_back(c->life().get());
        for (auto& ch : x->children()) gather(ch.get());
    };
    // The lives of the whole template are listed before copying, because a reference can point to
    // a part that is copied later.
    gather(tmpl);
    CloneMap map;
    std::vector<Component*> made;
    // Saved and restored so that an instantiate nested in a component's copy has its own context;
    // the catch keeps a throw from leaving a pointer to the dead local ctx.
    auto* prev = detail::currentClone();
    detail::currentClone() = &ctx;
    std::unique_ptr<Object> copy;
    try {
        copy = copyTree(tmpl, map.pairs, made);
    } catch (...) {
        detail::currentClone() = prev;
        throw;
    }
    detail::currentClone() = prev;
    for (auto& f : ctx.fixups) f.apply(f.ref, map.find(f.from));

    Object* raw = copy.get();
    raw->parent_ = parent;
    std::function<void(Object*, bool)> persist = [&](Object* x, bool p) {
        x->persistent_ = p;
        for (auto& c : x->children_) persist(c.get(), p);
    };
    persist(raw, parent->persistent_);
    parent->children_.push_back(std::move(copy));
    raw->refreshActive(parent->activeInHierarchy_);

    beginBuild();
    // The open build makes this loop fill queues and nothing more, so no awake hook can destroy a
    // component in made before its turn.
    for (auto* c : made) onComponentCreated(c);
    endBuild();
    return raw;
}

// ---------------------------------------------------------------- scenes

void World::registerScene(const std::string& name, int buildIndex, SceneBuilder builder) {
    for (auto& s : scenes_) if (s.name == name) { s.index = buildIndex; s.builder = std::move(builder); return; }
    scenes_.push_back({name, buildIndex, std::move(builder)});
}

bool World::hasScene(const std::string& name) const {
    for (auto& s : scenes_) if (s.name == name) return true;
    return false;
}

int World::activeSceneIndex() const {
    for (auto& s : scenes_) if (s.name == activeScene_) return s.index;
    return -1;
}

// Just notes the request; swapScene carries it out near the end of the frame. The last request
// wins, and an asynchronous load under way is dropped.
void World::loadScene(const std::string& name) {
    if (!hasScene(name)) { log::error("unknown scene \"", name, "\""); return; }
    if (asyncLoad_) { asyncLoad_->dropped_ = true; asyncLoad_.reset(); }
    pendingScene_ = name;
}

void World::loadScene(int buildIndex) {
    for (auto& s : scenes_) if (s.index == buildIndex) { loadScene(s.name); return; }
    log::error("no scene at build index ", buildIndex);
}

// Gives back an operation in every case: an unknown scene yields one already marked dropped. A new
// load replaces both a waiting loadScene and an earlier asynchronous load.
std::shared_ptr<AsyncLoad> World::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncLoad>();
    op->scene = name;
    if (!hasScene(name)) { log::error("unknown scene \"", name, "\""); op->dropped_ = true; return op; }
    if (asyncLoad_) asyncLoad_->dropped_ = true;
    pendingScene_.reset();
    asyncLoad_ = op;
    return op;
}

std::shared_ptr<AsyncLoad> World::loadSceneAsync(int buildIndex) {
    for (auto& s : scenes_) if (s.index == buildIndex) return loadSceneAsync(s.name);
    log::error("no scene at build index ", buildIndex);
    auto op = std::make_shared<AsyncLoad>();
    op->dropped_ = true;
    return op;
}

// Replaces the scene tree: hide hooks, destroy hooks, free, build. Objects under the persistent
// root stay where they are.
void World::swapScene() {
    if (!pendingScene_) return;
    std::string name = *pendingScene_;
    // Cleared before any hook, so a loadScene called from the builder stays pending for the next
    // swap.
    pendingScene_.reset();
    const SceneEntry* entry = nullptr;
    for (auto& s : scenes_) if (s.name == name) entry = &s;
    if (!entry) return;
    // Unload: hide pass over every outgoing object, then the destroy pass.
    std::vector<Ref<Component>> all;
    for (auto& ch : sceneRoot_->children_) {
        auto part = subtreeComponents(ch.get());
        all.insert(all.end(), part.begin(), part.end());
    }
    for (auto& r : all) deliverDisable(r.get());
    while (!sceneRoot_->children_.empty()) destroy(sceneRoot_->children_.back().get());
    freeDestroyed();
    activeScene_ = name;
    // The next frame gets a zero delta, so the time spent building does not reach the new scene's
    // updates.
    zeroNextDelta_ = true;
    // Copied, because the builder may register scenes and so move the entries under this pointer.
    auto builder = entry->builder;
    beginBuild();
    runHook(nullptr, "scene build", [&] { builder(); });
    endBuild();
    commitNow();
}

// Finishes an asynchronous load without the progress steps if activation is allowed, and swaps at
// once instead of waiting for a frame.
void World::flushSceneLoad() {
    if (asyncLoad_ && asyncLoad_->allowSceneActivation) {
        asyncLoad_->progress_ = 1;
        asyncLoad_->done_ = true;
        pendingScene_ = asyncLoad_->scene;
        asyncLoad_.reset();
    }
    swapScene();
}

// ---------------------------------------------------------------- frame

void World::frame(double rawDelta) {
    // 1. clock
    double raw = rawDelta < 0 ? 0 : std::min(rawDelta, time_.maxDelta);
    if (zeroNextDelta_) { raw = 0; zeroNextDelta_ = false; }
    time_.frameCount++;
    time_.unscaledDeltaTime = raw;
    time_.deltaTime = raw * time_.timeScale;
    time_.realtime += raw;
    time_.time += time_.deltaTime;

    // 2. main-thread queue and load progress
    std::vector<std::function<void()>> q;
    {
        std::lock_guard<std::mutex> lk(queueMutex_);
        // Taken out as a whole: the lock is not held while calls run, and a call posted by one of
        // them waits for the next frame.
        q.swap(queue_);
    }
    for (auto& fn : q) runHook(nullptr, "queued call", fn);
    if (asyncLoad_) {
        auto op = asyncLoad_;
        // From 0 the progress goes 0.3, 0.6, 0.9 and then holds there until activation is allowed;
        // the fourth frame at the earliest marks it done, and the swap follows in the same frame.
        if (op->progress_ < 0.9f) op->progress_ = std::min(0.9f, op->progress_ + 0.3f);
        else if (op->allowSceneActivation) {
            op->progress_ = 1;
            op->done_ = true;
            pendingScene_ = op->scene;
            asyncLoad_.reset();
        }
    }

    // Starts come before updates, so a component started here can get its first update in the same
    // frame.
    startPass();     // 3
    inputStep();     // 4
    updatePass();    // 5
    tweenStep();     // 6
    routineStep();   // 7
    invokeStep();
    freeDestroyed(); // 8
    swapScene();     // 9
    commitNow();     // 10
    if (renderer_) renderer_(); // 11
}

void World::advance(double seconds, double step) {
    if (step <= 0) step = 1.0 / 60.0;
    // Count whole frames so rounding never adds a frame.
    long n = static_cast<long>(seconds / step + 0.5);
    // Example: 0.1 s at steps of 1/60 s gives about 6.0, plus 0.5, cut to 6 frames.
    for (long i = 0; i < n; ++i) frame(step);
    // The time a test lets pass is time for the file writer too: what it then
    // finds on disk is what the frames saved.
    files::flushWrites();
}

void World::runFrames(int n, double step) {
    for (int i = 0; i < n; ++i) frame(step);
    files::flushWrites();
}

void World::collectActive(Object* o, std::vector<Component*>& out) const {
    if (!o->activeInHierarchy()) return;
    for (auto& c : o->components_) if (!c->destroyed_) out.push_back(c.get());
    for (size_t i = 0; i < o->children_.size(); ++i) collectActive(o->children_[i].get(), out);
}

// Preorder of the hierarchy (persistent root first): an object's components in
// their order, then its children. A short list is ordered by the paths of its
// owners; a long one by one walk of the world.
void World::orderInHierarchy(std::vector<Component*>& list, bool includeInactive) const {
    if (list.size() < 2) return;
    if (list.size() > 48) {
        // queued_ marks the wanted components so that one walk can pick them out. The list must
        // hold a component once: a repeat would be lost here.
        for (auto* c : list) c->queued_ = true;
        std::vector<Component*> ordered;
        ordered.reserve(list.size());
        std::vector<const Object*> stack;
        for (auto* r : roots()) {
            for (size_t i = r->children_.size(); i-- > 0;) stack.push_back(r->children_[i].get());
            while (!stack.empty()) {
                const Object* o = stack.back();
                stack.pop_back();
                if (!includeInactive && !o->activeInHierarchy()) continue;
                for (auto& c : o->components_) if (c->queued_) { c->queued_ = false; ordered.push_back(c.get()); }
                for (size_t i = o->children_.size(); i-- > 0;) stack.push_back(o->children_[i].get());
            }
        }
        // Components the walk did not reach, hidden or outside both roots, keep their given order
        // at the end.
        for (auto* c : list) if (c->queued_) { c->queued_ = false; ordered.push_back(c); }
        list.swap(ordered);
        return;
    }
    struct Keyed { std::vector<int> path; Component* c; };
    std::vector<Keyed> keyed;
    keyed.reserve(list.size());
    for (auto* c : list) {
        Keyed k{{}, c};
        const Object* owner = c->owner_;
        int index = 0;
        while (index < static_cast<int>(owner->components_.size()) && owner->components_[static_cast<size_t>(index)].get() != c) ++index;
        // Component 1 of an object that is child 2 of the scene's top object 1 gets the path {1,
        // 1, 2, INT_MIN + 1}; a component of that object's first child gets {1, 1, 2, 0, INT_MIN}.
        // INT_MIN + 1 is below 0, so the object's own components sort before those of its
        // children.
        k.path.push_back(std::numeric_limits<int>::min() + index);   // before the owner's children
        const Object* o = owner;
        for (; o->parent_; o = o->parent_) k.path.push_back(o->siblingIndex());
        k.path.push_back(o == persistentRoot_.get() ? 0 : o == sceneRoot_.get() ? 1 : 2);
        std::reverse(k.path.begin(), k.path.end());
        keyed.push_back(std::move(k));
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.path < b.path; });
    for (size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].c;
}

// Runs start once per component, by priority and then in hierarchy order. The list is taken out
// first, so what the start hooks create waits for the next pass.
void World::startPass() {
    if (pendingStart_.empty()) return;
    std::vector<Component*> ready;
    bool anyPriority = false;
    auto list = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& r : list) {
        Component* c = r.get();
        if (!c) continue;
        if (c->started_) { c->startQueued_ = false; continue; }
        if (!c->awoken_) { pendingStart_.push_back(std::move(r)); continue; }   // its build is still open
        if (c->owner_ && c->owner_->activeInHierarchy()) { ready.push_back(c); anyPriority |= c->priority_ != 0; }
        else c->startQueued_ = false;   // hidden: queued again when its object is shown
    }
    if (ready.empty()) return;
    orderInHierarchy(ready, false);
    if (anyPriority) std::stable_sort(ready.begin(), ready.end(), [](Component* a, Component* b) { return a->priority_ < b->priority_; });
    std::vector<Ref<Component>> refs(ready.begin(), ready.end());
    for (auto& r : refs) {
        // Checked a second time, because an earlier start hook may have destroyed this component
        // or hidden its object. A hidden one loses its queue flag, and syncActivation lists it
        // again when shown.
        Component* c = r.get();
        if (!c) continue;
        if (c->started_) { c->startQueued_ = false; continue; }
        if (!c->owner_ || !c->owner_->activeInHierarchy()) { c->startQueued_ = false; continue; }
        c->started_ = true;
        c->startQueued_ = false;
        runHook(c, "start", [&] { c->start(); });
    }
}

void World::collectUpdating(Object* o, std::vector<Component*>& out) const {
    if (!o->activeInHierarchy()) return;
    // Takes components that are disabled or not started yet as well; updatePass tests those states
    // itself, so switching enabled needs no new list.
    for (auto& c : o->components_) if (c->updates_ && !c->destroyed_) out.push_back(c.get());
    for (size_t i = 0; i < o->children_.size(); ++i) collectUpdating(o->children_[i].get(), out);
}

void World::buildUpdateList(std::vector<Component*>& list) const {
    list.clear();
    for (auto* r : roots()) for (size_t i = 0; i < r->children_.size(); ++i) collectUpdating(r->children_[i].get(), list);
    bool anyPriority = false;
    for (auto* c : list) if (c->priority_ != 0) { anyPriority = true; break; }
    if (anyPriority) std::stable_sort(list.begin(), list.end(), [](Component* a, Component* b) { return a->priority_ < b->priority_; });
}

void World::updatePass() {
    // The list is kept until the hierarchy, its activity or its components
    // change; a frame run from inside an update builds its own.
    std::vector<Component*> own;
    // The outer pass is still iterating updateList_, so a nested one must leave it alone.
    const bool nested = updateDepth_ > 0;
    if (nested) buildUpdateList(own);
    else if (updateListVersion_ != structureVersion_) {
        buildUpdateList(updateList_);
        updateListVersion_ = structureVersion_;
    }
    const std::vector<Component*>& run = nested ? own : updateList_;
    ++updateDepth_;
    // Destroyed components keep their memory until the end of the frame.
    for (auto* c : run) {
        // Tested at each component's turn: what an earlier update destroyed, disabled or hid is
        // skipped in this same pass.
        if (c->destroyed_ || !c->started_ || !c->enabled || !c->owner_ || !c->owner_->activeInHierarchy()) continue;
        try {
            c->update();
        } catch (const std::exception& e) {
            log::error("update of ", c->owner_->name, " threw: ", e.what());
        }
    }
    --updateDepth_;
}

// ---------------------------------------------------------------- input

Object* World::hitTest(Vec2 p) const {
    Object* hit = nullptr;
    // Later in draw order is on top: the last hit wins.
    forEachObject([&](Object* o) {
        for (auto& c : o->components_) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && !c->destroyed_ && g->enabled && g->raycastTarget && o->worldRect().contains(p)) { hit = o; break; }
        }
    });
    return hit;
}

// Climbs from the object to its parents until an enabled TapHandler is found, so a picture inside
// a button passes its taps up. The handler uses up the tap even if it ignores it, as a Button with
// interactable false does.
static bool dispatchTap(Object* o) {
    for (Object* x = o; x && !x->isDestroyed(); x = x->parent()) {
        for (auto& c : x->components()) {
            if (!c->isAlive() || !c->enabled) continue;
            if (auto* h = dynamic_cast<TapHandler*>(c.get())) {
                Ref<Component> keep(c.get());
                world().runHook(c.get(), "tap", [&] { h->onPointerClick(); });
                return true;
            }
        }
    }
    return false;
}

// Taps an object without a position. It must itself carry a graphic that takes taps, but being
// covered by other objects does not matter.
bool World::tap(Object* o) {
    if (!o || o->isDestroyed() || !o->activeInHierarchy()) return false;
    bool takes = false;
    for (auto& c : o->components_) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && !c->destroyed_ && g->enabled && g->raycastTarget) { takes = true; break; }
    }
    if (!takes) return false;
    return dispatchTap(o);
}

void World::tapAt(Vec2 p) { taps_.push_back(p); }

void World::inputStep() {
    // A queued back press shows as down for one frame: this step copies it and clears the queue.
    backDown_ = backQueued_;
    backQueued_ = false;
    // Taps added by handlers wait for the next frame. Each tap is tested after the previous one
    // was handled, so the second may land on a panel the first has opened.
    auto taps = std::move(taps_);
    taps_.clear();
    for (auto p : taps) if (Object* o = hitTest(p)) dispatchTap(o);
}

// ---------------------------------------------------------------- life cycle

std::vector<Ref<Component>> World::activeComponents() const {
    std::vector<Component*> all;
    for (auto* r : roots()) for (auto& ch : r->children_) collectActive(ch.get(), all);
    return std::vector<Ref<Component>>(all.begin(), all.end());
}

void World::appBackground() {
    for (auto& r : activeComponents()) if (Component* c = r.get()) runHook(c, "onApplicationPause", [&] { c->onApplicationPause(true); });
    notifyAppState(true);
    commitNow();
    files::flushWrites();   // a phone may end an app in the background without a word
}

void World::appForeground() {
    for (auto& r : activeComponents()) if (Component* c = r.get()) runHook(c, "onApplicationPause", [&] { c->onApplicationPause(false); });
    notifyAppState(false);
    zeroNextDelta_ = true;
}

int World::addAppStateListener(std::function<void(bool)> fn) {
    int token = nextAppStateToken_++;
    appStateListeners_.emplace_back(token, std::move(fn));
    return token;
}

void World::removeAppStateListener(int token) {
    std::erase_if(appStateListeners_, [token](const auto& l) { return l.first == token; });
}

void World::notifyAppState(bool background) {
    auto listeners = appStateListeners_;   // a listener may remove itself
    for (auto& l : listeners) runHook(nullptr, "app-state listener", [&] { l.second(background); });
}

void World::appQuit() {
    for (auto& r : activeComponents()) if (Component* c = r.get()) runHook(c, "onApplicationQuit", [&] { c->onApplicationQuit(); });
    commitNow();
    files::flushWrites();
}

// May be called from any thread, as the web workers do; the call runs near the start of the next
// frame, on the thread that runs it.
void World::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lk(queueMutex_);
    queue_.push_back(std::move(fn));
}

// ---------------------------------------------------------------- routines

void World::registerRoutine(const std::shared_ptr<RoutineState>& st) {
    allRoutines_.push_back(st);
}

// The state must be owned by a shared_ptr, otherwise nothing is queued. newWaiters_ is a separate
// list, so a routine that waits again inside routineStep does not disturb the ones being walked.
void World::addWaiter(RoutineState* st) {
    if (auto self = st->weak_from_this().lock()) {
        self->waitSeq = nextWaitSeq_++;
        newWaiters_.push_back(std::move(self));
    }
}

namespace {
// A due time a little early: the exact test is made when the routine is looked at.
constexpr double kDueSlack = 1e-6;
// A bucket spans 1/64 s: a due time of 2.5 falls into bucket 160, and so does 2.51 (160.64).
constexpr double kBucketsPerSecond = 64;
} // namespace

long long World::DueQueue::bucketOf(double due) {
    // Monotone in the due time, so a bucket after the one of `clock` holds nothing due by it.
    const double k = std::floor(due * kBucketsPerSecond);
    constexpr double kFar = 4e18;
    // NaN and infinity fail the comparison too and land in the last bucket; casting such a value
    // to an integer would be undefined.
    if (!(k < kFar)) return static_cast<long long>(kFar);
    if (k < -kFar) return -static_cast<long long>(kFar);
    return static_cast<long long>(k);
}

void World::DueQueue::push(TimedWait w) {
    auto [it, made] = buckets_.try_emplace(bucketOf(w.due));
    if (made && !spare_.empty()) {
        it->second = std::move(spare_.back());
        spare_.pop_back();
    }
    it->second.push_back(std::move(w));
    ++size_;
}

// Moves out the states due by the clock, earliest bucket first. At clock 2.5 the last bucket is
// 160: a wait due at 2.5 goes out, one due at 2.51 stays and ends the search.
void World::DueQueue::takeDue(double clock, std::vector<std::shared_ptr<RoutineState>>& out) {
    const double by = clock + kDueSlack;
    const long long last = bucketOf(by);
    while (!buckets_.empty()) {
        auto it = buckets_.begin();
        if (it->first > last) return;
        auto& waits = it->second;
        size_t keep = 0;
        for (size_t i = 0; i < waits.size(); ++i) {
            if (waits[i].due <= by) out.push_back(std::move(waits[i].st));
            else if (i != keep) waits[keep++] = std::move(waits[i]);
            else ++keep;
        }
        size_ -= waits.size() - keep;
        waits.erase(waits.begin() + static_cast<std::ptrdiff_t>(keep), waits.end());
        if (keep) return;   // later buckets are later still
        // Saved before the erase, which destroys the vector that waits refers to.
        spare_.push_back(std::move(waits));
        buckets_.erase(it);
    }
}

// Stopped routines would otherwise stay until their due time. The walk is made rarely: after a
// sweep that left 100 entries the next one comes at 265, past twice that number plus 64.
void World::DueQueue::sweepStopped() {
    if (size_ <= 2 * swept_ + 64) return;
    size_ = 0;
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        std::erase_if(it->second, [](const TimedWait& w) { return w.st->finished(); });
        size_ += it->second.size();
        if (it->second.empty()) it = buckets_.erase(it);
        else ++it;
    }
    swept_ = size_;
}

void World::DueQueue::clear() {
    buckets_.clear();
    spare_.clear();
    size_ = swept_ = 0;
}

// Timed waits go to the queue of their own clock, the others to the polled list. waitSeq is left
// as it is, so a routine put back keeps its place in the order.
void World::keepWaiting(std::shared_ptr<RoutineState> st) {
    if (st->kind != WaitKind::Scaled && st->kind != WaitKind::Unscaled) {
        polledWaits_.push_back(std::move(st));
        return;
    }
    auto& queue = st->kind == WaitKind::Scaled ? scaledWaits_ : realWaits_;
    double due = st->beganAt + st->seconds;
    if (std::isnan(due)) due = std::numeric_limits<double>::infinity();   // never ready, as the test says
    queue.push(TimedWait{due, std::move(st)});
}

void World::fileWaiters() {
    for (auto& st : newWaiters_) keepWaiting(std::move(st));
    newWaiters_.clear();
}

// Resumes the routines whose wait is over, in the order the waits began. Timed and polled
// candidates are merged by waitSeq: 3 and 7 from the queues with 5 and 9 polled run as 3, 5, 7, 9.
// The polled list needs no sort, since waits are put back in order and newer numbers are appended.
void World::routineStep() {
    fileWaiters();
    const double now = time_.time, real = time_.realtime;
    const bool advancing = time_.deltaTime > 0;
    // The routines to look at: every polled one and the timed ones about due,
    // in the order their waits began.
    auto due = std::move(routineScratch_);
    due.clear();
    if (advancing) scaledWaits_.takeDue(now, due);
    realWaits_.takeDue(real, due);
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->waitSeq < b->waitSeq; });
    auto polled = std::move(polledWaits_);
    // Swapping in the scratch vector reuses its memory and gives keepWaiting an empty list while
    // the old one is walked.
    polledWaits_ = std::move(polledScratch_);
    polledWaits_.clear();
    size_t di = 0, pi = 0;
    while (di < due.size() || pi < polled.size()) {
        const bool takeDue = pi == polled.size() || (di < due.size() && due[di]->waitSeq < polled[pi]->waitSeq);
        std::shared_ptr<RoutineState> st = std::move(takeDue ? due[di++] : polled[pi++]);
        // Routines that ended or lost their owner are dropped here, including one stopped by a
        // routine resumed earlier in this step.
        if (st->finished() || !st->handle || !st->ownerLife || !st->ownerLife->alive) {
            st->stopped = true;
            st->until = nullptr;
            st->destroyFrame();
            continue;
        }
        // A wait begun in this frame is put back, so it lasts at least until the next one.
        if (st->beganFrame >= time_.frameCount) { keepWaiting(std::move(st)); continue; }
        bool ready = false;
        switch (st->kind) {
        // The small allowance absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999 and
        // still meet a wait of 1.
        case WaitKind::Scaled: ready = advancing && (now - st->beganAt) >= st->seconds - 1e-9; break;
        case WaitKind::Unscaled: ready = (real - st->beganAt) >= st->seconds - 1e-9; break;
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::Until:
            // A condition that throws, or is missing, counts as met, so the routine goes on
            // instead of waiting for good.
            try { ready = !st->until || st->until(); } catch (...) { ready = true; }
            break;
        case WaitKind::None: ready = true; break;
        }
        if (!ready) { keepWaiting(std::move(st)); continue; }
        // Cleared before the resume, because the routine may set its next wait on this same state.
        st->kind = WaitKind::None;
        st->until = nullptr;
        st->running = true;
        st->handle.resume();
        st->running = false;
        if (st->finished()) st->destroyFrame();
    }
    fileWaiters();
    scaledWaits_.sweepStopped();
    realWaits_.sweepStopped();
    // Finished routines leave the registry in sweeps, not a walk of it every frame.
    if (allRoutines_.size() > 2 * sweptRoutines_ + 64) {
        std::erase_if(allRoutines_, [](const std::shared_ptr<RoutineState>& s) { return s->finished() && !s->handle; });
        sweptRoutines_ = allRoutines_.size();
    }
    due.clear();
    routineScratch_ = std::move(due);
    polled.clear();
    polledScratch_ = std::move(polled);
}

// ---------------------------------------------------------------- delayed calls

unsigned long long World::addInvoke(Component* owner, double delay, std::function<void()> fn) {
    unsigned long long id = nextInvokeId_++;
    // A negative delay counts as 0. The frame number keeps even a zero delay out of the frame it
    // was made in. Shared ownership lets invokes_ and dueInvokes_ hold the same entry, so one
    // cancelled flag serves both.
    invokes_.push_back(std::make_shared<Invoke>(Invoke{id, Ref<Component>(owner), time_.time + std::max(0.0, delay), time_.frameCount, false, std::move(fn)}));
    return id;
}

// Both lists are searched, so a delayed call can still cancel another that is due in the same
// step.
void World::cancelInvoke(unsigned long long id) {
    for (auto& i : invokes_) if (i->id == id) i->cancelled = true;
    for (auto& i : dueInvokes_) if (i->id == id) i->cancelled = true;
}

void World::cancelInvokes(const Component* owner) {
    for (auto& i : invokes_) if (i->owner.get() == owner) i->cancelled = true;
    for (auto& i : dueInvokes_) if (i->owner.get() == owner) i->cancelled = true;
}

// Runs the due calls by due time; equal times keep the order they were added in. Nothing is due
// while game time stands still, yet cancelled and orphaned entries are cleared.
void World::invokeStep() {
    if (invokes_.empty()) return;
    const bool advancing = time_.deltaTime > 0;
    dueInvokes_.clear();
    std::erase_if(invokes_, [&](const std::shared_ptr<Invoke>& i) {
        if (i->cancelled || !i->owner) return true;
        const bool isDue = advancing && i->frame < time_.frameCount && time_.time >= i->due - 1e-9;
        if (!isDue) return false;
        dueInvokes_.push_back(i);
        return true;
    });
    std::stable_sort(dueInvokes_.begin(), dueInvokes_.end(),
                     [](const std::shared_ptr<Invoke>& a, const std::shared_ptr<Invoke>& b) { return a->due < b->due; });
    // Walks a copy, while dueInvokes_ stays filled for the cancel functions; a call that runs a
    // frame itself may change that list.
    auto due = dueInvokes_;
    for (auto& i : due) {
        if (i->cancelled || !i->owner) continue;
        i->cancelled = true;
        runHook(i->owner.get(), "delayed call", i->fn);
    }
    dueInvokes_.clear();
}

// ---------------------------------------------------------------- tweens

void World::addTween(const std::shared_ptr<TweenState>& t) {
    t->createdFrame = time_.frameCount;
    newTweens_.push_back(t);
    tweensByTarget_[t->target].push_back(t.get());
}

// Climbs to the top parent and compares it with the two roots. Null, a detached object or a Base
// that is neither object nor component gives false.
bool World::ownsTarget(const Base* target) const {
    const Object* o = dynamic_cast<const Object*>(target);
    if (!o) if (auto* c = dynamic_cast<const Component*>(target)) o = c->gameObject();
    if (!o) return false;
    while (o->parent_) o = o->parent_;
    return o == sceneRoot_.get() || o == persistentRoot_.get();
}

// Sets flags and leaves the lists alone, so it may run from a hook in the middle of tweenStep,
// which then drops the tweens.
void World::loseTweenTarget(const Base* target) {
    if (tweensByTarget_.empty()) return;
    auto it = tweensByTarget_.find(target);
    if (it == tweensByTarget_.end()) return;
    for (TweenState* t : it->second) t->targetGone = true;
}

// The target serves as a key and is not read, so it may be gone already. An entry that exists must
// contain t, since erasing at end() is undefined.
void World::unindexTween(TweenState* t) {
    auto it = tweensByTarget_.find(t->target);
    if (it == tweensByTarget_.end()) return;
    auto& list = it->second;
    list.erase(std::find(list.begin(), list.end(), t));
    if (list.empty()) tweensByTarget_.erase(it);
}

// A hint only, and only for a target known to be alive: even the cast to
// reach the field is not made on a target that has gone.
void World::prefetchTarget(const TweenState& t) {
    if (t.done || t.targetGone || t.checkLife) return;
    switch (t.kind) {
    case TweenKind::Move: case TweenKind::Scale: case TweenKind::Rotate:
        __builtin_prefetch(&static_cast<const Object*>(t.target)->localPos_);
        break;
    case TweenKind::Fade: case TweenKind::Color: case TweenKind::Fill:
        __builtin_prefetch(&static_cast<const Graphic*>(t.target)->color);
        break;
    case TweenKind::Value: case TweenKind::Timer: break;
    }
}

void World::tweenStep() {
    tweens_.insert(tweens_.end(), newTweens_.begin(), newTweens_.end());
    newTweens_.clear();
    inTweenStep_ = true;
    // Tweens made during this step land in newTweens_ and start next frame.
    const size_t n = tweens_.size();
    // The list is swept only when a tween ended or foreign code ran (a hook may kill any tween).
    bool sweep = false;
    // Tweens and their targets lie anywhere in memory and one step is too long
    // for the processor to overlap their misses: fetch them a few steps ahead,
    // the tween first, then (once it is in) what its target's setter touches.
    constexpr size_t kAheadTween = 8, kAheadTarget = 4;
    for (size_t i = 0; i < n; ++i) {
        if (i + kAheadTween < n) {
            __builtin_prefetch(tweens_[i + kAheadTween].get());
        }
        if (i + kAheadTarget < n) prefetchTarget(*tweens_[i + kAheadTarget]);
        TweenState* t = tweens_[i].get();
        if (t->done) { sweep = true; continue; }
        // A tween with a lost target ends without another write and without its completion.
        if (t->targetLost()) { t->done = true; sweep = true; continue; }
        if (t->paused) continue;
        if (t->fresh) {
            if (t->createdFrame >= time_.frameCount) continue;   // starts next frame
            t->fresh = false;
        }
        double dt = t->unscaled ? time_.unscaledDeltaTime : time_.deltaTime;
        // While the game clock stands still a scaled tween does not move, not even a zero-length
        // one; an unscaled one goes on.
        if (!t->unscaled && dt <= 0) continue;
        t->elapsed += dt;
        double run = t->elapsed - t->delay;
        if (run < 0 && t->duration > 0) continue;
        if (run < 0) continue;
        // elapsed includes the delay: with delay 1 and duration 2, elapsed 1.5 gives run 0.5 and
        // progress 0.25. A duration of 0 or less is complete at once, which also avoids the
        // division.
        float progress = t->duration <= 0 ? 1.0f : static_cast<float>(std::min(1.0, run / t->duration));
        if (t->kind != TweenKind::Timer) {
            // At the end the exact 1.0 is passed, so the final value does not depend on the ease
            // function.
            float eased = progress >= 1.0f ? 1.0f : evaluateEase(t->ease, progress);
            if (t->kind == TweenKind::Value) sweep = true;
            try { t->set(eased); } catch (...) { log::error("tween setter threw"); }
        }
        if (progress >= 1.0f) {
            sweep = true;
            t->done = true;
            // Asked again, because the setter may have destroyed the target.
            if (t->onComplete && !t->targetLost()) {
                // Moved out, so it can run at most once and what it captured is released after the
                // call.
                auto fn = std::move(t->onComplete);
                t->onComplete = nullptr;
                runHook(nullptr, "tween completion", fn);
            }
        }
    }
    inTweenStep_ = false;
    if (!sweep) return;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [this](const std::shared_ptr<TweenState>& t) {
                                     if (!t->done) return false;
                                     unindexTween(t.get());
                                     return true;
                                 }),
                  tweens_.end());
}

// The point where destroyed objects and components lose their memory; plain pointers to them must
// not be used after it. frame calls it once its passes are over, swapScene before the new scene is
// built.
void World::freeDestroyed() {
    graveyard_.clear();
    deadComponents_.clear();
}

} // namespace eng
