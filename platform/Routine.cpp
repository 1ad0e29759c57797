/*
 * Manages the life of a coroutine frame: a wait records its kind and start in RoutineState and
 * hands it to the world, and stopping the routine or dropping its state destroys the frame.
 */
#include "platform/Routine.h"

#include <exception>

#include "platform/Log.h"
#include "platform/World.h"

namespace eng {

RoutineState::~RoutineState() { destroyFrame(); }

void RoutineState::destroyFrame() {
    // Destroying a frame that is not suspended is undefined, hence the running test. The handle is
    // cleared first because destroy() runs the destructors of the routine's locals, which may come
    // back here.
    if (handle && !running) {
        auto h = handle;
        handle = {};
        h.destroy();
    }
}

void RoutineHandle::stop() {
    if (!s_ || s_->finished()) return;
    s_->stopped = true;
    // A running routine (one stopping itself) is freed by whoever resumed it.
    s_->destroyFrame();
}

std::suspend_always Routine::promise_type::final_suspend() noexcept {
    // Suspending at the end keeps the frame in existence, so destroyFrame() can still free it
    // through the handle.
    if (state) state->done = true;
    return {};
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::error("routine ended by exception: ", e.what());
    } catch (...) {
        log::error("routine ended by unknown exception");
    }
    if (state) state->done = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

namespace detail {
void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState* st = h.promise().state;
    if (!st) return;
    st->kind = kind;
    st->seconds = seconds;
    st->until = std::move(until);
    const auto& t = world().time();
    st->beganFrame = t.frameCount;
    st->beganAt = kind == WaitKind::Unscaled ? t.realtime : t.time;
    world().addWaiter(st);
}
} // namespace detail

} // namespace eng
