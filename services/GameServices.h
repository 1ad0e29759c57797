#pragma once
// Sign-in of the local player to the platform's game services. The scores,
// leaderboards, achievements and sign-out are there for the screens that call
// them and do nothing; the player always reads as not signed in, so those
// screens take their sign-in path.
#include <cstdint>
#include <string>

#include "platform/World.h"

class GameServices : public eng::Behaviour<GameServices> {
public:
    static inline eng::Ref<GameServices> instance;
    std::string leaderboadrId;

    // The registered instance, else the first one in the scene (then kept).
    static GameServices* Instance();

    void awake() override;
    void start() override;

    static void beginSignIn();
    static bool isSignedIn() { return false; }
    static void SubmitScore(const std::string& leaderboardID, int64_t score);
    static void showLeaderboard(const std::string& leaderboardid);
    static void signOut();
    static void unlockAchievement(const std::string& achievementID);
    static void showAcievements();
    static int64_t getTopScore(const std::string& leaderboardID);
    void OnGPSSubmitScoreClicked(int64_t score);
    void OnGPSShowScoreClicked();
};

// Empty: nothing sets or reads it.
class AchievmentAndLeaderBoard : public eng::Behaviour<AchievmentAndLeaderBoard> {
public:
    static inline eng::Ref<AchievmentAndLeaderBoard> instance;
};
