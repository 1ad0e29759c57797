#include "services/GoogleGameCenter.h"

bool GoogleGameCenter::isSignedIn() { return false; }

void GoogleGameCenter::SubmitScore(const std::string& /*leaderboardID*/, int64_t /*score*/) {}
