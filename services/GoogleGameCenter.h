#pragma once
// The kitchen's name for the game services: forwards to GameServices.
#include <cstdint>
#include <string>

class GoogleGameCenter {
public:
    GoogleGameCenter() = delete;

    static bool isSignedIn();
    static void SubmitScore(const std::string& leaderboardID, int64_t score);
};
