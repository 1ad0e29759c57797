/*
 * Starts and controls timed changes of objects, graphics and plain values. Each starter records
 * the current value and the goal in a TweenState and hands it to the world; set() later writes the
 * value for a given progress. Stopping a tween only marks it done and leaves it in the world's
 * lists.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Ui.h"
#include "platform/World.h"

namespace eng {

// Time is clamped to 0..1, but the result may leave that range for the Back and Elastic curves:
// InBack at 0.5 gives about -0.088.
float evaluateEase(Ease e, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float kPi = 3.14159265358979f;
    constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
    // Four parabolas that meet at their edges: at x = 1/2.75 the first gives 1, and the second
    // gives 0.25 + 0.75, also 1.
    auto outBounce = [](float x) {
        const float n1 = 7.5625f, d1 = 2.75f;
        if (x < 1 / d1) return n1 * x * x;
        if (x < 2 / d1) { x -= 1.5f / d1; return n1 * x * x + 0.75f; }
        if (x < 2.5f / d1) { x -= 2.25f / d1; return n1 * x * x + 0.9375f; }
        x -= 2.625f / d1;
        return n1 * x * x + 0.984375f;
    };
    switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
        return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                        : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::OutBounce: return outBounce(t);
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutElastic: {
        // The ends are returned exactly, since the formula gives about 1.0005 at t = 1.
        if (t == 0 || t == 1) return t;
        const float c4 = (2 * kPi) / 3;
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    }
    }
    return t;
}

// The casts are unchecked: the starters pair each kind with a matching target type, and the target
// must still be alive.
void TweenState::set(float k) {
    Base* t = const_cast<Base*>(target);
    switch (kind) {
    case TweenKind::Move: {
        auto* o = static_cast<Object*>(t);
        if (local) o->setLocalPosition(lerp(from, to, k));
        else o->setPosition(lerp(from, to, k));
        break;
    }
    case TweenKind::Scale: static_cast<Object*>(t)->setLocalScale(lerp(from, to, k)); break;
    // Here to.x holds the signed turn, not the final angle, so it is added rather than
    // interpolated.
    case TweenKind::Rotate: static_cast<Object*>(t)->setRotationZ(from.x + to.x * k); break;
    case TweenKind::Fade: static_cast<Graphic*>(t)->color.a = lerp(from.x, to.x, k); break;
    case TweenKind::Color: static_cast<Graphic*>(t)->color = lerp(fromColor, toColor, k); break;
    case TweenKind::Fill: static_cast<Image*>(t)->fillAmount = lerp(from.x, to.x, k); break;
    case TweenKind::Value: if (apply) apply(k); break;
    case TweenKind::Timer: break;
    }
}

namespace tween {
namespace {
std::shared_ptr<TweenState> state(const Base* target, TweenKind kind, double duration) {
    auto st = std::make_shared<TweenState>();
    st->target = target;
    st->targetLife = target ? target->life() : nullptr;
    st->kind = kind;
    st->duration = duration;
    return st;
}

Tween start(std::shared_ptr<TweenState> st) {
    // Without a living target the tween comes back already done and is never given to the world;
    // no value is written.
    if (!st->target || !st->target->isAlive()) { st->done = true; return Tween(st); }
    st->checkLife = !world().ownsTarget(st->target);
    // A zero-length tween takes effect at once and completes at the next step.
    if (st->duration <= 0) st->set(1.0f);
    world().addTween(st);
    return Tween(st);
}

Tween startMove(Object* o, bool local, Vec3 from, Vec3 to, double d) {
    // A new move replaces a running one, without its completion.
    world().forTweensOf(o, [](TweenState& t) { if (t.kind == TweenKind::Move) t.done = true; });
    auto st = state(o, TweenKind::Move, d);
    st->local = local;
    st->from = from;
    st->to = to;
    return start(std::move(st));
}

Tween startFloat(const Base* target, TweenKind kind, float from, float to, double d) {
    auto st = state(target, kind, d);
    st->from.x = from;
    st->to.x = to;
    return start(std::move(st));
}
} // namespace

Tween moveTo(Object* o, Vec3 to, double d) { return o ? startMove(o, false, o->position(), to, d) : Tween{}; }

Tween moveLocalTo(Object* o, Vec3 to, double d) { return o ? startMove(o, true, o->localPosition(), to, d) : Tween{}; }

Tween scaleTo(Object* o, Vec3 to, double d) {
    if (!o) return {};
    auto st = state(o, TweenKind::Scale, d);
    st->from = o->localScale();
    st->to = to;
    return start(std::move(st));
}

Tween scaleTo(Object* o, float to, double d) { return scaleTo(o, Vec3{to, to, to}, d); }

Tween rotateTo(Object* o, float z, double d) {
    if (!o) return {};
    float from = o->rotationZ();
    float delta = normalizeAngle(z) - from;
    // Takes the shorter way round: from 350 to 10 the difference is -340, which becomes 20, so the
    // object turns through 370 instead of back through 180.
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return startFloat(o, TweenKind::Rotate, from, delta, d);
}

Tween fadeTo(Graphic* g, float a, double d) { return g ? startFloat(g, TweenKind::Fade, g->color.a, a, d) : Tween{}; }

Tween colorTo(Graphic* g, Color c, double d) {
    if (!g) return {};
    auto st = state(g, TweenKind::Color, d);
    st->fromColor = g->color;
    st->toColor = c;
    return start(std::move(st));
}

Tween fillTo(Image* img, float amount, double d) {
    return img ? startFloat(img, TweenKind::Fill, img->fillAmount, amount, d) : Tween{};
}

// The owner only bounds the tween's life; with a null owner the setter is never called. With a
// duration of zero or less it is called before this returns.
Tween value(const Base* owner, float from, float to, double d, std::function<void(float)> set) {
    auto st = state(owner, TweenKind::Value, d);
    st->apply = [from, to, set = std::move(set)](float k) { if (set) set(lerp(from, to, k)); };
    return start(std::move(st));
}

// Writes nothing while it runs; it serves for its duration alone.
Tween timer(const Base* owner, double d) { return start(state(owner, TweenKind::Timer, d)); }

void kill(const Base* target, bool completeValues) {
    world().forTweensOf(target, [completeValues](TweenState& t) {
        // Jumps to the end value before the tween is marked done; without completeValues the
        // target stays where it was.
        if (completeValues) t.set(1.0f);
        t.done = true;
    });
}
void complete(const Base* target) { kill(target, true); }
void pause(const Base* target) { world().forTweensOf(target, [](TweenState& t) { t.paused = true; }); }
void resume(const Base* target) { world().forTweensOf(target, [](TweenState& t) { t.paused = false; }); }
void killAll() {
    // Covers the tweens just added as well as the running ones. Marking instead of clearing keeps
    // both lists intact for a loop that may be walking them.
    for (auto* list : {&world().tweens(), &world().newTweens()}) for (auto& t : *list) t->done = true;
}
int activeCount() {
    int n = 0;
    // Paused tweens count as active; done ones still in the lists do not.
    for (auto* list : {&world().tweens(), &world().newTweens()}) for (auto& t : *list) n += !t->done;
    return n;
}
} // namespace tween
} // namespace eng
