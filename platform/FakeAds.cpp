/*
 * Simulates an ad service in memory: loads, shows and banners answer with scripted or default
 * outcomes after set delays, and what was asked is recorded. The data sits in one State owned by
 * FakeAds; ads and posted work hold it weakly, so answers still pending when the service goes are
 * dropped. Results pass through State::later, so the game's callbacks do not run inside the call
 * that caused them. A full-screen ad goes from load to show to finishShow, and State::up admits
 * one at a time.
 */
#include "platform/FakeAds.h"

#include <algorithm>
#include <cmath>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace eng::ads {

const char* formatName(AdFormat f) {
    switch (f) {
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::RewardedInterstitial: return "RewardedInterstitial";
    case AdFormat::AppOpen: return "AppOpen";
    case AdFormat::Banner: return "Banner";
    }
    return "?";
}

const char* appStateName(AppState s) { return s == AppState::Foreground ? "Foreground" : "Background"; }

namespace {

std::shared_ptr<AdsService>& installed() {
    // The world first, so that it outlives the service at exit.
    static World& w = world();
    (void)w;
    static std::shared_ptr<AdsService> backend;
    return backend;
}

struct Scripted {
    LoadOutcome outcome = LoadOutcome::Fill;
    // A negative latency means the loadLatency knob applies.
    double latency = -1;
};

bool isRewardedKind(AdFormat f) { return f == AdFormat::Rewarded || f == AdFormat::RewardedInterstitial; }

} // namespace

// Builds a FakeAds on the first use when nothing has been installed.
AdsService& service() {
    auto& b = installed();
    if (!b) b = std::make_shared<FakeAds>();
    return *b;
}

// Passing null makes the next service() call build a fresh FakeAds.
void install(std::shared_ptr<AdsService> backend) { installed() = std::move(backend); }

// Goes through service(), so it may create the instance; null when another kind of backend is
// installed.
FakeAds* installedStandIn() { return dynamic_cast<FakeAds*>(&service()); }

class FakeFullScreen;
class FakeBanner;

// Must be owned by a shared_ptr, because later takes a weak pointer to the State itself.
struct FakeAds::State : std::enable_shared_from_this<State> {
    FakeAdsKnobs knobs;
    std::map<std::string, std::deque<Scripted>> loadScripts;
    std::map<std::string, std::deque<ShowOutcome>> showScripts;
    bool initialized = false;
    int initCalls = 0;
    std::vector<std::string> testDevices;
    std::vector<LoadRecord> loads;
    std::vector<ShowRecord> shows;
    int rewards = 0;
    int appStateEvents = 0;
    std::map<int, std::function<void(AppState)>> appStateSubscribers;
    int nextToken = 1;
    // Held weakly: the game owns its banners, and one it drops disappears from the list of live
    // ones.
    std::vector<std::weak_ptr<FakeBanner>> banners;

    // The ad now on screen, with what is needed to end it: the reward callback, the outcome
    // already drawn and the number of the show.
    struct Up {
        std::shared_ptr<FakeFullScreen> ad;       // kept alive while on screen
        std::function<void(const Reward&)> earned;
        ShowOutcome outcome = ShowOutcome::Watched;
        unsigned long long serial = 0;
    };
    std::optional<Up> up;
    // Numbers the shows, so that the timer of a show that ended early cannot close the one after
    // it.
    unsigned long long showSerial = 0;

    // Runs `fn` on the main thread once `delay` real seconds have passed, never
    // in the current frame, the way a service thread posts its results.
    void later(double delay, std::function<void()> fn) {
        // A function object instead of a lambda, since it posts a copy of itself again until it is
        // due.
        struct Deferred {
            std::weak_ptr<State> st;
            double due = 0;
            std::function<void()> fn;
            void operator()() const {
                if (st.expired()) return;
                // Uses real time, so a paused or slowed game clock does not hold back answers. The
                // small margin absorbs rounding in the sum that made due.
                if (world().time().realtime + 1e-9 < due) { world().post(*this); return; }
                fn();
            }
        };
        // A negative delay counts as zero, which still means a post and not a direct call.
        world().post(Deferred{weak_from_this(), world().time().realtime + std::max(0.0, delay), std::move(fn)});
    }

