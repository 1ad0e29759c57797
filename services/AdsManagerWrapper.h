#pragma once
// The one place through which the game shows ads. Long-lived singleton: it
// starts the ads service, loads the active slots one after another and from
// then on takes show and hide calls from every screen; until then every call
// is ignored. It never pays a reward itself: a rewarded caller passes its own
// completion action, run once on the main thread in the frame after the reward.
#include <functional>
#include <string>
#include <vector>

#include "platform/Ads.h"
#include "platform/Object.h"
#include "platform/Ui.h"
#include "services/AdSlot.h"
#include "services/RewardedInterPanel.h"

class AdsManagerWrapper : public eng::Behaviour<AdsManagerWrapper> {
public:
    static inline eng::Ref<AdsManagerWrapper> Instance;

    eng::Ref<Interstitial> _inter;
    eng::Ref<Rewarded> _rewarded;
    eng::Ref<BannerAd> _banner;
    eng::Ref<BannerAd> _rectBanner;
    eng::Ref<BannerAd> _adaptiveBanner;
    eng::Ref<AppOpen> _appOpen;
    eng::Ref<RewardedInterstitial> _rewardInter;
    eng::Ref<RewardedInterPanel> RewardPanel;
    bool InitSucceded = false;
    std::vector<std::string> testDeviceIds;
    eng::ads::AdSize adaptiveSize = eng::ads::AdSize::banner();
    eng::Ref<eng::Text> _log;

    void awake() override;
    void onDestroy() override;

    void initialize(bool agree);
    void OnInitSuccess();

    void ShowInterstitial();
    void ShowRewardedVideo(std::function<void()> action);
    void ShowBanner(eng::ads::AdSize size, eng::ads::AdPosition position);
    void ShowRectBanner(eng::ads::AdSize size, eng::ads::AdPosition position);
    void ShowAdaptiveBanner(eng::ads::AdPosition position);
    void HideBannerAds();
    void ShowAppOpen();
    void ShowRewardedInterStitialHandler(std::function<void()> Reward, const std::string& msg, bool NoThanksAd);
    void ShowRewardedInterStitial(std::function<void()> action);
    bool IsInterstitialAvailable();
    bool IsRewardedVideoAvailable();
    void Log(const std::string& text);

    // The stored consent changed: slots drop what was requested under the other choice.
    void onConsentChanged();

    // Scene data of the facade: ad-unit ids per slot, test devices, active slots.
    struct Setup {
        std::vector<std::string> interstitialIds{"interstitial-1", "interstitial-2"};
        std::vector<std::string> rewardedIds{"rewarded-1", "rewarded-2"};
        std::vector<std::string> rewardedInterstitialIds{"rewarded-interstitial-1"};
        std::vector<std::string> appOpenIds{"app-open-1"};
        std::vector<std::string> bannerIds{"banner-1"};
        std::vector<std::string> rectBannerIds{"rect-banner-1"};
        std::vector<std::string> adaptiveBannerIds{"adaptive-banner-1"};
        std::vector<std::string> testDeviceIds;
        bool interstitialActive = true;
        bool rewardedActive = true;
        bool rewardedInterstitialActive = true;
        bool appOpenActive = true;
        bool appOpenOnFocus = true;
    };
    // Builds the facade object with its slots and countdown panel under `parent`.
    static AdsManagerWrapper* create(const Setup& setup, eng::Object* parent = nullptr);

private:
    eng::Routine loadSlots();
    int consentListener_ = 0;
};
