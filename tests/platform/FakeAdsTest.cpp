// The offline ads stand-in seen from the game's side, on the hand-driven clock.
#include <gtest/gtest.h>

#include "platform/FakeAds.h"
#include "platform/Log.h"
#include "platform/World.h"

using namespace eng::ads;
using eng::world;

namespace {

// Each test gets its own fake, installed as the ads service. The fixture keeps a pointer to it, so
// a test can turn its knobs and read its records while the code under test goes through service().
class FakeAdsTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeAds> fake;
    void SetUp() override {
        world().reset();
        fake = std::make_shared<FakeAds>();
        install(fake);
    }
    void TearDown() override {
        world().reset();
        install(nullptr);
    }
};

TEST_F(FakeAdsTest, AnswersComeLaterThroughTheQueueOnRealTimeEvenWhilePaused) {
    world().setTimeScale(0);
    bool initDone = false;
    service().initialize([&](const InitStatus& s) { initDone = s.ready; });
    auto ad = service().createInterstitial("i");
    std::vector<std::string> events;
    ad->onAdLoaded = [&] { events.push_back("loaded"); };
    // The delay is changed after the ad was created but before load, and it applies to that load.
    fake->knobs().loadLatency = 0.5;
    ad->load(AdRequest{true});
    EXPECT_TRUE(events.empty());                     // never inside the call
    EXPECT_FALSE(ad->isLoaded());
    // 0.45 seconds is short of the 0.5 second delay, and the next step takes the total to 0.55.
    // All of this happens at time scale 0, so the delay has to run on real time.
    world().advance(0.45);
    EXPECT_TRUE(events.empty());
    world().advance(0.1);
    EXPECT_EQ(std::vector<std::string>{"loaded"}, events);
    EXPECT_TRUE(ad->isLoaded());
    EXPECT_FALSE(initDone);
    // Initialization answers on its own schedule: not yet after 0.55 seconds, but done after 1.05.
    world().advance(0.5);
    EXPECT_TRUE(initDone);
    ASSERT_EQ(1u, fake->loads().size());
    EXPECT_TRUE(fake->loads()[0].personalized);
    world().setTimeScale(1);
}

struct ErrorCase {
    std::string id;
    bool network;
    // Empty means that no outcome is scripted and the id alone has to cause the error.
    std::optional<LoadOutcome> scripted;
    ErrorCode code;
};

TEST_F(FakeAdsTest, FailedLoadsCarryTheErrorOfTheirCause) {
    const ErrorCase cases[] = {
        {"a", true, LoadOutcome::NoFill, ErrorCode::NoFill},
        {"a", true, LoadOutcome::InternalError, ErrorCode::Internal},
        {"a", false, LoadOutcome::Fill, ErrorCode::Network},
        {"", true, std::nullopt, ErrorCode::InvalidRequest},
    };
    for (const auto& c : cases) {
        // Called by hand so that each case begins with a new world and a new fake. Knobs and
        // scripts of the case before would otherwise carry over.
        SetUp();
        fake->knobs().networkAvailable = c.network;
        // Two outcomes are queued because the case loads twice under the same id, once as a
        // rewarded ad and once as an app open ad. In the third case the script says Fill, but the
        // missing network wins.
        if (c.scripted) fake->scriptLoads(c.id, {*c.scripted, *c.scripted});
        std::optional<AdError> got;
        auto ad = service().createRewarded(c.id);
        ad->onAdFailedToLoad = [&](const AdError& e) { got = e; };
        ad->load({});
        std::optional<AdError> cbErr;
        // App open ads report through a single callback that receives the ad and the error; on
        // failure the ad is empty.
        service().loadAppOpen(c.id, ScreenOrientation::LandscapeLeft, {}, [&](auto a, auto e) {
            EXPECT_FALSE(a);
            cbErr = e;
        });
        world().advance(1);
        ASSERT_TRUE(got);
        EXPECT_EQ(c.code, got->code);
        EXPECT_FALSE(got->message.empty());
        ASSERT_TRUE(cbErr);
        EXPECT_FALSE(ad->isLoaded());
    }
}

