#pragma once
// Scene objects and components.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace eng {

class Object;
class World;

// Base of every behaviour. Hooks run in this order: awake (at creation, hidden
// objects included), onEnable (each time the object becomes active in hierarchy),
// start (once, at the first start pass where the object is active), update (each
// frame, any time scale), onDisable, onDestroy; plus the app hooks.
class Component : public Base {
public:
    Component() = default;
    Component(const Component& o);            // copies fields, never engine state
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Object* gameObject() const { return owner_; }
    bool enabled = true;                      // a disabled component gets no update

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    virtual std::unique_ptr<Component> cloneComponent() const = 0;
    // False when the class keeps the empty update: the update pass then skips it.
    virtual bool wantsUpdate() const { return true; }

    // Routines end when this component dies or its object is hidden.
    RoutineHandle startCoroutine(Routine r);
    void stopCoroutine(RoutineHandle& h) { h.stop(); }
    void stopAllCoroutines();

    // A call after `delay` scaled seconds; survives hiding, ends with this component.
    unsigned long long invoke(double delay, std::function<void()> fn);
    void cancelInvoke(unsigned long long id);
    void cancelAllInvokes();

    bool isStarted() const { return started_; }
    bool isAwake() const { return awoken_; }
    int priority() const { return priority_; }

private:
    friend class Object;
    friend class World;
    friend class Scheduler;
    Object* owner_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;
    bool destroyed_ = false;
    bool queued_ = false;      // scratch mark for ordering passes
    bool startQueued_ = false; // in the start list (only while its object may be active)
    bool updates_ = true;      // wantsUpdate(), read once at creation
    int priority_ = 0;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

// CRTP helper that supplies cloning: `class Stove : public eng::Behaviour<Stove>`,
// `class PattyStove : public eng::Behaviour<PattyStove, Stove>`.
namespace detail {
// True unless D (or a base between it and Component) declares update. A
// private or overloaded update cannot be named here and counts as declared.
template <class D> constexpr bool keepsEmptyUpdate() {
    if constexpr (requires { &D::update; }) return std::is_same_v<decltype(&D::update), void (Component::*)()>;
    else return false;
}
} // namespace detail

template <class D, class B = Component>
class Behaviour : public B {
public:
    using B::B;
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<D>(static_cast<const D&>(*this));
    }
    bool wantsUpdate() const override { return !detail::keepsEmptyUpdate<D>(); }
};

class Object : public Base {
public:
    explicit Object(std::string name = "Object");
    ~Object() override;
    Object(const Object&) = delete;

    std::string name;
    std::string tag;

    // --- activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_ && !dead_; }
    void setActive(bool on);
    bool isDestroyed() const { return dead_; }

    // --- hierarchy
    Object* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* child(int i) const;
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object* findChild(const std::string& childName) const;  // direct children only
    int siblingIndex() const;
    void setSiblingIndex(int i);                             // clamps to [0, count-1]
    void setAsLastSibling();
    void setAsFirstSibling();
    void setParent(Object* newParent, bool worldPositionStays = true);
    bool isChildOf(const Object* ancestor) const;
    void destroyChildren();

    // --- transform (2D: y grows downwards, rotation in degrees counter-clockwise)
    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p) { localPos_ = p; }
    Vec3 position() const;                                   // world
    void setPosition(Vec3 world);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    void setLocalScale(float s) { localScale_ = {s, s, s}; }
    Vec3 lossyScale() const;
    float rotationZ() const { return rotZ_; }                // local, in [0, 360)
    void setRotationZ(float deg) { rotZ_ = normalizeAngle(deg); }
    float worldRotationZ() const;

    // --- rectangle for drawing and hit tests
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }
    Rect worldRect() const;

    // --- components
    template <class T, class... A> T* addComponent(A&&... a) {
        auto c = std::make_unique<T>(std::forward<A>(a)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T> T* getComponent() const {
        for (auto& c : components_) if (!c->destroyed_) if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> bool has() const { return getComponent<T>() != nullptr; }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) if (!c->destroyed_) if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then children depth-first; hidden objects only when asked.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_) if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    template <class T> T* getComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_) if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    void removeComponent(Component* c);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool dontDestroyOnLoad() const { return persistent_; }

private:
    friend class World;
    template <class T> void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_) if (!c->destroyed_) if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->collect<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Component> c);
    void refreshActive(bool parentActive);

    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dead_ = false;
    bool persistent_ = false;
    bool mark_ = false;        // scratch mark for the engine's passes
    // A move reads the parent and writes the position: kept side by side.
    Object* parent_ = nullptr;
    Vec3 localPos_{};
    Vec3 localScale_{1, 1, 1};
    float rotZ_ = 0;
    Vec2 size_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
};

} // namespace eng
