/*
 * Keeps one registered instance and lets its start() begin the platform sign-in; the result is
 * just logged and changes no state here. The score, leaderboard and achievement calls are empty,
 * with a top score of 0 for every board.
 */
#include "services/GameServices.h"

#include "platform/GameServicesPlatform.h"
#include "platform/Log.h"

GameServices* GameServices::Instance() {
    // Covers a call made before awake() has registered an instance; with no such object in the
    // scene the result is null.
    if (!instance) {
        if (auto* found = eng::world().findObjectOfType<GameServices>()) eng::registerSingleton(found, instance);
    }
    return instance.get();
}

void GameServices::awake() { eng::registerSingleton(this, instance); }

void GameServices::start() {
    // A second copy stops here, so it does not request sign-in again.
    if (instance.get() != this) return;
    eng::log::info("Building Player....");
    beginSignIn();
}

void GameServices::beginSignIn() {
    eng::log::info("Trying to SignIn...");
    if (eng::gameservices::isAuthenticated()) return;
    eng::gameservices::authenticate([](bool success) {
        eng::log::info(success ? "Signed In...Success" : "Failed to In...");
    });
}

void GameServices::SubmitScore(const std::string&, int64_t) {}
void GameServices::showLeaderboard(const std::string&) {}
void GameServices::signOut() {}
void GameServices::unlockAchievement(const std::string&) {}
void GameServices::showAcievements() {}
int64_t GameServices::getTopScore(const std::string&) { return 0; }
void GameServices::OnGPSSubmitScoreClicked(int64_t) {}
void GameServices::OnGPSShowScoreClicked() {}
