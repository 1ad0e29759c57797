#pragma once
// The engine: owns every object, runs the frame, loads scenes, keeps the clock.
//
// Frame order: clock; main-thread queue; start pass; input; updates; tweens;
// routines; delayed calls; freeing of destroyed objects; scene swap; settings
// commit; drawing (see docs/architecture.md for the reasons).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Object.h"
#include "platform/Tween.h"

namespace eng {

struct GameTime {
    double deltaTime = 0;          // scaled
    double unscaledDeltaTime = 0;
    double time = 0;               // scaled, since start
    double realtime = 0;           // unscaled, since start
    float timeScale = 1;
    unsigned long long frameCount = 0;
    double maxDelta = 0.25;        // one frame never carries more than this
};

class AsyncLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    bool isDropped() const { return dropped_; }
private:
    friend class World;
    std::string scene;
    float progress_ = 0;
    bool done_ = false;
    bool dropped_ = false;
};

class World {
public:
    World();
    ~World();
    // Drops every object, scene, routine and tween (tests start from here).
    void reset();

    // --- objects
    Object* createObject(const std::string& name, Object* parent = nullptr);
    void destroy(Object* o);
    void destroy(Component* c);
    // Deep copy of the subtree under `parent` (the scene root when null).
    Object* instantiate(const Object* tmpl, Object* parent = nullptr);
    Object* instantiate(const Object* tmpl, Object* parent, Vec3 worldPos);
    void dontDestroyOnLoad(Object* o);
    Object* sceneRoot() const { return sceneRoot_.get(); }
    Object* persistentRoot() const { return persistentRoot_.get(); }
    Object* find(const std::string& name) const;  // first active object with this name

    template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* r : roots()) for (auto& ch : r->children()) {
            auto part = ch->getComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    template <class T> T* findObjectOfType(bool includeInactive = false) const {
        auto all = findObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // Scene building: awake runs for the whole batch at the end, then onEnable.
    void beginBuild();
    void endBuild();
    bool building() const { return buildDepth_ > 0; }

    // --- start order: a per-class priority (lower first); ties in hierarchy order.
    template <class T> void setExecutionOrder(int priority) { priorities_[std::type_index(typeid(T))] = priority; }
    int priorityOf(const Component& c) const;

    // --- scenes
    using SceneBuilder = std::function<void()>;
    void registerScene(const std::string& name, int buildIndex, SceneBuilder builder);
    bool hasScene(const std::string& name) const;
    void loadScene(const std::string& name);   // swap happens at the end of the frame
    void loadScene(int buildIndex);
    std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncLoad> loadSceneAsync(int buildIndex);
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneIndex() const;
    bool sceneChangePending() const { return pendingScene_.has_value(); }
    // Runs a load request now, between frames (boot and tests).
    void flushSceneLoad();

    // --- clock
    const GameTime& time() const { return time_; }
    void setTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }
    float timeScale() const { return time_.timeScale; }

    // --- frames
    void frame(double rawDelta);                   // one frame
    void advance(double seconds, double step = 1.0 / 60.0); // tests: frames of `step`
    void runFrames(int n, double step = 1.0 / 60.0);
    void setRenderer(std::function<void()> draw) { renderer_ = std::move(draw); }
    void setCommitHook(std::function<void()> commit) { commit_ = std::move(commit); }
    void commitNow() { if (commit_) commit_(); }

    // --- input
    void tapAt(Vec2 screenPoint);      // queued for the next input step
    bool tap(Object* o);               // tests: tap this object through the same dispatch
    Object* hitTest(Vec2 screenPoint) const;
    void pressBack() { backQueued_ = true; }
    bool backKeyDown() const { return backDown_; }
    void setBackHeld(bool held) { backHeld_ = held; }
    bool backKeyHeld() const { return backHeld_; }

    // --- app life cycle
    void appBackground();
    void appForeground();
    void appQuit();
    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }
    // Platform services that follow the app's life cycle (an SDK's app-state
    // event). Called after the components' hooks; kept across reset(), like the
    // renderer. The returned token removes the listener.
    int addAppStateListener(std::function<void(bool background)> fn);
    void removeAppStateListener(int token);

    // --- main-thread queue (services may post from any thread)
    void post(std::function<void()> fn);

    // Hierarchy walk in draw order (roots: persistent first, then the scene).
    void forEachObject(const std::function<void(Object*)>& fn, bool includeInactive = false) const;

    // internal, used by components, routines and tweens
    void registerRoutine(const std::shared_ptr<RoutineState>& st);
    void addWaiter(RoutineState* st);
    unsigned long long addInvoke(Component* owner, double delay, std::function<void()> fn);
    void cancelInvoke(unsigned long long id);
    void cancelInvokes(const Component* owner);
    void addTween(const std::shared_ptr<TweenState>& t);
    // The target's tweens not yet done, in creation order (found without a scan).
    template <class F> void forTweensOf(const Base* target, F&& fn);
    std::vector<std::shared_ptr<TweenState>>& tweens() { return tweens_; }
    std::vector<std::shared_ptr<TweenState>>& newTweens() { return newTweens_; }
    void onComponentCreated(Component* c);
    void syncActivation(Object* o);
    void runHook(Component* c, const char* what, const std::function<void()>& fn);
    bool inTweenStep() const { return inTweenStep_; }
    // True when the target is an object or component under one of the roots:
    // its death reaches its tweens (the step then reads no life block).
    bool ownsTarget(const Base* target) const;
    // Something changed the hierarchy, its activity or its components.
    void touch() { ++structureVersion_; }

