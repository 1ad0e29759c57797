/*
 * Loads, shows and replaces ads for one slot at a time, with a row of AdSlotKind choosing the
 * texts and rules. A load takes the id at AdCount; a failure moves to the next id and loads again
 * until the list runs out. AdLoading guards against overlapping loads and stays true after a
 * successful one, until the ad is closed, shown, hidden or dropped, depending on the kind. Each
 * load also records the consent it was requested under, so an ad from the other choice can be
 * discarded before it is shown. Earned rewards are queued by the ad's report and run later in
 * update.
 */
#include "services/AdSlot.h"

#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "services/AdsManagerWrapper.h"
#include "services/CustomAnalytics.h"

using eng::ads::AdFormat;
using Style = AdSlotKind::Style;
using OldAd = AdSlotKind::OldAd;

const AdSlotKind AdSlotKind::interstitial{"Inter", " Loading with ID Number", " Loaded with ID Number",
                                          "Inter Failed to Load", AdFormat::Interstitial, Style::Events,
                                          OldAd::Destroy, true, false};
const AdSlotKind AdSlotKind::rewarded{"Rewarded", " Loading with ID Number", " Loaded with ID Number",
                                      "Rewarded Failed to Load", AdFormat::Rewarded, Style::Events,
                                      OldAd::Detach, true, true};
// The null loadedText makes onLoaded log nothing. Callback kinds get no close handler in LoadAd,
// so their reload has to come from ShowAd instead of reloadOnClose.
const AdSlotKind AdSlotKind::rewardedInterstitial{"RewardInterStitial", " Loading ID Number", nullptr,
                                                  "RewardInterStitial Failed to Load", AdFormat::RewardedInterstitial,
                                                  Style::Callback, OldAd::Forget, false, true};
const AdSlotKind AdSlotKind::appOpen{"Open Ad", " Loading ID Number", " Loaded ID Number", "App Open Failed to Load",
                                     AdFormat::AppOpen, Style::Callback, OldAd::Forget, false, false};
// The empty prefix makes log lines carry the slot object's name, which tells several banner slots
// apart.
const AdSlotKind AdSlotKind::banner{"", " Loading with ID Number", " Loaded with ID Number", nullptr,
                                    AdFormat::Banner, Style::Events, OldAd::Destroy, false, false};

// ---------------------------------------------------------------- AdSlot

bool AdSlot::personalizedNow() { return eng::Settings::getInt(CustomAnalytics::consentKey, 0) == 2; }

// Callers copy the personalized flag from the returned request instead of reading the setting
// again, so the recorded consent is the one actually sent.
eng::ads::AdRequest AdSlot::currentRequest() { return eng::ads::AdRequest{personalizedNow()}; }

std::string AdSlot::prefix() const {
    const char* p = kind().prefix;
    return (p && *p) ? std::string(p) : gameObject()->name;
}

void AdSlot::Log(const std::string& text) const {
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->Log(text);
}

std::string AdSlot::currentId() {
    if (AdUnitID.empty()) {
        eng::log::warn(gameObject()->name, " has no ad-unit ids");
        return {};
    }
    // AdCount is public and the id list can be replaced, so an index outside the list falls back
    // to the first id.
    if (AdCount < 0 || AdCount >= static_cast<int>(AdUnitID.size())) AdCount = 0;
    return AdUnitID[AdCount];
}

// With three ids, failures at 0 and 1 load ids 1 and 2; a failure at 2 logs the failed line,
// returns to 0 and clears AdLoading, so a later request starts a new walk. The cast keeps the
// bound signed: an empty list gives -1, not a huge unsigned number.
void AdSlot::loadFailed() {
    if (AdCount < static_cast<int>(AdUnitID.size()) - 1) {
        ++AdCount;
        LoadAd();
        return;
    }
    Log(kind().failedLine ? std::string(kind().failedLine) : prefix() + " Failed to Load");
    AdCount = 0;
    AdLoading = false;
}

// ---------------------------------------------------------------- full-screen slots

