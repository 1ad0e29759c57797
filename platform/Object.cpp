/*
 * Runs the object tree: parents own their children and components through unique_ptr, and children
 * point back with a raw parent_. Position, scale and rotation are stored relative to the parent,
 * and world values are composed on request by walking up to the root. Changes to the tree or to
 * activity are reported to world(), which also handles destruction, timers and the registering of
 * coroutines that components start.
 */
#include "platform/Object.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/World.h"

namespace eng {

namespace detail {
bool CloneContext::isInside(const Life* l) const {
    return std::find(inside.begin(), inside.end(), l) != inside.end();
}
CloneContext*& currentClone() {
    static CloneContext* ctx = nullptr;
    return ctx;
}
} // namespace detail

// ---------------------------------------------------------------- Component

Component::Component(const Component& o) : Base(o), enabled(o.enabled) {}

Component::~Component() {
    for (auto& r : routines_) r->destroyFrame();
}

RoutineHandle Component::startCoroutine(Routine r) {
    // From here the bare handle owns the frame, so each way out must destroy it or store it in a
    // RoutineState.
    auto h = r.release();
    if (!h) return {};
    if (!isAlive() || !owner_ || !owner_->activeInHierarchy()) {
        log::warn("routine refused: ", owner_ ? owner_->name : std::string("?"), " is not active");
        h.destroy();
        auto st = std::make_shared<RoutineState>();
        st->done = true;
        return RoutineHandle(st);
    }
    auto st = std::make_shared<RoutineState>();
    st->handle = h;
    st->owner = this;
    st->ownerLife = life();
    h.promise().state = st.get();
    // Drops entries that are finished and have no frame left, so the list does not grow with every
    // start.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::shared_ptr<RoutineState>& s) { return s->finished() && !s->handle; }),
                    routines_.end());
    routines_.push_back(st);
    world().registerRoutine(st);
    // Eager start: the body runs now up to its first wait.
    auto keep = st;
    keep->running = true;
    h.resume();
    keep->running = false;
    if (keep->finished()) keep->destroyFrame();
    return RoutineHandle(keep);
}

void Component::stopAllCoroutines() {
    // A copy, so the loop stays valid if stopping a routine changes routines_.
    auto list = routines_;
    for (auto& r : list) RoutineHandle(r).stop();
}

unsigned long long Component::invoke(double delay, std::function<void()> fn) {
    return world().addInvoke(this, delay, std::move(fn));
}
void Component::cancelInvoke(unsigned long long id) { world().cancelInvoke(id); }
void Component::cancelAllInvokes() { world().cancelInvokes(this); }

// ---------------------------------------------------------------- Object

Object::Object(std::string n) : name(std::move(n)) {}
Object::~Object() = default;

Object* Object::child(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<size_t>(i)].get();
}

Object* Object::findChild(const std::string& childName) const {
    for (auto& c : children_) if (c->name == childName) return c.get();
    return nullptr;
}

int Object::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    for (size_t i = 0; i < s.size(); ++i) if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

// i is the index in the final order: moving A to 2 in A B C D removes it first and gives B C A D.
void Object::setSiblingIndex(int i) {
    if (!parent_) return;
    auto& s = parent_->children_;
    int cur = siblingIndex();
    int target = std::clamp(i, 0, static_cast<int>(s.size()) - 1);
    if (cur == target) return;
    // Moved out before the erase, which would otherwise delete this object.
    auto mine = std::move(s[static_cast<size_t>(cur)]);
    s.erase(s.begin() + cur);
    s.insert(s.begin() + target, std::move(mine));
    world().touch();
}
void Object::setAsLastSibling() { if (parent_) setSiblingIndex(parent_->childCount() - 1); }
void Object::setAsFirstSibling() { setSiblingIndex(0); }

bool Object::isChildOf(const Object* ancestor) const {
    for (const Object* p = parent_; p; p = p->parent_) if (p == ancestor) return true;
    return false;
}

