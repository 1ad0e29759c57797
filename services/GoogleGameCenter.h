#pragma once
// The game-services platform as the kitchen sees it: sign-in state and the
// leaderboards. No platform is linked yet, so the player is never signed in
// and scores go nowhere.
#include <cstdint>
#include <string>

class GoogleGameCenter {
public:
    GoogleGameCenter() = delete;

    static bool isSignedIn();
    static void SubmitScore(const std::string& leaderboardID, int64_t score);
};
