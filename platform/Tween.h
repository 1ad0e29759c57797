#pragma once
// Tweens: move, scale, rotate, fade, colour, fill and plain floats, with easing,
// delay and a completion callback that runs exactly once and never after the
// target is gone. A new move on an object replaces its running move; other kinds
// stack. A zero-length tween applies its end value at once and completes at the
// next tween step.
#include <functional>
#include <memory>

#include "platform/Math.h"
#include "platform/Ref.h"

namespace eng {

class Object;
class Graphic;
class Image;

enum class Ease : unsigned char {
    Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine, InBack, OutBack, InOutBack, OutBounce, InBounce, OutElastic
};
// Pure function of normalised time t in [0, 1].
float evaluateEase(Ease e, float t);
constexpr Ease kDefaultEase = Ease::OutQuad;

enum class TweenKind : unsigned char { Move, Scale, Rotate, Fade, Color, Fill, Value, Timer };

struct alignas(64) TweenState {
    // What the step reads every frame fills the first cache line (a big scene
    // runs the step out of cache).
    const Base* target = nullptr;
    double duration = 0, delay = 0, elapsed = 0;
    TweenKind kind = TweenKind::Value;
    Ease ease = kDefaultEase;
    bool local : 1 = false;                // a move in the parent's space
    bool unscaled : 1 = false;
    bool paused : 1 = false;
    bool done : 1 = false;
    // The engine marks a target it owns when it dies, so the step reads no
    // life block; a target outside the scenes is checked through its life.
    bool targetGone : 1 = false;
    bool checkLife : 1 = false;
    bool fresh : 1 = true;                 // not stepped yet (it may have been made this frame)
    // The built-in kinds keep their ends here (a rotation keeps its start and
    // turn in x), so a step calls no function object.
    Vec3 from{}, to{};
    unsigned long long createdFrame = 0;
    Color fromColor{}, toColor{};
    std::shared_ptr<Life> targetLife;
    std::function<void(float)> apply;      // value tweens
    std::function<void()> onComplete;
    bool targetAlive() const { return targetLife && targetLife->alive; }
    bool targetLost() const { return targetGone || (checkLife && !targetAlive()); }
    void set(float eased);                 // writes the value at this eased progress
};

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> s) : s_(std::move(s)) {}
    Tween& setEase(Ease e) { if (s_) s_->ease = e; return *this; }
    Tween& setDelay(double d) { if (s_) s_->delay = d; return *this; }
    Tween& setUnscaled(bool u = true) { if (s_) s_->unscaled = u; return *this; }
    Tween& onComplete(std::function<void()> fn) { if (s_) s_->onComplete = std::move(fn); return *this; }
    void kill() { if (s_) s_->done = true; }
    bool isActive() const { return s_ && !s_->done; }
private:
    std::shared_ptr<TweenState> s_;
};

namespace tween {
Tween moveTo(Object* o, Vec3 worldTarget, double duration);
Tween moveLocalTo(Object* o, Vec3 localTarget, double duration);
Tween scaleTo(Object* o, Vec3 target, double duration);
Tween scaleTo(Object* o, float target, double duration);
Tween rotateTo(Object* o, float zDegrees, double duration); // shortest way
Tween fadeTo(Graphic* g, float alpha, double duration);
Tween colorTo(Graphic* g, Color c, double duration);
Tween fillTo(Image* img, float amount, double duration);
// A float from `from` to `to`, written through `set`; ends with `owner`.
Tween value(const Base* owner, float from, float to, double duration, std::function<void(float)> set);
// Nothing but time; its completion is the point.
Tween timer(const Base* owner, double duration);

// End every tween of the target without completions; values stay, or jump to
// their end values with `complete`.
void kill(const Base* target, bool complete = false);
void complete(const Base* target);
void pause(const Base* target);
void resume(const Base* target);
void killAll();
int activeCount();
} // namespace tween

} // namespace eng