    // The outcome of the next load of `id`, with its latency.
    Scripted nextLoad(const std::string& id) {
        Scripted s{knobs.defaultOutcome, -1};
        auto it = loadScripts.find(id);
        if (it != loadScripts.end() && !it->second.empty()) {
            s = it->second.front();
            it->second.pop_front();
        }
        if (s.latency < 0) s.latency = knobs.loadLatency;
        if (!knobs.networkAvailable) s.outcome = LoadOutcome::NetworkError;
        return s;
    }

    // Each show uses up one scripted outcome; an empty queue gives the default.
    ShowOutcome nextShow(const std::string& id) {
        auto it = showScripts.find(id);
        if (it == showScripts.end() || it->second.empty()) return knobs.defaultShow;
        ShowOutcome o = it->second.front();
        it->second.pop_front();
        return o;
    }

    // An empty id fails whatever the outcome; no value means the load succeeds.
    static std::optional<AdError> errorOf(const std::string& id, LoadOutcome o) {
        if (id.empty()) return AdError{ErrorCode::InvalidRequest, "Invalid ad unit id"};
        switch (o) {
        case LoadOutcome::Fill: return std::nullopt;
        case LoadOutcome::NoFill: return AdError{ErrorCode::NoFill, "No fill"};
        case LoadOutcome::NetworkError: return AdError{ErrorCode::Network, "Network error"};
        case LoadOutcome::InternalError: return AdError{ErrorCode::Internal, "Internal error"};
        }
        return AdError{};
    }

    void finishShow(bool watched);
};

// An ad serves for one show. Its shown_ and loaded_ flags are not cleared afterwards, so isLoaded
// stays false and load is ignored; the next show needs a new object.
class FakeFullScreen : public FullScreenAd, public std::enable_shared_from_this<FakeFullScreen> {
public:
    FakeFullScreen(std::weak_ptr<FakeAds::State> st, AdFormat f, std::string id)
        : st_(std::move(st)), format_(f), id_(std::move(id)) {}

    AdFormat format() const override { return format_; }
    const std::string& adUnitId() const override { return id_; }
    bool isLoaded() const override { return loaded_ && !shown_ && !destroyed_; }

    void load(const AdRequest& request) override {
        auto st = st_.lock();
        // A repeated call is ignored while loading and once loaded. After a failure loading_ is
        // false again, so the same object may try once more.
        if (!st || destroyed_ || loaded_ || loading_) return;
        loading_ = true;
        personalized_ = request.personalized;
        st->loads.push_back({format_, id_, request.personalized});
        // The outcome is drawn when the load is requested; changing the knobs while it waits does
        // not alter it.
        Scripted s = st->nextLoad(id_);
        auto err = FakeAds::State::errorOf(id_, s.outcome);
        // Held weakly, so an ad the game has let go of reports nothing.
        std::weak_ptr<FakeFullScreen> self = weak_from_this();
        st->later(s.latency, [self, err] {
            auto ad = self.lock();
            if (!ad || ad->destroyed_) return;
            ad->loading_ = false;
            if (err) { if (ad->onAdFailedToLoad) ad->onAdFailedToLoad(*err); return; }
            ad->loaded_ = true;
            if (ad->onAdLoaded) ad->onAdLoaded();
        });
    }

    // Loads for the callback-style kinds: the ad reaches the game only loaded.
    void loadWithCallback(const AdRequest& request, AdsService::LoadCallback done) {
        auto st = st_.lock();
        if (!st) return;
        personalized_ = request.personalized;
        st->loads.push_back({format_, id_, request.personalized});
        Scripted s = st->nextLoad(id_);
        auto err = FakeAds::State::errorOf(id_, s.outcome);
        // Held strongly, unlike in load: the creating function keeps no pointer, so this capture
        // is what keeps the ad alive until done receives it. On failure done gets null and the
        // error, and the ad is freed.
        auto self = shared_from_this();
        st->later(s.latency, [self, err, done] {
            if (err) { if (done) done(nullptr, err); return; }
            self->loaded_ = true;
            if (done) done(self, std::nullopt);
        });
    }

