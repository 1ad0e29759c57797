#pragma once
// Offline stand-in for the mobile-ads service. It behaves like a network from
// the game's side: initialisation answers after a delay, loads take latency and
// may fail, a shown ad is a full-screen placeholder that closes again, banners
// show themselves once loaded. No network traffic. Latencies run on real
// (unscaled) time, so ads keep working while the game is paused; results come
// through the world's main-thread queue, at the earliest in the next frame.
//
// Tests script outcomes per ad-unit id and read what the game asked for.
// Create it with std::make_shared and install it with eng::ads::install. A
// world reset drops the answers still on their way: install a fresh stand-in
// with each reset.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Ads.h"

namespace eng::ads {

enum class LoadOutcome { Fill, NoFill, NetworkError, InternalError };
// What the player does with a shown ad: watch to the end (rewarded kinds earn
// their reward before closing) or close it early.
enum class ShowOutcome { Watched, Skipped };

struct FakeAdsKnobs {
    double initLatency = 1.0;        // real seconds until initialize answers
    double loadLatency = 0.5;        // real seconds until a load answers
    double showSeconds = 0;          // how long a placeholder stays up (0: closes next frame)
    bool holdShows = false;          // desktop: the placeholder stays until closeShowing()
    bool networkAvailable = true;    // false: every load fails with a network error
    LoadOutcome defaultOutcome = LoadOutcome::Fill;
    ShowOutcome defaultShow = ShowOutcome::Watched;
    int screenWidth = 1280;          // dp, for full-width banners
    int screenHeight = 720;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

struct LoadRecord {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    bool personalized = false;
};

struct ShowRecord {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    bool personalized = false;
};

// The full-screen placeholder currently up (what the desktop front end draws).
struct ShowingAd {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
};

struct LiveBanner {
    std::string adUnitId;
    AdSize size;
    AdPosition position = AdPosition::Top;
    bool visible = false;
    bool personalized = false;
};

class FakeAds : public AdsService {
public:
    FakeAds();
    ~FakeAds() override;
    FakeAds(const FakeAds&) = delete;
    FakeAds& operator=(const FakeAds&) = delete;

    FakeAdsKnobs& knobs();

    // Outcomes of the next loads of one ad-unit id, in order; afterwards the
    // default outcome applies. A latency below 0 means the default latency.
    void scriptLoad(const std::string& adUnitId, LoadOutcome outcome, double latency = -1);
    void scriptLoads(const std::string& adUnitId, const std::vector<LoadOutcome>& outcomes);
    // What the player does with the next shows of this id.
    void scriptShows(const std::string& adUnitId, const std::vector<ShowOutcome>& outcomes);

    // Knobs and per-id load outcomes from a local JSON text (desktop demo):
    // {"initLatency": 1, "loadLatency": 0.5, "showSeconds": 0, "holdShows": true,
    //  "networkAvailable": true, "defaultOutcome": "fill", "defaultShow": "watched",
    //  "loads": {"<ad-unit id>": ["noFill", "fill"]}}; outcomes are "fill", "noFill",
    // "networkError", "internalError"; shows "watched" or "skipped". A text that
    // does not parse changes nothing and returns false.
    bool applyKnobs(const std::string& jsonText);

    // Desktop: the player closes the placeholder (watched to the end or not).
    void closeShowing(bool watched = true);

    // --- probes
    bool initialized() const;
    int initCalls() const;
    const std::vector<std::string>& testDeviceIds() const;
    const std::vector<LoadRecord>& loads() const;
    int loadCount(const std::string& adUnitId) const;
    const std::vector<ShowRecord>& shows() const;
    int rewardsEarned() const;
    std::optional<ShowingAd> showing() const;
    std::vector<LiveBanner> liveBanners() const;   // loaded and not destroyed
    int appStateEvents() const;

    // --- AdsService
    void initialize(std::function<void(const InitStatus&)> done) override;
    void setRequestConfiguration(const RequestConfiguration& config) override;
    std::shared_ptr<FullScreenAd> createInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<FullScreenAd> createRewarded(const std::string& adUnitId) override;
    void loadRewardedInterstitial(const std::string& adUnitId, const AdRequest& request, LoadCallback done) override;
    void loadAppOpen(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback done) override;
    std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;
    ScreenOrientation orientation() const override;
    int subscribeAppState(std::function<void(AppState)> fn) override;
    void unsubscribeAppState(int token) override;

    struct State;
private:
    std::shared_ptr<State> st_;
    int worldToken_ = 0;
};

// The installed service when it is this stand-in (the desktop draws its
// placeholders and banners from it), else null.
FakeAds* installedStandIn();

} // namespace eng::ads
