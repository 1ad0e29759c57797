#pragma once
// Timed routines as C++20 coroutines owned by a component.
//
//   eng::Routine Stove::cook() { co_await eng::wait(2.0f); ... }
//   cookCorutine = startCoroutine(cook());
//
// The body runs at once up to its first wait. Waits count from the frame after
// they began; a scaled wait needs a frame that advances the scaled clock.
// Coroutines must be member functions or free functions taking values: never
// capturing lambdas or reference parameters (the frame outlives the caller).
#include <coroutine>
#include <functional>
#include <memory>

namespace eng {

class Component;

enum class WaitKind { None, Scaled, Unscaled, NextFrame, Until };

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::coroutine_handle<> handle;
    Component* owner = nullptr;
    std::shared_ptr<struct Life> ownerLife;
    bool running = false;
    bool stopped = false;
    bool done = false;
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    double beganAt = 0;
    unsigned long long beganFrame = 0;
    unsigned long long waitSeq = 0;   // when the current wait began, in the world's count
    std::function<bool()> until;
    ~RoutineState();
    void destroyFrame();
    bool finished() const { return done || stopped; }
};

// Kept in a field to stop the routine later. Stopping is idempotent, safe after
// the routine ended, and a routine may stop itself (it then runs to its next wait).
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : s_(std::move(s)) {}
    bool isRunning() const { return s_ && !s_->finished(); }
    void stop();
    explicit operator bool() const { return s_ != nullptr; }
private:
    std::shared_ptr<RoutineState> s_;
    friend class Scheduler;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception();
    };
    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    std::coroutine_handle<promise_type> release() { auto h = h_; h_ = {}; return h; }
private:
    std::coroutine_handle<promise_type> h_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
} // namespace detail

// Scaled seconds (frozen at time scale 0). N <= 0 resumes at the next advancing frame.
inline detail::WaitAwaiter wait(double seconds) { return {WaitKind::Scaled, seconds, {}}; }
// Real seconds, not affected by the time scale.
inline detail::WaitAwaiter waitRealtime(double seconds) { return {WaitKind::Unscaled, seconds, {}}; }
// The next frame, at any time scale.
inline detail::WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// Checked once per frame from the next frame on, at any time scale.
inline detail::WaitAwaiter waitUntil(std::function<bool()> cond) { return {WaitKind::Until, 0, std::move(cond)}; }

} // namespace eng