void FullScreenSlot::LoadAd() {
    std::string id = currentId();
    if (id.empty()) { AdLoading = false; return; }
    const AdSlotKind& k = kind();
    AdLoading = true;
    if (AdView) {
        // Handlers come off before the ad is let go, so a late report from the old ad cannot
        // change the state of the new load.
        if (k.oldAd == OldAd::Destroy) { AdView->detachHandlers(); AdView->destroy(); }
        else if (k.oldAd == OldAd::Detach) AdView->detachHandlers();   // the service keeps the old ad
        AdView.reset();
    }
    Log(prefix() + k.loadingText + std::to_string(AdCount));
    auto request = currentRequest();
    requestedPersonalized_ = request.personalized;
    // Numbers the load for the callback below. If load 4 starts while load 3 is pending, the
    // answer carrying 3 no longer matches and is dropped.
    unsigned long long generation = ++loadGeneration_;
    // Callbacks hold this reference and test it before use, so an answer that arrives after the
    // slot is gone does nothing.
    eng::Ref<FullScreenSlot> self(this);
    auto& ads = eng::ads::service();

    if (k.style == Style::Callback) {
        // Only the latest load counts: an older answer is neither kept nor walked on.
        auto done = [self, generation](std::shared_ptr<eng::ads::FullScreenAd> ad, std::optional<eng::ads::AdError> err) {
            if (!self || self->loadGeneration_ != generation) return;
            if (err || !ad) { self->loadFailed(); return; }
            self->AdView = std::move(ad);
            self->onLoaded();
        };
        if (k.format == AdFormat::AppOpen)
            ads.loadAppOpen(id, eng::ads::ScreenOrientation::LandscapeLeft, request, done);
        else
            ads.loadRewardedInterstitial(id, request, done);
        return;
    }

    // AdView is set before the load finishes here, so a non-null AdView alone does not mean the ad
    // can be shown; ready() also asks isLoaded(). Handlers are attached before load() so that no
    // report is missed.
    AdView = k.format == AdFormat::Rewarded ? ads.createRewarded(id) : ads.createInterstitial(id);
    AdView->onAdLoaded = [self] { if (self) self->onLoaded(); };
    AdView->onAdFailedToLoad = [self](const eng::ads::AdError&) { if (self) self->loadFailed(); };
    AdView->onAdClosed = [self] { if (self) self->onClosed(); };
    AdView->load(request);
}

void FullScreenSlot::onLoaded() {
    // Full-screen slots stay "loading" until their ad is closed.
    if (kind().loadedText) Log(prefix() + kind().loadedText + std::to_string(AdCount));
}

void FullScreenSlot::onClosed() {
    if (!kind().reloadOnClose) return;
    AdLoading = false;
    AdCount = 0;
    LoadAd();   // destroys (interstitial) or lets go of (rewarded) the closed ad first
}

bool FullScreenSlot::ready() const {
    if (!AdView) return false;
    // A callback-style ad is stored only after a successful load, so its presence is enough; an
    // event-style ad must report that it is loaded.
    return kind().style == Style::Callback || AdView->isLoaded();
}

void FullScreenSlot::dropAd() {
    if (!AdView) return;
    AdView->detachHandlers();
    if (kind().oldAd == OldAd::Destroy) AdView->destroy();
    AdView.reset();
}

// Returns true when a ready ad was discarded and a new load requested; the caller must then not
// show AdView. A load still in flight is left alone, because ready() is false for it. Example: an
// ad requested with personalized false is dropped once the stored consent is 2.
bool FullScreenSlot::dropIfStale() {
    if (!ready() || requestedPersonalized_ == personalizedNow()) return false;
    dropAd();
    AdLoading = false;
    AdCount = 0;
    LoadAd();
    return true;
}

// A true result means AdView can be shown right away. A false one may have started a load, so
// asking again later can succeed; AdLoading keeps repeated calls from stacking loads.
bool FullScreenSlot::isAdAvailable() {
    if (ready()) return !dropIfStale();
    if (!AdLoading) LoadAd();
    return false;
}

void FullScreenSlot::onConsentChanged() { dropIfStale(); }

// AdView must be non-null, so callers check readiness first. The new action replaces one whose
// reward was never earned, and the serial ties the report to this show.
void FullScreenSlot::showWithReward(std::function<void()> action) {
    unsigned long long show = ++showSerial_;
    RewardHandle = std::move(action);
    eng::Ref<FullScreenSlot> self(this);
    AdView->show([self, show](const eng::ads::Reward&) { if (self) self->onUserEarnedReward(show); });
}

void FullScreenSlot::onUserEarnedReward(unsigned long long show) {
    // Only flags the reward; the action runs in update, once per shown ad.
    if (show != showSerial_ || !RewardHandle) return;
    earnedActions_.push_back(std::move(RewardHandle));
    RewardHandle = nullptr;
    isRewarded = true;
}

void FullScreenSlot::update() {
    if (!isRewarded) return;
    // The flag and the queue are emptied before any action runs, so a reward earned while an
    // action is running is kept for the next update.
    isRewarded = false;
    auto actions = std::move(earnedActions_);
    earnedActions_.clear();
    for (auto& a : actions) if (a) a();
}

void FullScreenSlot::onDestroy() { dropAd(); }

// ---------------------------------------------------------------- the kinds

