#pragma once
// The mobile-ads service as the game sees it: initialisation, full-screen ads
// (interstitial, rewarded, rewarded interstitial, app-open), banner views and
// the app-state event. Every event reaches the game on the main thread through
// the world's queue, never inside the call that caused it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng::ads {

enum class ErrorCode { Internal = 0, InvalidRequest = 1, Network = 2, NoFill = 3 };

struct AdError {
    ErrorCode code = ErrorCode::Internal;
    std::string message;
};

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner };
const char* formatName(AdFormat f);

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight };

enum class AppState { Foreground, Background };
const char* appStateName(AppState s);

// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// Banner size in density-independent pixels. A width of FullWidth means the
// whole screen width, resolved by the service.
struct AdSize {
    enum class Type { Standard, MediumRectangle, AnchoredAdaptive };
    static constexpr int FullWidth = -1;
    Type type = Type::Standard;
    int width = 320;
    int height = 50;
    ScreenOrientation orientation = ScreenOrientation::Portrait;  // adaptive only

    static AdSize banner() { return {Type::Standard, 320, 50, ScreenOrientation::Portrait}; }
    static AdSize mediumRectangle() { return {Type::MediumRectangle, 300, 250, ScreenOrientation::Portrait}; }
    // Height chosen by the service for the orientation; width FullWidth or dp.
    static AdSize anchoredAdaptive(ScreenOrientation o, int width = FullWidth) {
        return {Type::AnchoredAdaptive, width, 0, o};
    }
    bool operator==(const AdSize&) const = default;
};

// Per request: whether the ad may be personalised (the player's consent).
struct AdRequest {
    bool personalized = false;
};

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

struct InitStatus {
    bool ready = false;        // the service answers whatever the outcome
    std::string description;
};

struct Reward {
    std::string type = "coins";
    double amount = 1;
};

// One full-screen ad. Handlers are plain fields: assign an empty function to
// detach. A shown ad is spent (isLoaded() turns false).
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    std::function<void()> onAdLoaded;
    std::function<void(const AdError&)> onAdFailedToLoad;
    std::function<void()> onAdClosed;
    std::function<void(const AdError&)> onAdFailedToShow;

    virtual AdFormat format() const = 0;
    virtual const std::string& adUnitId() const = 0;
    virtual bool isLoaded() const = 0;
    // Interstitial and rewarded ads are created empty and loaded here; the
    // callback-loaded kinds arrive loaded.
    virtual void load(const AdRequest& request) = 0;
    // Rewarded kinds report an earned reward through `earned` before closing.
    virtual void show(std::function<void(const Reward&)> earned = {}) = 0;
    virtual void destroy() = 0;
    void detachHandlers() { onAdLoaded = {}; onAdFailedToLoad = {}; onAdClosed = {}; onAdFailedToShow = {}; }
};

// A banner view shows itself once loaded and stays until hidden or destroyed.
class BannerView {
public:
    virtual ~BannerView() = default;
    std::function<void()> onAdLoaded;
    std::function<void(const AdError&)> onAdFailedToLoad;

    virtual const std::string& adUnitId() const = 0;
    virtual AdSize size() const = 0;
    virtual AdPosition position() const = 0;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
    void detachHandlers() { onAdLoaded = {}; onAdFailedToLoad = {}; }
};

class AdsService {
public:
    virtual ~AdsService() = default;
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

    virtual void initialize(std::function<void(const InitStatus&)> done) = 0;
    virtual void setRequestConfiguration(const RequestConfiguration& config) = 0;

    virtual std::shared_ptr<FullScreenAd> createInterstitial(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<FullScreenAd> createRewarded(const std::string& adUnitId) = 0;
    virtual void loadRewardedInterstitial(const std::string& adUnitId, const AdRequest& request, LoadCallback done) = 0;
    virtual void loadAppOpen(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                             LoadCallback done) = 0;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;

    virtual ScreenOrientation orientation() const = 0;

    // Foreground and background of the app; the token unsubscribes.
    virtual int subscribeAppState(std::function<void(AppState)> fn) = 0;
    virtual void unsubscribeAppState(int token) = 0;
};

// The installed backend; the offline stand-in unless another was installed.
AdsService& service();
void install(std::shared_ptr<AdsService> backend);

} // namespace eng::ads
