/*
 * Passes both calls straight to GameServices, so sign-in reads false and scores go nowhere.
 */
#include "services/GoogleGameCenter.h"

#include "services/GameServices.h"

bool GoogleGameCenter::isSignedIn() { return GameServices::isSignedIn(); }

void GoogleGameCenter::SubmitScore(const std::string& leaderboardID, int64_t score) {
    GameServices::SubmitScore(leaderboardID, score);
}