void Interstitial::ShowAd() {
    Log("Inter Show Called");
    // When no ad is ready, this call shows nothing but may start a load that serves a later call.
    if (isAdAvailable()) AdView->show();
}

void Rewarded::ShowAd(std::function<void()> action) {
    Log("Rewarded Show Called");
    // Not available: nothing is shown and the action never runs.
    if (isAdAvailable()) showWithReward(std::move(action));
}

void RewardedInterstitial::ShowAd(std::function<void()> action) {
    // After a stale ad is dropped, AdLoading is normally true already, so the inner test avoids a
    // second load.
    if (!ready() || dropIfStale()) {
        if (!AdLoading) LoadAd();
        return;
    }
    Log("RewardInterStitial Showed");
    // AdLoading is still true from the finished load. Clearing it before the show lets the test
    // afterwards tell whether a new load began in the meantime.
    AdLoading = false;
    showWithReward(std::move(action));
    if (!AdLoading) {
        AdCount = 0;
        LoadAd();   // forgets the shown ad, which the service keeps until it closes
    }
}

// The ad is moved out of the slot before it is shown, so the reload below cannot touch it. With
// nothing ready and no load running, the call only starts a load, and only if OnFocus is set; with
// OnFocus off, a shown ad is not replaced here.
void AppOpen::ShowAd() {
    if (ready() && !dropIfStale()) {
        Log("Open Ad Showed");
        AdLoading = false;
        auto ad = std::move(AdView);   // a shown ad is spent
        AdView.reset();
        ad->show();
    }
    if (!AdLoading && OnFocus) {
        AdCount = 0;
        LoadAd();
    }
}

// OnFocus is read once here, so turning it on later does not subscribe.
void AppOpen::start() {
    if (!OnFocus) return;
    subscribedTo_ = &eng::ads::service();
    eng::Ref<AppOpen> self(this);
    appStateToken_ = subscribedTo_->subscribeAppState([self](eng::ads::AppState s) {
        if (self) self->onAppStateChanged(s);
    });
}

void AppOpen::onAppStateChanged(eng::ads::AppState state) {
    eng::log::debug("App State is ", eng::ads::appStateName(state));
    if (state != eng::ads::AppState::Foreground) return;
    // Like every other ad call, nothing before the facade is ready.
    if (AdsManagerWrapper::Instance && AdsManagerWrapper::Instance->InitSucceded) ShowAd();
}

void AppOpen::onDestroy() {
    // The token belongs to the service that issued it, so it is handed back only if that same
    // service is still current.
    if (subscribedTo_ && subscribedTo_ == &eng::ads::service()) subscribedTo_->unsubscribeAppState(appStateToken_);
    subscribedTo_ = nullptr;
    FullScreenSlot::onDestroy();
}

// ---------------------------------------------------------------- banners

void BannerAd::ShowAd(eng::ads::AdSize size, eng::ads::AdPosition position) {
    if (AdLoading) return;   // a banner is up or on its way
    BannerSize = size;
    BannerPos = position;
    AdHideCalled = false;
    // A new show starts again from the first id, whatever an earlier walk reached.
    AdCount = 0;
    LoadAd();
}

void BannerAd::destroyView() {
    if (!AdView) return;
    AdView->detachHandlers();
    AdView->destroy();
    AdView.reset();
}

void BannerAd::LoadAd() {
    std::string id = currentId();
    if (id.empty()) { AdLoading = false; return; }
    AdLoading = true;
    destroyView();
    Log(prefix() + kind().loadingText + std::to_string(AdCount));
    auto request = currentRequest();
    requestedPersonalized_ = request.personalized;
    AdView = eng::ads::service().createBanner(id, BannerSize, BannerPos);
    eng::Ref<BannerAd> self(this);
    AdView->onAdLoaded = [self] {
        if (!self) return;
        self->Log(self->prefix() + self->kind().loadedText + std::to_string(self->AdCount));
        // A load report that arrives after a hide must not leave a banner up.
        if (self->AdHideCalled) {
            self->destroyView();
            self->AdLoading = false;
        }
    };
    AdView->onAdFailedToLoad = [self](const eng::ads::AdError&) { if (self) self->loadFailed(); };
    AdView->load(request);
}

// Clearing AdLoading is what lets the next ShowAd through, since that call returns early while it
// is set.
void BannerAd::HideAd() {
    AdHideCalled = true;
    AdLoading = false;
    destroyView();
}

// The banner is taken down and not reloaded; it returns only with another ShowAd.
void BannerAd::onConsentChanged() {
    if (AdView && requestedPersonalized_ != personalizedNow()) HideAd();
}

void BannerAd::onDestroy() { destroyView(); }