void Object::setParent(Object* newParent, bool worldPositionStays) {
    if (dead_) return;
    if (!newParent) newParent = persistent_ ? world().persistentRoot() : world().sceneRoot();
    // Refuses itself and its own descendants, which would close a cycle of owners.
    if (newParent == parent_ || newParent == this || newParent->isChildOf(this)) return;
    // World values must be read while the old parent is still in place.
    Vec3 wp = position();
    Vec3 ws = lossyScale();
    float wr = worldRotationZ();
    std::unique_ptr<Object> mine;
    if (parent_) {
        auto& s = parent_->children_;
        for (auto it = s.begin(); it != s.end(); ++it)
            if (it->get() == this) { mine = std::move(*it); s.erase(it); break; }
    }
    if (!mine) return;
    parent_ = newParent;
    newParent->children_.push_back(std::move(mine));
    if (worldPositionStays) {
        Vec3 ps = newParent->lossyScale();
        // A world scale of 2 under a parent scale of 4 needs a local 0.5; a zero parent scale
        // skips the division.
        localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
        setRotationZ(wr - newParent->worldRotationZ());
        setPosition(wp);
    }
    world().syncActivation(this);
}

// Needs world().destroy() to take the child out of children_ right away, as the loop runs until
// the list is empty.
void Object::destroyChildren() {
    while (!children_.empty()) world().destroy(children_.back().get());
}

void Object::setActive(bool on) {
    if (dead_ || activeSelf_ == on) return;
    activeSelf_ = on;
    world().syncActivation(this);
}

// Caches the result down the whole subtree; activeSelf_ is kept, so a child that is on comes back
// with its parent.
void Object::refreshActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& c : children_) c->refreshActive(activeInHierarchy_);
}

// Turns (1, 0) by 90 degrees into (0, -1), which is up on the screen.
static Vec3 rotateVec(Vec3 v, float deg) {
    if (deg == 0) return v;
    float r = deg * 3.14159265358979f / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    // Counter-clockwise on a screen whose y grows downwards.
    return {v.x * c + v.y * s, -v.x * s + v.y * c, v.z};
}

namespace {
struct WorldFrame { Vec3 pos; Vec3 scale; float rot; };
// Position, scale and rotation composed from the root down in one walk (each
// read separately would walk the ancestors again at every level).
WorldFrame worldFrameOf(const Object* o) {
    if (!o->parent()) return {o->localPosition(), o->localScale(), o->rotationZ()};
    const WorldFrame p = worldFrameOf(o->parent());
    // The parent scales the offset before turning it: local (1, 0) under position (10, 0), scale
    // 2, rotation 90 gives (2, 0), then (0, -2), then (10, -2).
    return {p.pos + rotateVec(o->localPosition().mul(p.scale), p.rot), p.scale.mul(o->localScale()),
            normalizeAngle(p.rot + o->rotationZ())};
}
} // namespace

Vec3 Object::position() const {
    if (!parent_) return localPos_;
    const WorldFrame p = worldFrameOf(parent_);
    return p.pos + rotateVec(localPos_.mul(p.scale), p.rot);
}

// Undoes position() in reverse order: subtract, turn back, divide. Under a parent at (10, 0) with
// scale 2 and rotation 90, world (10, -2) gives local (1, 0).
void Object::setPosition(Vec3 wp) {
    if (!parent_) { localPos_ = wp; return; }
    const WorldFrame p = worldFrameOf(parent_);
    Vec3 d = rotateVec(wp - p.pos, -p.rot);
    const Vec3 ps = p.scale;
    localPos_ = {ps.x != 0 ? d.x / ps.x : d.x, ps.y != 0 ? d.y / ps.y : d.y, ps.z != 0 ? d.z / ps.z : d.z};
}

Vec3 Object::lossyScale() const {
    return parent_ ? parent_->lossyScale().mul(localScale_) : localScale_;
}

float Object::worldRotationZ() const {
    return parent_ ? normalizeAngle(parent_->worldRotationZ() + rotZ_) : rotZ_;
}

Rect Object::worldRect() const {
    Vec3 p = position();
    Vec3 s = lossyScale();
    // abs keeps the size positive for a mirrored object; rotation is left out of the rect.
    float w = size_.x * std::abs(s.x), h = size_.y * std::abs(s.y);
    return {p.x - w * pivot_.x, p.y - h * pivot_.y, w, h};
}

void Object::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // Told last, when the component already has its owner and is in the list.
    world().onComponentCreated(raw);
}

void Object::removeComponent(Component* c) { world().destroy(c); }

} // namespace eng
