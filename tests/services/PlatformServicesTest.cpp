// The daily notification, game-services sign-in, store page and feedback mail,
// and the loading screens' interstitial.
#include <gtest/gtest.h>

#include "platform/FakeAds.h"
#include "platform/GameServicesPlatform.h"
#include "platform/Log.h"
#include "platform/Notifications.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"
#include "platform/World.h"
#include "services/AdsManagerWrapper.h"
#include "services/AdsUtility.h"
#include "services/BannerAdEnablerDisablerOnLoading.h"
#include "services/DailyNotification.h"
#include "services/GameServices.h"
#include "services/GoogleGameCenter.h"
#include "tests/support/Downloads.h"

using eng::world;

namespace {

class Services : public ::testing::Test {
protected:
    krtest::DataFolder data;   // the pending notifications are kept in the data folder
    void SetUp() override {
        world().reset();
        eng::Settings::openInMemory();
        eng::notify::cancelAll();
        eng::notify::setPermissionDenied(false);
        eng::gameservices::reset();
        eng::url::clearOpened();
        AdsUtility::openedUrls.clear();
        GameServices::instance = nullptr;
    }
    void TearDown() override {
        world().reset();
        GameServices::instance = nullptr;
        eng::notify::cancelAll();
        eng::notify::setPermissionDenied(false);
    }
    // The build function is used only when the name is not yet registered; a second call with a
    // known name loads the scene as first registered. That is why tests give each variant a name
    // of its own. The frame at the end lets the new components run once before the caller checks
    // anything.
    static void scene(const std::string& name, const std::function<void()>& build) {
        if (!world().hasScene(name)) world().registerScene(name, 20 + static_cast<int>(name.size()), build);
        world().loadScene(name);
        world().flushSceneLoad();
        world().frame(1.0 / 60.0);
    }
};

TEST_F(Services, DailyNotificationLeavesOnePendingRecordPerStart) {
    eng::LogCapture log;
    auto build = [] { eng::newObject("Notifier")->addComponent<DailyNotification>(); };
    scene("NotifyA", build);
    world().advance(3);
    // A second start with the first record still pending: the size of 1 below, together with the
    // cancel message, shows that the new record replaces the old one instead of joining it.
    scene("NotifyB", build);
    const auto pending = eng::notify::pending();
    ASSERT_EQ(pending.size(), 1u);
    const auto& r = pending[0];
    EXPECT_EQ(r.id, 1234);
    EXPECT_EQ(r.title, "Custom notification");
    EXPECT_EQ(r.message, "Message");
    EXPECT_EQ(r.ticker, "Ticker");
    EXPECT_TRUE(r.sound && r.vibrate && r.lights);
    EXPECT_EQ(r.smallIcon, eng::notify::heartIcon);
    EXPECT_EQ(r.g, 0.5f);
    EXPECT_EQ(r.r, 0.0f);
    EXPECT_EQ(r.b, 0.0f);
    EXPECT_EQ(r.largeIcon, "app_icon");
    EXPECT_TRUE(log.contains("Notification: Daily Notification Canceled."));
}

TEST_F(Services, DailyNotificationFailureIsLoggedAndTheSceneGoesOn) {
    // Set after SetUp() has cleared it and before the scene loads, because the component asks for
    // its notification as it starts. TearDown() clears it again so that the refusal does not reach
    // the next test.
    eng::notify::setPermissionDenied(true);
    eng::LogCapture log;
    scene("NotifyDenied", [] { eng::newObject("Notifier")->addComponent<DailyNotification>(); });
    EXPECT_TRUE(log.contains("Notification: Exception in Creating...notifications are not permitted"));
    EXPECT_TRUE(eng::notify::pending().empty());
    world().advance(1);
}

TEST_F(Services, GameServicesSignsInOnceAndStaysSignedOut) {
    for (bool success : {false, true}) {
        SCOPED_TRACE(success);
        // Each round needs the previous instance gone. With it still set, the new component would
        // count as a later copy and destroy itself, and the attempt count for the round would not
        // be 1.
        world().reset();
        GameServices::instance = nullptr;
        eng::gameservices::reset();
        eng::gameservices::scriptAnswer(success);
        eng::LogCapture log;
        scene(success ? "ServicesOk" : "ServicesFail", [] { eng::newObject("GameServices")->addComponent<GameServices>(); });
        world().frame(1.0 / 60.0);
        EXPECT_TRUE(log.contains("Building Player...."));
        EXPECT_TRUE(log.contains("Trying to SignIn..."));
        EXPECT_TRUE(log.contains(success ? "Signed In...Success" : "Failed to In..."));
        EXPECT_EQ(eng::gameservices::attempts(), 1);
        // Holds in both rounds: even a successful answer leaves the signed-in state false, which
        // is why the leaderboard path further down asks again on every press.
        EXPECT_FALSE(GameServices::isSignedIn());
        EXPECT_FALSE(GoogleGameCenter::isSignedIn());
    }
    // A later copy destroys itself; the first survives the scene change.
    GameServices* first = GameServices::Instance();
    ASSERT_TRUE(first);
    scene("ServicesAgain", [] { eng::newObject("GameServices")->addComponent<GameServices>(); });
    world().frame(1.0 / 60.0);
    EXPECT_EQ(GameServices::Instance(), first);
    EXPECT_EQ(world().findObjectsOfType<GameServices>().size(), 1u);
    // Still the one attempt of the loop's last round, so the copy went away without starting a
    // sign-in.
    EXPECT_EQ(eng::gameservices::attempts(), 1);
}

TEST_F(Services, LeaderboardButtonPathStartsASignIn) {
    // What a leaderboard button does: never signed in, so it always asks.
    for (int i = 0; i < 2; ++i) {
        if (GameServices::isSignedIn()) GameServices::showLeaderboard("coins");
        else GameServices::beginSignIn();
    }
    // Two presses give two attempts, with no GameServices object in any scene: SetUp() cleared the
    // instance and beginSignIn() is called on the class.
    EXPECT_EQ(eng::gameservices::attempts(), 2);
}

TEST_F(Services, StorePageAndFeedbackMailAsOpened) {
    AdsUtility::openRateApp();
    AdsUtility::productName = "Kitchen Rush Deluxe";
    AdsUtility::sendFeedbackEmail("help@example.com");
    // productName is static and SetUp() does not restore it, so it is put back here, ahead of the
    // ASSERT that could leave the test early.
    AdsUtility::productName = "Kitchen Rush";
    ASSERT_EQ(eng::url::opened().size(), 2u);
    EXPECT_EQ(eng::url::opened()[0], AdsUtility::storeAddress + AdsUtility::appIdentifier);
    // Only the subject and body texts are escaped, for example ": " becomes "%3A%20"; the address
    // and the separators of the mail link stay as they are.
    EXPECT_EQ(eng::url::opened()[1],
              "mailto:help@example.com?subject=Issues%20With%3A%20Kitchen%20Rush%20Deluxe%20Platform%3A%20Desktop"
              "&body=Please%20Type%20Your%20Feedback%20Below");
    EXPECT_EQ(AdsUtility::openedUrls, eng::url::opened());
}

TEST_F(Services, MailEscapeKeepsALiteralPlus) {
    struct Case { const char* in; const char* out; };
    // The "50% & more" row guards the order of escaping: if "%" were replaced after the blanks,
    // "%20" would turn into "%2520".
    const Case cases[] = {
        {"a b", "a%20b"},
        {"C++ fan", "C%2B%2B%20fan"},
        {"50% & more", "50%25%20%26%20more"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AdsUtility::MyEscapeURL(c.in), c.out) << c.in;
}

TEST_F(Services, OnlyHttpsAndMailAddressesAreOpened) {
    std::vector<std::string> handed;
    eng::url::setBackend([&](const std::string& a) { handed.push_back(a); return true; });
    struct Case { const char* url; bool opens; };
    const Case cases[] = {
        {"https://store.example.com/apps/details?id=x", true},
        {"HTTPS://example.com/", true},
        {"mailto:help@example.com", true},
        {"http://store.example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::url::open(c.url), c.opens) << c.url;
    // The backend holds a reference to the local list `handed`, so it must be removed before that
    // list goes out of scope.
    eng::url::setBackend(nullptr);
    // Matches the three rows marked true: a refused address never gets as far as the backend.
    EXPECT_EQ(handed.size(), 3u);
    const std::string saved = AdsUtility::storeAddress;
    // Same rule seen through openRateApp(): a plain http store address is refused and also stays
    // out of openedUrls. The static address is restored before the check.
    AdsUtility::storeAddress = "http://store.example.com/?id=";
    AdsUtility::openRateApp();
    AdsUtility::storeAddress = saved;
    EXPECT_TRUE(AdsUtility::openedUrls.empty());
}

TEST_F(Services, LoadingScreenShowsAnInterstitialFromTheSecondTimeOn) {
    auto fake = std::make_shared<eng::ads::FakeAds>();
    eng::ads::install(fake);
    AdsManagerWrapper::Instance = nullptr;
    AdsManagerWrapper::create({});
    world().advance(3);
    eng::Object* loading = nullptr;
    scene("LoadingScreen", [&] {
        loading = eng::newObject("Loading");
        loading->addComponent<BannerAdEnablerDisablerOnLoading>();
        // Built hidden, because scene() runs a frame; a visible screen would use up its first
        // showing there and shift the counts below by one.
        loading->setActive(false);
    });
    auto inters = [&] {
        int n = 0;
        // The comparison adds 1 for an interstitial and 0 for any other ad format.
        for (const auto& s : fake->shows()) n += s.format == eng::ads::AdFormat::Interstitial;
        return n;
    };
    loading->setActive(true);
    world().advance(0.5);
    // The first showing only stores this mark; the showing after it finds the mark and brings the
    // interstitial.
    EXPECT_EQ(eng::Settings::getInt("VeryFirstTime"), 1);
    EXPECT_EQ(inters(), 0);
    loading->setActive(false);
    world().advance(0.5);
    EXPECT_EQ(inters(), 0);   // hiding does nothing
    loading->setActive(true);
    world().advance(0.5);
    EXPECT_EQ(inters(), 1);
    world().reset();
    // TearDown() resets neither the wrapper nor the installed ads, so the test removes both
    // itself.
    AdsManagerWrapper::Instance = nullptr;
    eng::ads::install(nullptr);
}

} // namespace