    void show(std::function<void(const Reward&)> earned) override {
        auto st = st_.lock();
        if (!st) return;
        std::weak_ptr<FakeFullScreen> self = weak_from_this();
        // Covers an ad that is not loaded, already shown or destroyed, as well as a screen already
        // taken. When both apply, the message about the other ad wins.
        if (!isLoaded() || st->up) {
            AdError e{ErrorCode::Internal, st->up ? "Another ad is showing" : "The ad is not ready"};
            st->later(0, [self, e] { if (auto ad = self.lock()) if (ad->onAdFailedToShow) ad->onAdFailedToShow(e); });
            return;
        }
        // Set before anything else, so that a second show of the same ad is refused.
        shown_ = true;
        st->shows.push_back({format_, id_, personalized_});
        FakeAds::State::Up up;
        up.ad = shared_from_this();
        up.earned = std::move(earned);
        up.outcome = st->nextShow(id_);
        up.serial = ++st->showSerial;
        st->up = std::move(up);
        // With holdShows on no timer is started, and the ad stays up until closeShowing.
        if (!st->knobs.holdShows) {
            unsigned long long serial = st->showSerial;
            std::weak_ptr<FakeAds::State> ws = st;
            st->later(st->knobs.showSeconds, [ws, serial] {
                auto s = ws.lock();
                // The serial is compared because closeShowing may have ended this show and another
                // may have begun before the timer fires.
                if (s && s->up && s->up->serial == serial) s->finishShow(s->up->outcome == ShowOutcome::Watched);
            });
        }
    }

    // destroyed_ also silences a load still waiting. State::up is left alone, so an ad on screen
    // still ends through finishShow.
    void destroy() override {
        destroyed_ = true;
        loaded_ = false;
        detachHandlers();
    }

    bool personalized() const { return personalized_; }

private:
    std::weak_ptr<FakeAds::State> st_;
    AdFormat format_;
    std::string id_;
    bool loading_ = false;
    bool loaded_ = false;
    bool shown_ = false;
    bool destroyed_ = false;
    bool personalized_ = false;
};

void FakeAds::State::finishShow(bool watched) {
    // Two closings can be posted for one show; the later one finds nothing and stops here.
    if (!up) return;
    // The slot is emptied before the reward is reported, so the reward callback can already show
    // another ad. The local copy keeps this ad alive until the function returns.
    Up done = std::move(*up);
    up.reset();
    // Rewards are counted only for the two rewarded formats, a watched show and a callback that
    // was given.
    if (watched && isRewardedKind(done.ad->format()) && done.earned) {
        ++rewards;
        done.earned(Reward{});
    }
    // The close follows the reward report, one frame later.
    std::weak_ptr<FakeFullScreen> ad = done.ad;
    later(0, [ad] { if (auto a = ad.lock()) if (a->onAdClosed) a->onAdClosed(); });
}

class FakeBanner : public BannerView, public std::enable_shared_from_this<FakeBanner> {
public:
    FakeBanner(std::weak_ptr<FakeAds::State> st, std::string id, AdSize size, AdPosition pos)
        : st_(std::move(st)), id_(std::move(id)), size_(size), pos_(pos) {}

    const std::string& adUnitId() const override { return id_; }
    AdSize size() const override { return size_; }
    AdPosition position() const override { return pos_; }

    // Unlike a full-screen ad, a banner may load again and again, and each request is recorded. A
    // failed reload leaves loaded_ and visible_ as they were, so a banner already on screen stays.
    void load(const AdRequest& request) override {
        auto st = st_.lock();
        if (!st || destroyed_) return;
        personalized_ = request.personalized;
        st->loads.push_back({AdFormat::Banner, id_, request.personalized});
        Scripted s = st->nextLoad(id_);
        auto err = FakeAds::State::errorOf(id_, s.outcome);
        std::weak_ptr<FakeBanner> self = weak_from_this();
        st->later(s.latency, [self, err] {
            auto b = self.lock();
            if (!b || b->destroyed_) return;
            if (err) { if (b->onAdFailedToLoad) b->onAdFailedToLoad(*err); return; }
            b->loaded_ = true;
            b->visible_ = true;    // a banner view shows itself once loaded
            if (b->onAdLoaded) b->onAdLoaded();
        });
    }
    // Does nothing before the first successful load.
    void show() override { if (loaded_ && !destroyed_) visible_ = true; }
    void hide() override { visible_ = false; }
    void destroy() override {
        destroyed_ = true;
        visible_ = false;
        detachHandlers();
    }

    // A hidden banner still counts as live; info tells whether it is visible.
    bool live() const { return loaded_ && !destroyed_; }
    LiveBanner info() const { return {id_, size_, pos_, visible_, personalized_}; }

private:
    std::weak_ptr<FakeAds::State> st_;
    std::string id_;
    AdSize size_;
    AdPosition pos_;
    bool loaded_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
    bool personalized_ = false;
};

// ---------------------------------------------------------------- FakeAds