private:
    std::array<Object*, 2> roots() const { return {persistentRoot_.get(), sceneRoot_.get()}; }
    std::vector<Ref<Component>> activeComponents() const;
    void startPass();
    void inputStep();
    void updatePass();
    void tweenStep();
    void routineStep();
    void invokeStep();
    void freeDestroyed();
    void swapScene();
    void killSubtree(Object* o);
    void deliverDisable(Component* c);
    void notifyAppState(bool background);
    void collectActive(Object* o, std::vector<Component*>& out) const;
    void collectUpdating(Object* o, std::vector<Component*>& out) const;
    void buildUpdateList(std::vector<Component*>& list) const;
    void queueStart(Component* c);
    void orderInHierarchy(std::vector<Component*>& list, bool includeInactive) const;
    static std::unique_ptr<Object> copyTree(const Object* src, std::vector<std::pair<const Life*, Base*>>& pairs,
                                            std::vector<Component*>& made);

    std::unique_ptr<Object> sceneRoot_;
    std::unique_ptr<Object> persistentRoot_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Ref<Component>> pendingStart_;
    int buildDepth_ = 0;
    std::map<std::type_index, int> priorities_;

    struct SceneEntry { std::string name; int index; SceneBuilder builder; };
    std::vector<SceneEntry> scenes_;
    std::string activeScene_;
    std::optional<std::string> pendingScene_;
    std::shared_ptr<AsyncLoad> asyncLoad_;

    GameTime time_;
    bool zeroNextDelta_ = true;
    std::function<void()> renderer_;
    std::function<void()> commit_;

    std::vector<Vec2> taps_;
    bool backQueued_ = false, backDown_ = false, backHeld_ = false;
    bool quitRequested_ = false;
    std::vector<std::pair<int, std::function<void(bool)>>> appStateListeners_;
    int nextAppStateToken_ = 1;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;

    // routines: those waiting on a clock sit in buckets by due time and cost
    // nothing until due; the rest are looked at every frame. Either way they
    // resume in the order they began waiting.
    struct TimedWait {
        double due;
        std::shared_ptr<RoutineState> st;
    };
    // Waits on one clock in buckets of 1/64 s by due time: filing and taking
    // cost the same however many wait, and walk memory in order (a heap's
    // sift through a big scene missed the cache at every level).
    class DueQueue {
    public:
        void push(TimedWait w);
        // Moves every wait due by `clock` to `out`, in no particular order.
        void takeDue(double clock, std::vector<std::shared_ptr<RoutineState>>& out);
        // Stopped routines leave when due; a sweep now and then bounds what they hold.
        void sweepStopped();
        void clear();
    private:
        static long long bucketOf(double due);
        std::map<long long, std::vector<TimedWait>> buckets_;
        std::vector<std::vector<TimedWait>> spare_;   // emptied buckets' storage
        size_t size_ = 0, swept_ = 0;                 // size after the last sweep
    };
    void fileWaiters();
    void keepWaiting(std::shared_ptr<RoutineState> st);
    DueQueue scaledWaits_, realWaits_;
    std::vector<std::shared_ptr<RoutineState>> polledWaits_, newWaiters_, routineScratch_, polledScratch_;
    std::vector<std::shared_ptr<RoutineState>> allRoutines_;
    unsigned long long nextWaitSeq_ = 0;
    size_t sweptRoutines_ = 0;   // size after the last sweep
    // delayed calls
    struct Invoke {
        unsigned long long id; Ref<Component> owner; double due; unsigned long long frame; bool cancelled;
        std::function<void()> fn;
    };
    std::vector<std::shared_ptr<Invoke>> invokes_, dueInvokes_;
    unsigned long long nextInvokeId_ = 1;
    // tweens
    std::vector<std::shared_ptr<TweenState>> tweens_, newTweens_;
    std::unordered_map<const Base*, std::vector<TweenState*>> tweensByTarget_;
    void unindexTween(TweenState* t);
    void loseTweenTarget(const Base* target);
    static void prefetchTarget(const TweenState& t);
    bool inTweenStep_ = false;
    // The update list in run order, rebuilt only after the structure changed.
    std::vector<Component*> updateList_;
    unsigned long long structureVersion_ = 1, updateListVersion_ = 0;
    int updateDepth_ = 0;
};

