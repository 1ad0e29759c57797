#pragma once
// Ad slots: each owns one ad of its kind at a time, an ordered list of ad-unit
// ids to fall back along when a load fails, and its reload rule. The kinds
// differ only by a row of texts and rules (AdSlotKind) and a few overrides.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ads.h"
#include "platform/Object.h"

// The texts and rules of one kind of slot.
struct AdSlotKind {
    enum class Style { Events, Callback };          // create-and-load with events, or load with a completion callback
    enum class OldAd { Destroy, Detach, Forget };   // what a new load does with the previous ad
    const char* prefix;          // log prefix; empty: the slot object's name
    const char* loadingText;     // after the prefix, followed by the id index
    const char* loadedText;      // after the prefix, followed by the id index; null: no line
    const char* failedLine;      // the whole line; null: prefix + " Failed to Load"
    eng::ads::AdFormat format;
    Style style;
    OldAd oldAd;
    bool reloadOnClose;          // closed: clear loading, back to id 0, load again
    bool rewards;                // shows carry an earned-reward report

    static const AdSlotKind interstitial, rewarded, rewardedInterstitial, appOpen, banner;
};

class AdSlot : public eng::Component {
public:
    std::vector<std::string> AdUnitID;   // tried in order; the first first
    int AdCount = 0;                     // index into AdUnitID of the id in use
    bool AdLoading = false;              // a load was started and has not failed, closed or been hidden

    virtual const AdSlotKind& kind() const = 0;
    virtual void LoadAd() = 0;
    // The player's consent changed: nothing requested under the other choice stays up.
    virtual void onConsentChanged() = 0;

    // Whether ads may be personalised now (the stored consent, 2 = accepted).
    static bool personalizedNow();
    static eng::ads::AdRequest currentRequest();

protected:
    std::string prefix() const;
    void Log(const std::string& text) const;
    // The id to load, or empty (and a warning) when the list has none.
    std::string currentId();
    // A failed load walks down the id list once, then rests at id 0.
    void loadFailed();
    bool requestedPersonalized_ = false;   // the consent under which the current ad was requested
};

// Interstitial, rewarded, rewarded-interstitial and app-open slots.
class FullScreenSlot : public AdSlot {
public:
    std::shared_ptr<eng::ads::FullScreenAd> AdView;
    bool isRewarded = false;                 // an earned reward waits for this frame's update
    std::function<void()> RewardHandle;      // the caller's completion action of the last show
    bool Active = true;                      // loaded during the start-up sequence

    void LoadAd() override;
    // True when an ad is ready; otherwise starts a load unless one is running.
    bool isAdAvailable();
    void onConsentChanged() override;
    void update() override;
    void onDestroy() override;

    // The service's earned-reward report for show number `show`.
    void onUserEarnedReward(unsigned long long show);

protected:
    void onLoaded();
    void onClosed();
    bool ready() const;
    // A ready ad requested under the other consent choice is dropped and reloaded.
    bool dropIfStale();
    void dropAd();
    void showWithReward(std::function<void()> action);

    unsigned long long loadGeneration_ = 0;
    unsigned long long showSerial_ = 0;
    std::vector<std::function<void()>> earnedActions_;
};

class Interstitial : public eng::Behaviour<Interstitial, FullScreenSlot> {
public:
    const AdSlotKind& kind() const override { return AdSlotKind::interstitial; }
    void ShowAd();
};

class Rewarded : public eng::Behaviour<Rewarded, FullScreenSlot> {
public:
    const AdSlotKind& kind() const override { return AdSlotKind::rewarded; }
    // `action` runs once, in a later frame's update, when the reward is earned.
    void ShowAd(std::function<void()> action);
};

class RewardedInterstitial : public eng::Behaviour<RewardedInterstitial, FullScreenSlot> {
public:
    const AdSlotKind& kind() const override { return AdSlotKind::rewardedInterstitial; }
    void ShowAd(std::function<void()> action);
};

class AppOpen : public eng::Behaviour<AppOpen, FullScreenSlot> {
public:
    bool OnFocus = true;   // show whenever the app returns to the foreground; reload after each show

    const AdSlotKind& kind() const override { return AdSlotKind::appOpen; }
    void ShowAd();
    void start() override;
    void onDestroy() override;
    void onAppStateChanged(eng::ads::AppState state);

private:
    eng::ads::AdsService* subscribedTo_ = nullptr;
    int appStateToken_ = 0;
};

class BannerAd : public eng::Behaviour<BannerAd, AdSlot> {
public:
    std::shared_ptr<eng::ads::BannerView> AdView;
    eng::ads::AdSize BannerSize = eng::ads::AdSize::banner();
    eng::ads::AdPosition BannerPos = eng::ads::AdPosition::Top;
    bool AdHideCalled = false;   // a hide came after the last show request

    const AdSlotKind& kind() const override { return AdSlotKind::banner; }
    // Ignored while a banner is up or loading; the view shows itself once loaded.
    void ShowAd(eng::ads::AdSize size, eng::ads::AdPosition position);
    void HideAd();
    void LoadAd() override;
    void onConsentChanged() override;
    void onDestroy() override;

private:
    void destroyView();
};