FakeAds::FakeAds() : st_(std::make_shared<State>()) {
    std::weak_ptr<State> ws = st_;
    // Only the app's real background and foreground reach the subscribers.
    worldToken_ = world().addAppStateListener([ws](bool background) {
        auto st = ws.lock();
        if (!st) return;
        AppState s = background ? AppState::Background : AppState::Foreground;
        st->later(0, [ws, s] {
            auto st2 = ws.lock();
            if (!st2) return;
            ++st2->appStateEvents;
            // Iterates over a copy, because a callback may subscribe or unsubscribe and so change
            // the map. One removed during this round may still be called.
            auto subs = st2->appStateSubscribers;
            for (auto& [token, fn] : subs) if (fn) fn(s);
        });
    });
}

// Without this the world would keep a listener for a service that is gone.
FakeAds::~FakeAds() { world().removeAppStateListener(worldToken_); }

FakeAdsKnobs& FakeAds::knobs() { return st_->knobs; }

// Outcomes queue up per ad unit and are used in the order added.
void FakeAds::scriptLoad(const std::string& adUnitId, LoadOutcome outcome, double latency) {
    st_->loadScripts[adUnitId].push_back({outcome, latency});
}

void FakeAds::scriptLoads(const std::string& adUnitId, const std::vector<LoadOutcome>& outcomes) {
    for (auto o : outcomes) scriptLoad(adUnitId, o);
}

void FakeAds::scriptShows(const std::string& adUnitId, const std::vector<ShowOutcome>& outcomes) {
    auto& q = st_->showScripts[adUnitId];
    q.insert(q.end(), outcomes.begin(), outcomes.end());
}

namespace {
// An unknown name throws, so a misspelt outcome does not silently turn into a default.
LoadOutcome outcomeNamed(const std::string& name) {
    if (name == "fill") return LoadOutcome::Fill;
    if (name == "noFill") return LoadOutcome::NoFill;
    if (name == "networkError") return LoadOutcome::NetworkError;
    if (name == "internalError") return LoadOutcome::InternalError;
    throw JsonError("unknown load outcome \"" + name + "\"");
}
ShowOutcome showNamed(const std::string& name) {
    if (name == "watched") return ShowOutcome::Watched;
    if (name == "skipped") return ShowOutcome::Skipped;
    throw JsonError("unknown show outcome \"" + name + "\"");
}
} // namespace

// Changes copies and stores them only at the end, so a text that fails halfway alters nothing.
// Keys that are absent keep their present values.
bool FakeAds::applyKnobs(const std::string& jsonText) {
    try {
        auto j = ordered_json::parse(jsonText);
        if (!j.is_object()) throw JsonError("not an object");
        FakeAdsKnobs k = st_->knobs;
        auto scripts = st_->loadScripts;
        k.initLatency = j.value("initLatency", k.initLatency);
        k.loadLatency = j.value("loadLatency", k.loadLatency);
        k.showSeconds = j.value("showSeconds", k.showSeconds);
        k.holdShows = j.value("holdShows", k.holdShows);
        k.networkAvailable = j.value("networkAvailable", k.networkAvailable);
        if (j.contains("defaultOutcome")) k.defaultOutcome = outcomeNamed(j.at("defaultOutcome").get<std::string>());
        if (j.contains("defaultShow")) k.defaultShow = showNamed(j.at("defaultShow").get<std::string>());
        // Adds to the outcomes already queued for each ad unit. A list of "noFill" and "fill" for
        // a unit with an empty queue makes its next load fail and the one after succeed.
        if (j.contains("loads"))
            for (auto& [id, list] : j.at("loads").items())
                for (auto& o : list) scripts[id].push_back({outcomeNamed(o.get<std::string>()), -1});
        st_->knobs = k;
        st_->loadScripts = std::move(scripts);
        return true;
    } catch (const std::exception& e) {
        log::warn("Ads stand-in: knobs not applied: ", e.what());
        return false;
    }
}

// Ends a held show, or a timed one early. The watched argument replaces the outcome drawn when the
// show began.
void FakeAds::closeShowing(bool watched) {
    // The player's tap on the placeholder reaches the game like any service event.
    std::weak_ptr<State> ws = st_;
    st_->later(0, [ws, watched] { if (auto st = ws.lock()) st->finishShow(watched); });
}

