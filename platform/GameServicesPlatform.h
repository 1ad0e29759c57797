#pragma once
// The platform's game-services sign-in of the local player. No platform is
// linked here: this stand-in answers an authentication through the world's
// main-thread queue, failing unless a test scripts success.
#include <functional>

namespace eng::gameservices {

bool isAuthenticated();
// `done(success)` runs on the main thread in a later frame.
void authenticate(std::function<void(bool)> done);

// Tests.
void scriptAnswer(bool success);   // every later answer
int attempts();
void reset();

} // namespace eng::gameservices
