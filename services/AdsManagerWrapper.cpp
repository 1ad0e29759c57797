/*
 * Gives the game one entry point to its ad slots and builds them with their reward panel. create
 * wires the objects, awake registers the singleton and starts the ad service, and the service's
 * answer starts loadSlots, which loads the active full-screen slots in turn. InitSucceded is set
 * only when that sequence ends, and until then show, hide and availability calls do nothing.
 * Consent changes are passed on to the slots, which decide for themselves what to drop.
 */
#include "services/AdsManagerWrapper.h"

#include <initializer_list>

#include "platform/World.h"
#include "services/ConsentStore.h"

namespace {
// Puts each slot on its own child object. The object's name matters for banners, whose log lines
// use it as their prefix.
template <class T>
T* addSlot(eng::Object* root, const char* name, const std::vector<std::string>& ids) {
    T* s = eng::newObject(name, root)->addComponent<T>();
    s->AdUnitID = ids;
    return s;
}
} // namespace

void AdsManagerWrapper::awake() {
    if (!eng::registerSingleton(this, Instance)) return;   // a later copy: its object is gone
    adaptiveSize = eng::ads::AdSize::anchoredAdaptive(eng::ads::ScreenOrientation::LandscapeLeft);
    eng::Ref<AdsManagerWrapper> self(this);
    consentListener_ = ConsentStore::addListener([self](int) { if (self) self->onConsentChanged(); });
    // Comes last, so the singleton and the consent listener are in place before the service can
    // answer.
    initialize(false);
}

void AdsManagerWrapper::onDestroy() {
    if (consentListener_) ConsentStore::removeListener(consentListener_);
    // Zero stands for no listener, so a second call removes nothing.
    consentListener_ = 0;
}

void AdsManagerWrapper::initialize(bool /*agree*/) {
    Log("Init Called");
    eng::Ref<AdsManagerWrapper> self(this);
    // The service answers whatever its status; the loading sequence runs either way.
    eng::ads::service().initialize([self](const eng::ads::InitStatus&) { if (self) self->OnInitSuccess(); });
    if (!testDeviceIds.empty()) eng::ads::service().setRequestConfiguration({testDeviceIds});
}

void AdsManagerWrapper::OnInitSuccess() { startCoroutine(loadSlots()); }

// Waits after each load that was started, so the requests are spread out: with the first three
// slots active, the app-open load follows three waits of 0.2. An absent or inactive slot is
// skipped along with its wait. Banners are not loaded here; their first load comes with a show
// call.
eng::Routine AdsManagerWrapper::loadSlots() {
    Log("Init Success");
    if (_inter && _inter->Active) {
        _inter->LoadAd();
        co_await eng::wait(0.2);
    }
    if (_rewarded && _rewarded->Active) {
        _rewarded->LoadAd();
        co_await eng::wait(0.2);
    }
    if (_rewardInter && _rewardInter->Active) {
        _rewardInter->LoadAd();
        co_await eng::wait(0.2);
    }
    if (_appOpen && _appOpen->Active) _appOpen->LoadAd();
    // Set whether or not the loads have succeeded, so it opens the calls below but does not
    // promise an ad.
    InitSucceded = true;
}

void AdsManagerWrapper::ShowInterstitial() {
    if (!InitSucceded || !_inter) return;
    _inter->ShowAd();
}

// If the service is not ready, or no ad is, the action is dropped without running and the caller
// is not told.
void AdsManagerWrapper::ShowRewardedVideo(std::function<void()> action) {
    if (!InitSucceded || !_rewarded) return;
    _rewarded->ShowAd(std::move(action));
}

void AdsManagerWrapper::ShowBanner(eng::ads::AdSize size, eng::ads::AdPosition position) {
    if (!InitSucceded || !_banner) return;
    _banner->ShowAd(size, position);
}

void AdsManagerWrapper::ShowRectBanner(eng::ads::AdSize size, eng::ads::AdPosition position) {
    if (!InitSucceded || !_rectBanner) return;
    _rectBanner->ShowAd(size, position);
}

// The size is worked out at each call from the current orientation, not taken from the
// adaptiveSize stored in awake.
void AdsManagerWrapper::ShowAdaptiveBanner(eng::ads::AdPosition position) {
    if (!InitSucceded || !_adaptiveBanner) return;
    _adaptiveBanner->ShowAd(eng::ads::AdSize::anchoredAdaptive(eng::ads::service().orientation()), position);
}

void AdsManagerWrapper::HideBannerAds() {
    if (!InitSucceded) return;
    // All three banners are hidden, including one still loading, whose view is destroyed before it
    // can appear.
    for (auto* slot : {_banner.get(), _rectBanner.get(), _adaptiveBanner.get()})
        if (slot) slot->HideAd();
}

