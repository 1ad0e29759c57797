#pragma once
// Weak handles. Every object and component owns a Life block; a Ref reads as
// empty once its target is destroyed, so game code never holds a dangling pointer.
// While a subtree is being cloned, Refs copied into the clone that point inside
// the source subtree are recorded and later re-pointed to the copies.
#include <memory>
#include <vector>

namespace eng {

class Base;

struct Life {
    Base* ptr = nullptr;
    bool alive = true;
};

namespace detail {
struct CloneFixup {
    void* ref = nullptr;                       // address of the copied Ref
    const Life* from = nullptr;                // what it pointed to in the source
    void (*apply)(void* ref, Base* target) = nullptr;
};
struct CloneContext {
    // Lives inside the source subtree (objects and components).
    std::vector<const Life*> inside;
    std::vector<CloneFixup> fixups;
    bool isInside(const Life* l) const;
};
CloneContext*& currentClone();
} // namespace detail

// Common base of objects and components (virtual, so handles can cast).
class Base {
public:
    Base() : life_(std::make_shared<Life>()) { life_->ptr = this; }
    Base(const Base&) : life_(std::make_shared<Life>()) { life_->ptr = this; }
    Base& operator=(const Base&) { return *this; }
    virtual ~Base() { life_->alive = false; life_->ptr = nullptr; }
    bool isAlive() const { return life_->alive; }
    const std::shared_ptr<Life>& life() const { return life_; }
protected:
    void markDead() { life_->alive = false; }
private:
    std::shared_ptr<Life> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) { reset(o.get()); }

    Ref(const Ref& o) : life_(o.life_), p_(o.p_) { noteClone(); }
    Ref& operator=(const Ref& o) { life_ = o.life_; p_ = o.p_; return *this; }
    Ref(Ref&& o) noexcept : life_(std::move(o.life_)), p_(o.p_) { o.p_ = nullptr; }
    Ref& operator=(Ref&& o) noexcept { life_ = std::move(o.life_); p_ = o.p_; o.p_ = nullptr; return *this; }
    Ref& operator=(T* p) { reset(p); return *this; }

    T* get() const { return (life_ && life_->alive) ? p_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    void reset(T* p = nullptr) {
        p_ = p;
        if (p) life_ = static_cast<const Base*>(p)->life(); else life_.reset();
    }

private:
    void noteClone() {
        auto* ctx = detail::currentClone();
        if (!ctx || !life_ || !ctx->isInside(life_.get())) return;
        // Re-point by the same offset from the object's Base: the copy has the
        // same type and layout, and T may still be incomplete here.
        ctx->fixups.push_back({this, life_.get(), [](void* r, Base* target) {
            auto* self = static_cast<Ref*>(r);
            if (!target || !self->p_ || !self->life_) { self->p_ = nullptr; self->life_.reset(); return; }
            const char* oldBase = reinterpret_cast<const char*>(self->life_->ptr);
            auto offset = reinterpret_cast<const char*>(self->p_) - oldBase;
            self->p_ = reinterpret_cast<T*>(reinterpret_cast<char*>(target) + offset);
            self->life_ = target->life();
        }});
    }
    std::shared_ptr<Life> life_;
    T* p_ = nullptr;
};

} // namespace eng
