/*
 * Counts down each time the panel is shown, then asks the ads facade for the rewarded ad;
 * NoThanksClicked() cuts the count short.
 */
#include "services/RewardedInterPanel.h"

#include <string>

#include "platform/World.h"
#include "services/AdsManagerWrapper.h"

void RewardedInterPanel::onEnable() { countdown_ = startCoroutine(countDown()); }

eng::Routine RewardedInterPanel::countDown() {
    while (i > 0) {
        if (msg) msg->text = "Ads Starting in " + std::to_string(i) + " sec";
        co_await eng::waitRealtime(1.0);
        --i;
    }
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowRewardedInterStitial(Reward);
    // Back to 5 for the next showing, which then waits five times one second.
    i = 5;
    gameObject()->setActive(false);
}

void RewardedInterPanel::NoThanksClicked() {
    // Stopped first, so the countdown cannot go on to the rewarded ad.
    countdown_.stop();
    i = 5;
    if (NothankAd && AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowInterstitial();
    gameObject()->setActive(false);
}