void AdsManagerWrapper::ShowAppOpen() {
    if (!InitSucceded || !_appOpen) return;
    _appOpen->ShowAd();
}

// Offers the ad through the panel instead of showing it. If no ad or panel is available, an
// interstitial is tried, but only when NoThanksAd is true; Reward is then dropped. The
// availability check may itself start a load for a later offer.
void AdsManagerWrapper::ShowRewardedInterStitialHandler(std::function<void()> Reward, const std::string& msg,
                                                        bool NoThanksAd) {
    if (!InitSucceded) return;
    if (_rewardInter && RewardPanel && _rewardInter->isAdAvailable()) {
        RewardPanel->Reward = std::move(Reward);
        if (RewardPanel->RewardMsg) RewardPanel->RewardMsg->text = msg;
        RewardPanel->NothankAd = NoThanksAd;
        // Activated last, so the panel already holds its action, message and flag when it appears.
        RewardPanel->gameObject()->setActive(true);
    } else if (NoThanksAd) {
        ShowInterstitial();
    }
}

void AdsManagerWrapper::ShowRewardedInterStitial(std::function<void()> action) {
    if (!InitSucceded || !_rewardInter) return;
    _rewardInter->ShowAd(std::move(action));
}

// More than a query: it can drop an ad requested under the old consent and start a load, as can
// the rewarded check below.
bool AdsManagerWrapper::IsInterstitialAvailable() { return InitSucceded && _inter && _inter->isAdAvailable(); }

bool AdsManagerWrapper::IsRewardedVideoAvailable() { return InitSucceded && _rewarded && _rewarded->isAdAvailable(); }

void AdsManagerWrapper::Log(const std::string& text) {
    // Each line replaces the previous one, so the text shows only the latest message.
    if (_log) _log->text = text;
}

// Not held back by InitSucceded, because slots may already hold ads while the loading sequence is
// still running. The list type is spelled out because the pointers have different slot types and
// must convert to their common base.
void AdsManagerWrapper::onConsentChanged() {
    for (AdSlot* slot : std::initializer_list<AdSlot*>{_inter.get(), _rewarded.get(), _rewardInter.get(), _appOpen.get(),
                                                       _banner.get(), _rectBanner.get(), _adaptiveBanner.get()})
        if (slot) slot->onConsentChanged();
}

// The returned wrapper and its slots are owned by the object tree under parent. Activity flags and
// ids must be set inside the build scope, since awake starts the service and the loading sequence
// reads them.
AdsManagerWrapper* AdsManagerWrapper::create(const Setup& setup, eng::Object* parent) {
    eng::BuildScope build;   // awake runs once everything below is wired
    eng::Object* root = eng::newObject("AdsManagerWrapper", parent);
    auto* ads = root->addComponent<AdsManagerWrapper>();
    ads->testDeviceIds = setup.testDeviceIds;

    auto* inter = addSlot<Interstitial>(root, "Interstitial", setup.interstitialIds);
    inter->Active = setup.interstitialActive;
    auto* rewarded = addSlot<Rewarded>(root, "Rewarded", setup.rewardedIds);
    rewarded->Active = setup.rewardedActive;
    auto* rewardInter = addSlot<RewardedInterstitial>(root, "RewardedInterstitial", setup.rewardedInterstitialIds);
    rewardInter->Active = setup.rewardedInterstitialActive;
    auto* appOpen = addSlot<AppOpen>(root, "AppOpen", setup.appOpenIds);
    appOpen->Active = setup.appOpenActive;
    appOpen->OnFocus = setup.appOpenOnFocus;
    ads->_inter = inter;
    ads->_rewarded = rewarded;
    ads->_rewardInter = rewardInter;
    ads->_appOpen = appOpen;
    ads->_banner = addSlot<BannerAd>(root, "Banner", setup.bannerIds);
    ads->_rectBanner = addSlot<BannerAd>(root, "RectBanner", setup.rectBannerIds);
    ads->_adaptiveBanner = addSlot<BannerAd>(root, "AdaptiveBanner", setup.adaptiveBannerIds);

    eng::Object* panelObj = eng::newObject("RewardPanel", root);
    auto* panel = panelObj->addComponent<RewardedInterPanel>();
    panel->msg = eng::newObject("msg", panelObj)->addComponent<eng::Text>();
    panel->RewardMsg = eng::newObject("RewardMsg", panelObj)->addComponent<eng::Text>();
    // Stays hidden until ShowRewardedInterStitialHandler has an ad to offer.
    panelObj->setActive(false);
    ads->RewardPanel = panel;
    return ads;
}