World& world();

template <class F> void World::forTweensOf(const Base* target, F&& fn) {
    auto it = tweensByTarget_.find(target);
    if (it == tweensByTarget_.end()) return;
    // By position: a setter run from here may start another tween of the target
    // (the list's storage may move; the map keeps the list itself in place).
    std::vector<TweenState*>& list = it->second;
    for (size_t i = 0; i < list.size(); ++i) {
        TweenState* t = list[i];
        if (!t->done && t->targetAlive()) fn(*t);
    }
}

// Shorthands the game uses.
inline Object* newObject(const std::string& name, Object* parent = nullptr) { return world().createObject(name, parent); }
inline void destroy(Object* o) { world().destroy(o); }
inline Object* instantiate(const Object* t, Object* parent = nullptr) { return world().instantiate(t, parent); }
inline Object* instantiate(const Object* t, Object* parent, Vec3 pos) { return world().instantiate(t, parent, pos); }
inline const GameTime& gameTime() { return world().time(); }

// Scoped scene build (tests and scene code): awake and enable run when it closes.
struct BuildScope {
    BuildScope() { world().beginBuild(); }
    ~BuildScope() { world().endBuild(); }
    BuildScope(const BuildScope&) = delete;
};

// Long-lived singleton: the first instance wins and survives scene loads;
// later copies destroy their own object. Call from awake; false means "I am a copy".
template <class T>
bool registerSingleton(T* self, Ref<T>& instance) {
    if (instance && instance.get() != self) {
        world().destroy(self->gameObject());
        return false;
    }
    instance = self;
    Object* root = self->gameObject();
    while (root->parent() && root->parent() != world().sceneRoot() && root->parent() != world().persistentRoot()) root = root->parent();
    world().dontDestroyOnLoad(root);
    return true;
}

// Scene-scoped singleton: the first wins for the life of its scene.
template <class T>
bool registerSceneSingleton(T* self, Ref<T>& instance) {
    if (instance && instance.get() != self) { world().destroy(self->gameObject()); return false; }
    instance = self;
    return true;
}

// A tap receiver on a scene object (or one of its ancestors).
class TapHandler {
public:
    virtual ~TapHandler() = default;
    virtual void onPointerClick() = 0;
};

} // namespace eng
