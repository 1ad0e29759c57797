/*
 * Keeps one sign-in state for the process and answers each authentication through the world's
 * queue.
 */
#include "platform/GameServicesPlatform.h"

#include "platform/World.h"

namespace eng::gameservices {

namespace {
struct State {
    bool succeed = false;
    bool authenticated = false;
    int attempts = 0;
};
State& state() {
    static State s;
    return s;
}
} // namespace

bool isAuthenticated() { return state().authenticated; }

void authenticate(std::function<void(bool)> done) {
    ++state().attempts;
    // The answer is fixed at the call; a scriptAnswer before the callback affects only later
    // calls.
    const bool ok = state().succeed;
    world().post([ok, done = std::move(done)] {
        // A later failure does not sign the player out.
        state().authenticated = state().authenticated || ok;
        if (done) done(ok);
    });
}

void scriptAnswer(bool success) { state().succeed = success; }
int attempts() { return state().attempts; }
void reset() { state() = State{}; }

} // namespace eng::gameservices