bool FakeAds::initialized() const { return st_->initialized; }
int FakeAds::initCalls() const { return st_->initCalls; }
const std::vector<std::string>& FakeAds::testDeviceIds() const { return st_->testDevices; }
const std::vector<LoadRecord>& FakeAds::loads() const { return st_->loads; }
// Counts requests, failed ones included, because a load is recorded when it is asked for.
int FakeAds::loadCount(const std::string& adUnitId) const {
    return static_cast<int>(std::count_if(st_->loads.begin(), st_->loads.end(),
                                          [&](const LoadRecord& r) { return r.adUnitId == adUnitId; }));
}
const std::vector<ShowRecord>& FakeAds::shows() const { return st_->shows; }
int FakeAds::rewardsEarned() const { return st_->rewards; }
int FakeAds::appStateEvents() const { return st_->appStateEvents; }

std::optional<ShowingAd> FakeAds::showing() const {
    if (!st_->up) return std::nullopt;
    return ShowingAd{st_->up->ad->format(), st_->up->ad->adUnitId()};
}

std::vector<LiveBanner> FakeAds::liveBanners() const {
    std::vector<LiveBanner> out;
    // Leaves out banners that were dropped, destroyed or never loaded.
    for (auto& w : st_->banners) if (auto b = w.lock()) if (b->live()) out.push_back(b->info());
    return out;
}

// The call is counted at once, while initialized turns true only after the delay, even with no
// network. The delay is read now, but the network knob is read when the answer is given.
void FakeAds::initialize(std::function<void(const InitStatus&)> done) {
    ++st_->initCalls;
    std::weak_ptr<State> ws = st_;
    st_->later(st_->knobs.initLatency, [ws, done] {
        auto st = ws.lock();
        if (!st) return;
        st->initialized = true;
        InitStatus status{st->knobs.networkAvailable, st->knobs.networkAvailable ? "Ready" : "No network"};
        if (done) done(status);
    });
}

void FakeAds::setRequestConfiguration(const RequestConfiguration& config) { st_->testDevices = config.testDeviceIds; }

std::shared_ptr<FullScreenAd> FakeAds::createInterstitial(const std::string& adUnitId) {
    return std::make_shared<FakeFullScreen>(st_, AdFormat::Interstitial, adUnitId);
}

std::shared_ptr<FullScreenAd> FakeAds::createRewarded(const std::string& adUnitId) {
    return std::make_shared<FakeFullScreen>(st_, AdFormat::Rewarded, adUnitId);
}

void FakeAds::loadRewardedInterstitial(const std::string& adUnitId, const AdRequest& request, LoadCallback done) {
    // The temporary pointer ends with this statement; the load's own capture carries the ad on.
    std::make_shared<FakeFullScreen>(st_, AdFormat::RewardedInterstitial, adUnitId)->loadWithCallback(request, std::move(done));
}

void FakeAds::loadAppOpen(const std::string& adUnitId, ScreenOrientation, const AdRequest& request, LoadCallback done) {
    std::make_shared<FakeFullScreen>(st_, AdFormat::AppOpen, adUnitId)->loadWithCallback(request, std::move(done));
}

std::shared_ptr<BannerView> FakeAds::createBanner(const std::string& adUnitId, AdSize size, AdPosition position) {
    // The width is settled first, because the portrait height is computed from it.
    if (size.width == AdSize::FullWidth) size.width = st_->knobs.screenWidth;
    if (size.type == AdSize::Type::AnchoredAdaptive) {
        // Our own rule: a strip of about an eighth of the short side, 32 to 90 dp.
        int shortSide = size.orientation == ScreenOrientation::Portrait ? size.width : st_->knobs.screenHeight;
        // A short side of 400 gives 50; 200 gives 25, raised to 32; 800 gives 100, cut to 90.
        size.height = std::clamp(static_cast<int>(std::lround(shortSide * 0.125)), 32, 90);
    }
    auto b = std::make_shared<FakeBanner>(st_, adUnitId, size, position);
    // Clears out dropped banners here, so the list does not grow with each one ever created.
    std::erase_if(st_->banners, [](const std::weak_ptr<FakeBanner>& w) { return w.expired(); });
    st_->banners.push_back(b);
    return b;
}

ScreenOrientation FakeAds::orientation() const { return st_->knobs.orientation; }

int FakeAds::subscribeAppState(std::function<void(AppState)> fn) {
    // Tokens only count upward, so an old token cannot remove a later subscriber.
    int token = st_->nextToken++;
    st_->appStateSubscribers[token] = std::move(fn);
    return token;
}

void FakeAds::unsubscribeAppState(int token) { st_->appStateSubscribers.erase(token); }

} // namespace eng::ads