TEST_F(FakeAdsTest, ARewardedShowIsAPlaceholderThatRewardsThenClosesAndIsSpent) {
    // Keeps the ad on screen until closeShowing is called, so the state in between can be
    // examined.
    fake->knobs().holdShows = true;
    auto ad = service().createRewarded("r");
    std::vector<std::string> events;
    ad->onAdClosed = [&] { events.push_back("closed"); };
    ad->load({});
    world().advance(1);
    ad->show([&](const Reward&) { events.push_back("reward"); });
    ASSERT_TRUE(fake->showing());
    EXPECT_EQ(AdFormat::Rewarded, fake->showing()->format);
    EXPECT_EQ("r", fake->showing()->adUnitId);
    EXPECT_FALSE(ad->isLoaded());
    world().advance(5);
    EXPECT_TRUE(events.empty());                     // held until the player closes it
    // True means that the reward was earned. Nothing is delivered inside the call: the reward
    // comes in the next frame and the close in the one after it.
    fake->closeShowing(true);
    EXPECT_TRUE(events.empty());
    world().runFrames(1);
    EXPECT_EQ(std::vector<std::string>{"reward"}, events);
    EXPECT_FALSE(fake->showing());
    world().runFrames(1);
    EXPECT_EQ((std::vector<std::string>{"reward", "closed"}), events);

    // A spent ad cannot be shown again; a skipped one pays nothing.
    std::optional<AdError> showErr;
    ad->onAdFailedToShow = [&](const AdError& e) { showErr = e; };
    // The ad was used up by its first show, so this one ends in onAdFailedToShow and pays no
    // reward.
    ad->show([&](const Reward&) { events.push_back("reward"); });
    world().runFrames(2);
    EXPECT_TRUE(showErr);
    fake->knobs().holdShows = false;
    fake->scriptShows("r", {ShowOutcome::Skipped});
    auto next = service().createRewarded("r");
    next->load({});
    world().advance(1);
    next->show([&](const Reward&) { events.push_back("reward"); });
    world().runFrames(3);
    EXPECT_EQ(1, fake->rewardsEarned());
    // The refused attempt is not recorded as a show. Only the first ad and the skipped one count.
    EXPECT_EQ(2u, fake->shows().size());
}

TEST_F(FakeAdsTest, AppStateFollowsOnlyTheRealBackgroundAndForeground) {
    std::vector<AppState> seen;
    int token = service().subscribeAppState([&](AppState s) { seen.push_back(s); });
    auto ad = service().createInterstitial("i");
    ad->load({});
    world().advance(1);
    // A full-screen ad covers the game but is not a change of app state, so the subscriber hears
    // nothing.
    ad->show();
    world().advance(1);
    EXPECT_TRUE(seen.empty());
    world().appBackground();
    world().appForeground();
    EXPECT_TRUE(seen.empty());                       // delivered through the queue
    world().runFrames(1);
    // Both changes were queued before the frame and arrive in it together, in the order in which
    // they happened.
    EXPECT_EQ((std::vector<AppState>{AppState::Background, AppState::Foreground}), seen);
    service().unsubscribeAppState(token);
    world().appForeground();
    world().runFrames(1);
    EXPECT_EQ(2u, seen.size());
}

TEST_F(FakeAdsTest, DestroyedAdsAndBannersDeliverNothing) {
    auto ad = service().createInterstitial("i");
    bool loaded = false;
    ad->onAdLoaded = [&] { loaded = true; };
    ad->load({});
    // The answer to the load is still pending here and must be dropped along with the ad.
    ad->destroy();
    auto banner = service().createBanner("b", AdSize::anchoredAdaptive(ScreenOrientation::LandscapeLeft),
                                         AdPosition::Bottom);
    banner->onAdLoaded = [&] { loaded = true; };
    banner->load({});
    // The banner is destroyed a few frames into its load, not straight after the request as the
    // interstitial was.
    world().runFrames(2);
    banner->destroy();
    world().advance(2);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(fake->liveBanners().empty());
}

TEST_F(FakeAdsTest, KnobsFromAJsonTextOrNothingWhenItIsBad) {
    EXPECT_TRUE(fake->applyKnobs(R"({"loadLatency": 2, "holdShows": true, "loads": {"i": ["noFill"]}})"));
    EXPECT_EQ(2, fake->knobs().loadLatency);
    EXPECT_TRUE(fake->knobs().holdShows);
    // Four kinds of bad input: text that is cut off, a list instead of an object, an unknown
    // outcome word and a string where a number belongs.
    for (const char* bad : {"{", "[1]", R"({"defaultOutcome": "maybe"})", R"({"loadLatency": "soon"})"}) {
        eng::LogCapture log;
        EXPECT_FALSE(fake->applyKnobs(bad)) << bad;
        EXPECT_TRUE(log.contains("knobs not applied")) << bad;
    }
    // A rejected text leaves the earlier knobs in place, and the script for "i" too, as the failed
    // load at the end shows.
    EXPECT_EQ(2, fake->knobs().loadLatency);
    EXPECT_EQ(LoadOutcome::Fill, fake->knobs().defaultOutcome);
    auto ad = service().createInterstitial("i");
    bool failed = false;
    ad->onAdFailedToLoad = [&](const AdError&) { failed = true; };
    ad->load({});
    world().advance(2.1);
    EXPECT_TRUE(failed);
}

} // namespace
