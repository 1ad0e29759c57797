#pragma once
// Countdown in front of a rewarded interstitial: counts down in real seconds
// (a paused game does not stop it), then shows the ad with the reward action.
#include <functional>

#include "platform/Object.h"
#include "platform/Ui.h"

class RewardedInterPanel : public eng::Behaviour<RewardedInterPanel> {
public:
    eng::Ref<eng::Text> msg;        // the countdown line
    eng::Ref<eng::Text> RewardMsg;  // what the ad pays
    int i = 5;
    std::function<void()> Reward;
    bool NothankAd = true;          // "No thanks" shows an interstitial instead

    void onEnable() override;
    void NoThanksClicked();

private:
    eng::Routine countDown();
    eng::RoutineHandle countdown_;
};
