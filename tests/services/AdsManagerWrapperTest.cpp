// The ads facade over the offline ads stand-in, on the hand-driven clock.
#include <gtest/gtest.h>

#include "foundation/GameConstants.h"
#include "platform/FakeAds.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "services/AdsManagerWrapper.h"

using eng::ads::AdFormat;
using eng::ads::AdPosition;
using eng::ads::AdSize;
using eng::ads::LoadOutcome;
using eng::ads::ShowOutcome;
using eng::world;

namespace {

// Sees the rewarded slot before the slot's own update in every frame.
struct RewardProbe : eng::Behaviour<RewardProbe> {
    // Set by the test after the component is added. The check in update() lets the probe run with
    // either field still null, when it records nothing.
    eng::Ref<FullScreenSlot> slot;
    const int* paid = nullptr;
    std::vector<std::pair<bool, int>> seen;   // (isRewarded, paid) at the start of each update pass
    void update() override { if (slot && paid) seen.emplace_back(slot->isRewarded, *paid); }
};

// Fixture for the facade tests. SetUp() installs a new fake but builds no facade, so a test calls
// make() with the slots it wants, scripts the fake if needed, and then calls ready() to let the
// start-up sequence run. Time moves only when a test advances the world, which is why exact
// moments can be checked.
class Ads : public ::testing::Test {
protected:
    std::shared_ptr<eng::ads::FakeAds> fake;
    AdsManagerWrapper* ads = nullptr;
    eng::Text* logLine = nullptr;

    // Also called by hand at the top of a pass in the table tests, after gtest has already run it
    // once, so it has to work when repeated without a TearDown() in between.
    void SetUp() override {
        world().reset();
        eng::Settings::openInMemory();
        // The facade is a singleton that keeps the first instance. A pointer left from an earlier
        // test would make the next create() return a facade that is not alive.
        AdsManagerWrapper::Instance = nullptr;
        // A global string that several tests overwrite, so it is put back here to keep them
        // independent of their order.
        GameConstants::checkForWatchVideo = "CheckForRewardedVideo";
        fake = std::make_shared<eng::ads::FakeAds>();
        eng::ads::install(fake);
    }
    // The world is cleared while the fake is still installed, so the facade and its slots go
    // before the service they use.
    void TearDown() override {
        world().reset();
        eng::ads::install(nullptr);
    }

    // Builds the facade and hangs the log text on the same object. The log is connected after
    // create() has returned, so logLine shows only what is written from then on.
    AdsManagerWrapper* make(const AdsManagerWrapper::Setup& setup = {}) {
        ads = AdsManagerWrapper::create(setup);
        logLine = ads->gameObject()->addComponent<eng::Text>();
        ads->_log = logLine;
        return ads;
    }
    // Service answer after 1 s, then the slots 0.2 s apart.
    void ready() {
        // With four slots the last load starts at about 1 + 3 x 0.2 = 1.6 s. The rest of the 2.5 s
        // lets the loads finish, and tests that show an ad straight after ready() depend on that.
        world().advance(2.5);
        // A failed ASSERT leaves only this helper. The calling test is marked as failed but
        // carries on with its next line.
        ASSERT_TRUE(ads->InitSucceded);
    }
    // Four bools in a row are easy to swap: the order is interstitial, rewarded, rewarded
    // interstitial, app-open. Banners have no switch here and work even when the four are off. Ids
    // keep their defaults, such as "interstitial-1".
    static AdsManagerWrapper::Setup only(bool inter, bool rewarded, bool rewardInter, bool appOpen) {
        AdsManagerWrapper::Setup s;
        s.interstitialActive = inter;
        s.rewardedActive = rewarded;
        s.rewardedInterstitialActive = rewardInter;
        s.appOpenActive = appOpen;
        return s;
    }
    // Counts over the fake's whole history, so the numbers in a test add up from its SetUp(). The
    // comparison adds 1 for a match and 0 otherwise.
    int showsOf(AdFormat f) const {
        int n = 0;
        for (auto& s : fake->shows()) n += s.format == f;
        return n;
    }
    // Counts load requests from the moment they start, whether or not they fill later. It counts
    // by format, while the fake's loadCount() goes by ad unit id.
    int loadsOf(AdFormat f) const {
        int n = 0;
        for (auto& l : fake->loads()) n += l.format == f;
        return n;
    }
};

TEST_F(Ads, EveryCallIsIgnoredUntilTheLoadingSequenceHasEnded) {
    make();
    int paid = 0;
    // The same set of calls is made at 0 s, 0.9 s and 1.3 s, one for each stage of the start-up.
    // None of them may be queued, or it would surface once the sequence ends.
    auto tryEverything = [&] {
        ads->ShowInterstitial();
        ads->ShowRewardedVideo([&] { ++paid; });
        ads->ShowBanner(AdSize::banner(), AdPosition::TopLeft);
        ads->ShowRectBanner(AdSize::mediumRectangle(), AdPosition::BottomLeft);
        ads->ShowAdaptiveBanner(AdPosition::Bottom);
        ads->HideBannerAds();
        ads->ShowAppOpen();
        ads->ShowRewardedInterStitial([&] { ++paid; });
        ads->ShowRewardedInterStitialHandler([&] { ++paid; }, "Watch", true);
        EXPECT_FALSE(ads->IsInterstitialAvailable());
        EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    };
    tryEverything();
    EXPECT_TRUE(fake->loads().empty());
    EXPECT_EQ("", logLine->text);                     // ignored without a word

    // Just short of the 1 s at which the service answers.
    world().advance(0.9);
    EXPECT_FALSE(fake->initialized());
    tryEverything();
    EXPECT_TRUE(fake->loads().empty());

    // The service has answered and the slots are loading, but the sequence has not ended.
    world().advance(0.4);
    EXPECT_TRUE(fake->initialized());
    EXPECT_FALSE(ads->InitSucceded);
    tryEverything();

    // Far past the end of the sequence. Had an earlier call been stored instead of dropped, its
    // ad, banner or payment would turn up in the checks below.
    world().advance(3);
    EXPECT_TRUE(ads->InitSucceded);
    EXPECT_TRUE(fake->shows().empty());
    EXPECT_TRUE(fake->liveBanners().empty());
    EXPECT_EQ(0, paid);
    EXPECT_EQ(1, fake->initCalls());
    EXPECT_EQ(fake.get(), eng::ads::installedStandIn());
}

// Traces the start-up clock: nothing at 0.95 s, interstitial by 1.05 s, rewarded by 1.25 s,
// app-open by 1.45 s. The inactive slot uses no 0.2 s step, or the app-open load would not start
// before 1.6 s.
TEST_F(Ads, InitialisesAfterTheServiceDelayAndLoadsTheActiveSlotsInTurn) {
    auto setup = only(true, true, false, true);
    setup.testDeviceIds = {"device-a"};
    make(setup);
    // Checked before the clock moves: the device ids reach the service during create(), ahead of
    // the first load.
    EXPECT_EQ(std::vector<std::string>{"device-a"}, fake->testDeviceIds());

    world().advance(0.95);
    EXPECT_TRUE(fake->loads().empty());
    world().advance(0.1);                       // the service answers at 1 s
    ASSERT_EQ(1u, fake->loads().size());
    EXPECT_EQ(AdFormat::Interstitial, fake->loads()[0].format);
    EXPECT_EQ("interstitial-1", fake->loads()[0].adUnitId);
    world().advance(0.2);
    ASSERT_EQ(2u, fake->loads().size());
    EXPECT_EQ(AdFormat::Rewarded, fake->loads()[1].format);
    EXPECT_FALSE(ads->InitSucceded);
    world().advance(0.2);                       // no rewarded interstitial: the app-open follows
    ASSERT_EQ(3u, fake->loads().size());
    EXPECT_EQ(AdFormat::AppOpen, fake->loads()[2].format);
    // The flag goes up once the last active slot has started its load. It does not wait for the
    // ads to arrive.
    EXPECT_TRUE(ads->InitSucceded);
    world().advance(3);
    EXPECT_EQ(0, loadsOf(AdFormat::RewardedInterstitial));
    EXPECT_EQ(0, loadsOf(AdFormat::Banner));    // banners load only when shown
}

TEST_F(Ads, InterstitialLoadsShowsClosesAndReloadsFromTheFirstId) {
    make(only(true, false, false, false));
    ready();
    // The number in the log is the index in the id list, counted from 0.
    EXPECT_EQ("Inter Loaded with ID Number0", logLine->text);
    EXPECT_TRUE(ads->IsInterstitialAvailable());

    ads->ShowInterstitial();
    EXPECT_EQ(1, showsOf(AdFormat::Interstitial));
    ASSERT_TRUE(fake->showing());
    EXPECT_EQ(AdFormat::Interstitial, fake->showing()->format);
    EXPECT_FALSE(ads->IsInterstitialAvailable());   // spent, still "loading" until closed
    // Showing does not start the next interstitial load. That happens on closing, so the count is
    // still 1 here and becomes 2 after the frames below.
    EXPECT_EQ(1, fake->loadCount("interstitial-1"));

    world().runFrames(3);                            // headless: the placeholder closes at once
    EXPECT_FALSE(fake->showing());
    EXPECT_EQ(2, fake->loadCount("interstitial-1"));
    EXPECT_EQ("Inter Loading with ID Number0", logLine->text);
    // Gives the reload time to fill. Without it the second ShowInterstitial() would find an empty
    // slot.
    world().advance(1);
    EXPECT_TRUE(ads->IsInterstitialAvailable());
    ads->ShowInterstitial();
    EXPECT_EQ(2, showsOf(AdFormat::Interstitial));
}

struct FallbackCase {
    std::vector<LoadOutcome> outcomes;   // per id, in list order
    // Expected AdCount at rest: the index of the id that filled, or 0 when the whole list has
    // failed.
    int restsAt;
    bool loaded;
    const char* lastLine;
};

// In the first row i-a and i-b fail and i-c fills, so AdCount stays at 2. In the last row three
// failures bring it back to 0, and the slot stays empty until somebody asks for an ad.
TEST_F(Ads, AFailedLoadWalksTheIdListOnceThenRestsAtTheFirstId) {
    const FallbackCase cases[] = {
        {{LoadOutcome::NoFill, LoadOutcome::NetworkError, LoadOutcome::Fill}, 2, true, "Inter Loaded with ID Number2"},
        {{LoadOutcome::Fill}, 0, true, "Inter Loaded with ID Number0"},
        {{LoadOutcome::NoFill, LoadOutcome::InternalError, LoadOutcome::NoFill}, 0, false, "Inter Failed to Load"},
    };
    for (const auto& c : cases) {
        // Gives the row its own world, settings and fake, so load counts and scripted outcomes do
        // not carry over from the row before.
        SetUp();
        auto setup = only(true, false, false, false);
        setup.interstitialIds = {"i-a", "i-b", "i-c"};
        make(setup);
        const char* ids[] = {"i-a", "i-b", "i-c"};
        // Scripting after make() is early enough, because no load starts before the service
        // answers at 1 s. The one-entry row scripts i-a alone, since the later ids are not reached
        // after a fill.
        for (size_t i = 0; i < c.outcomes.size(); ++i) fake->scriptLoad(ids[i], c.outcomes[i]);
        ready();
        // Extra time on top of ready() for a chain of three loads, one after the other.
        world().advance(2);
        EXPECT_EQ(c.lastLine, logLine->text);
        EXPECT_EQ(c.restsAt, ads->_inter->AdCount);
        // AdLoading stays true after a fill, so it means loading or loaded. It is false only when
        // the slot is empty and idle.
        EXPECT_EQ(c.loaded, ads->_inter->AdLoading);
        const size_t loadsBefore = fake->loads().size();
        world().advance(30);
        EXPECT_EQ(loadsBefore, fake->loads().size()) << "no timed retry";
        // A request on the empty slot is what restarts the walk, and it starts at index 0, hence
        // i-a.
        if (!c.loaded) {
            ads->ShowInterstitial();                  // an empty slot starts a load and shows nothing
            EXPECT_EQ(loadsBefore + 1, fake->loads().size());
            EXPECT_EQ("i-a", fake->loads().back().adUnitId);
            EXPECT_TRUE(fake->shows().empty());
        }
        TearDown();
    }
}

TEST_F(Ads, RewardedActionRunsOnceInTheUpdateAfterTheRewardEvenWhilePaused) {
    // The lower order puts the probe ahead of the slot in a frame. Run after the slot, it would
    // find the flag already cleared and count nothing.
    world().setExecutionOrder<RewardProbe>(-100);
    make(only(false, true, false, false));
    ready();
    int paid = 0;
    RewardProbe* probe = nullptr;
    {
        eng::BuildScope b;
        probe = eng::newObject("probe")->addComponent<RewardProbe>();
        probe->slot = ads->_rewarded.get();
        probe->paid = &paid;
    }
    world().runFrames(1);
    // With the time scale at 0, scaled time stands still. The reward, the payment and the reload
    // below must therefore not depend on it.
    world().setTimeScale(0);                         // the failed face offers its video while paused
    GameConstants::checkForWatchVideo = "GameComplete";
    ads->ShowRewardedVideo([&] { if (GameConstants::checkForWatchVideo == "GameComplete") ++paid; });
    EXPECT_EQ(1, showsOf(AdFormat::Rewarded));
    EXPECT_EQ(0, paid);
    // Drops the frames recorded before the show, so the count below covers this ad alone.
    probe->seen.clear();

    world().runFrames(5);
    EXPECT_EQ(1, fake->rewardsEarned());
    EXPECT_EQ(1, paid);
    // One frame saw the flag set before the slot's update consumed it.
    int flagged = 0;
    // The reward only raises the flag, and the slot's next update clears it and runs the action.
    // So the probe must see the flag in exactly one pass, with paid still 0 in that pass.
    for (auto& [flag, paidThen] : probe->seen) if (flag) { ++flagged; EXPECT_EQ(0, paidThen); }
    EXPECT_EQ(1, flagged);

    // Further frames must not run the action again, and the closed slot has time to request its
    // next ad.
    world().advance(3);
    EXPECT_EQ(1, paid);
    EXPECT_EQ(2, fake->loadCount("rewarded-1"));     // closed: loads the next one
    world().setTimeScale(1);
}

struct NoRewardCase {
    const char* name;
    // Needs at least one entry, because loads[0] is read unchecked. The second entry is for
    // "rewarded-2", which is tried only after the first id has failed.
    std::vector<LoadOutcome> loads;   // for both rewarded ids
    // Matters only in the row where an ad loads. In the other three rows no ad is shown, so
    // Watched is never used.
    ShowOutcome show;
    int shows;
};

TEST_F(Ads, RewardedActionNeverRunsOnNoFillErrorOrAClosedWithoutReward) {
    const NoRewardCase cases[] = {
        {"no fill", {LoadOutcome::NoFill, LoadOutcome::NoFill}, ShowOutcome::Watched, 0},
        {"network error", {LoadOutcome::NetworkError, LoadOutcome::NetworkError}, ShowOutcome::Watched, 0},
        {"internal error", {LoadOutcome::InternalError, LoadOutcome::NoFill}, ShowOutcome::Watched, 0},
        {"closed early", {LoadOutcome::Fill}, ShowOutcome::Skipped, 1},
    };
    for (const auto& c : cases) {
        SetUp();
        make(only(false, true, false, false));
        fake->scriptLoad("rewarded-1", c.loads[0]);
        if (c.loads.size() > 1) fake->scriptLoad("rewarded-2", c.loads[1]);
        fake->scriptShows("rewarded-1", {c.show});
        ready();
        int paid = 0;
        // A request that finds no ad is dropped along with its action. Two seconds later there is
        // still no show and no payment, even if a new load has started meanwhile.
        ads->ShowRewardedVideo([&] { ++paid; });
        world().advance(2);
        EXPECT_EQ(c.shows, showsOf(AdFormat::Rewarded)) << c.name;
        EXPECT_EQ(0, paid) << c.name;
        // A skipped ad must not leave the flag raised, or a later update would pay for it.
        EXPECT_FALSE(ads->_rewarded->isRewarded) << c.name;
        TearDown();
    }
}

TEST_F(Ads, RewardedCoinsArePaidOncePerOfferWhateverTheTaps) {
    make(only(false, true, false, false));
    // Without the hold, the headless placeholder closes within a few frames and the later taps
    // would reach an empty or reloaded slot.
    fake->knobs().holdShows = true;                  // the placeholder stays until closed
    ready();
    int first = 0, second = 0;
    ads->ShowRewardedVideo([&] { ++first; });
    // This tap must not replace the stored action either: the reward of the ad on screen belongs
    // to the first caller, so second stays 0.
    ads->ShowRewardedVideo([&] { ++second; });       // taps while the ad is up show nothing
    world().runFrames(2);
    ads->ShowRewardedVideo([&] { ++second; });
    EXPECT_EQ(1, showsOf(AdFormat::Rewarded));

    // A service that reports the same reward twice still pays once.
    ads->_rewarded->onUserEarnedReward(1);
    ads->_rewarded->onUserEarnedReward(1);
    world().runFrames(2);
    fake->closeShowing(true);
    world().advance(2);
    EXPECT_EQ(1, first);
    EXPECT_EQ(0, second);

    // The next offer is a new ad with its own single payment.
    ads->ShowRewardedVideo([&] { ++second; });
    fake->closeShowing(true);
    world().advance(2);
    EXPECT_EQ(1, first);
    EXPECT_EQ(1, second);
}

// The action reads the global reason when it runs, not when the ad was requested. The first ad
// earns its reward, but the reason is SkipLevel and gameComplete adds 0. The second runs shop
// under ShopCheck and adds 100, so the total is 100 after two rewards.
TEST_F(Ads, EachCompletionActionPaysOnlyForItsOwnReason) {
    make(only(false, true, false, false));
    ready();
    int coins = 0;
    auto gameComplete = [&] { if (GameConstants::checkForWatchVideo == "GameComplete") coins += 50; };
    auto shop = [&] { if (GameConstants::checkForWatchVideo == "ShopCheck") coins += 100; };

    GameConstants::checkForWatchVideo = "SkipLevel";
    ads->ShowRewardedVideo(gameComplete);
    world().advance(2);
    EXPECT_EQ(0, coins);

    GameConstants::checkForWatchVideo = "ShopCheck";
    ads->ShowRewardedVideo(shop);
    world().advance(2);
    EXPECT_EQ(100, coins);
    EXPECT_EQ(2, fake->rewardsEarned());
}

TEST_F(Ads, RewardedInterstitialCountsDownInRealTimeThenShowsAndPaysOnce) {
    // The interstitial slot is on as well, because "No thanks" below needs one ready to show.
    make(only(true, false, true, false));
    ready();
    int paid = 0;
    world().setTimeScale(0);
    ads->ShowRewardedInterStitialHandler([&] { ++paid; }, "Get 50 coins", true);
    auto* panel = ads->RewardPanel.get();
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ("Get 50 coins", panel->RewardMsg->text);
    EXPECT_EQ("Ads Starting in 5 sec", panel->msg->text);
    // Ticks at 1, 2, 3 and 4 s take the count from 5 to 1. The ad follows at 5 s, inside the next
    // advance. The time scale is 0, so the ticks follow real time.
    world().advance(4.5);
    EXPECT_EQ("Ads Starting in 1 sec", panel->msg->text);
    EXPECT_EQ(0, showsOf(AdFormat::RewardedInterstitial));
    world().advance(1);
    EXPECT_EQ(1, showsOf(AdFormat::RewardedInterstitial));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // The counter is back at 5 when the panel closes, so the next offer starts from the full
    // count.
    EXPECT_EQ(5, panel->i);
    world().advance(2);
    EXPECT_EQ(1, paid);
    EXPECT_EQ(2, loadsOf(AdFormat::RewardedInterstitial));   // the next one loads at the show
    EXPECT_EQ(0, showsOf(AdFormat::Interstitial));

    // "No thanks" stops the countdown and shows an interstitial instead.
    ads->ShowRewardedInterStitialHandler([&] { ++paid; }, "Get 50 coins", true);
    world().advance(1);
    panel->NoThanksClicked();
    // Longer than the 4 s left on the countdown. If it were still running, a second rewarded
    // interstitial would be counted below.
    world().advance(10);
    EXPECT_EQ(1, showsOf(AdFormat::Interstitial));
    EXPECT_EQ(1, showsOf(AdFormat::RewardedInterstitial));
    // The interstitial shown after "No thanks" does not run the reward action, so paid stays at 1.
    EXPECT_EQ(1, paid);
    world().setTimeScale(1);
}

TEST_F(Ads, RewardedInterstitialMissingFallsBackToAnInterstitialOnlyWhenAsked) {
    auto setup = only(true, false, true, false);
    make(setup);
    // Placed before ready(), so it meets the slot's first load and leaves the slot empty for the
    // first check.
    fake->scriptLoad("rewarded-interstitial-1", LoadOutcome::NoFill);
    ready();
    int paid = 0;
    ads->ShowRewardedInterStitialHandler([&] { ++paid; }, "x", false);
    EXPECT_FALSE(ads->RewardPanel->gameObject()->activeSelf());
    EXPECT_EQ(0, showsOf(AdFormat::Interstitial));
    world().advance(2);   // the check above started a load, which fills
    fake->scriptLoad("rewarded-interstitial-1", LoadOutcome::NoFill);
    // The direct call skips the panel and its countdown. It uses the ad that has just filled and
    // makes the only payment of this test.
    ads->ShowRewardedInterStitial([&] { ++paid; });        // shows and starts a load that fails
    world().advance(2);
    // The slot is empty again and the last argument is true, so an interstitial takes its place.
    // It brings no reward, hence paid is still 1.
    ads->ShowRewardedInterStitialHandler([&] { ++paid; }, "x", true);
    EXPECT_EQ(1, showsOf(AdFormat::Interstitial));
    EXPECT_EQ(1, paid);
}

TEST_F(Ads, AppOpenShowsOnRequestAndOnARealForegroundOnly) {
    make();
    world().runFrames(2);
    // A foreground before the facade is ready shows nothing.
    world().appBackground();
    world().appForeground();
    world().runFrames(2);
    EXPECT_EQ(2, fake->appStateEvents());
    ready();
    EXPECT_EQ(0, showsOf(AdFormat::AppOpen));

    ads->ShowAppOpen();
    EXPECT_EQ(1, showsOf(AdFormat::AppOpen));
    world().advance(1);
    EXPECT_EQ(2, loadsOf(AdFormat::AppOpen));            // reloads after each show

    // Full-screen ads of every kind raise no app-state event.
    ads->ShowInterstitial();
    world().advance(1);
    ads->ShowRewardedVideo([] {});
    world().advance(1);
    ads->ShowRewardedInterStitial([] {});
    world().advance(1);
    EXPECT_EQ(2, fake->appStateEvents());
    EXPECT_EQ(1, showsOf(AdFormat::AppOpen));

    // Going to the background shows nothing. Only the return does, which makes 2 + 2 = 4 events
    // and a second app-open show.
    world().appBackground();
    world().runFrames(2);
    EXPECT_EQ(1, showsOf(AdFormat::AppOpen));
    world().appForeground();
    world().runFrames(2);
    EXPECT_EQ(4, fake->appStateEvents());
    EXPECT_EQ(2, showsOf(AdFormat::AppOpen));
}

TEST_F(Ads, AppOpenWithoutFocusNeitherFollowsTheAppNorShowsASpentAd) {
    auto setup = only(false, false, false, true);
    setup.appOpenOnFocus = false;
    make(setup);
    ready();
    world().appBackground();
    world().appForeground();
    world().runFrames(3);
    EXPECT_EQ(0, showsOf(AdFormat::AppOpen));
    ads->ShowAppOpen();
    EXPECT_FALSE(ads->_appOpen->AdView);              // a shown ad is spent
    world().advance(1);
    // The slot is spent and, without focus following, is not loaded again. This request neither
    // shows an ad nor starts a load, so both counts stay at 1.
    ads->ShowAppOpen();
    world().advance(1);
    EXPECT_EQ(1, showsOf(AdFormat::AppOpen));
    EXPECT_EQ(1, loadsOf(AdFormat::AppOpen));
}

TEST_F(Ads, BannersShowOnceLoadedIgnoreRepeatsAndGoOnHide) {
    make(only(false, false, false, false));
    ready();
    ads->ShowBanner(AdSize::banner(), AdPosition::TopLeft);
    EXPECT_TRUE(fake->liveBanners().empty());
    world().advance(1);
    auto live = fake->liveBanners();
    ASSERT_EQ(1u, live.size());
    EXPECT_EQ("banner-1", live[0].adUnitId);
    EXPECT_TRUE(live[0].visible);
    EXPECT_EQ(AdPosition::TopLeft, live[0].position);
    EXPECT_EQ("Banner Loaded with ID Number0", logLine->text);

    ads->ShowBanner(AdSize::banner(), AdPosition::TopLeft);
    // The rectangle has its own slot and id, so it loads although the small banner is already up.
    ads->ShowRectBanner(AdSize::mediumRectangle(), AdPosition::BottomLeft);
    world().advance(1);
    ads->ShowRectBanner(AdSize::mediumRectangle(), AdPosition::BottomLeft);   // up: ignored
    world().advance(1);
    EXPECT_EQ(1, fake->loadCount("banner-1"));
    EXPECT_EQ(1, fake->loadCount("rect-banner-1"));
    EXPECT_EQ(2u, fake->liveBanners().size());

    // Takes down both kinds at once and frees their slots. The next request is therefore a new
    // load and not an ignored repeat.
    ads->HideBannerAds();
    EXPECT_TRUE(fake->liveBanners().empty());
    ads->ShowRectBanner(AdSize::mediumRectangle(), AdPosition::BottomLeft);   // a new one after a hide
    world().advance(1);
    EXPECT_EQ(2, fake->loadCount("rect-banner-1"));
    ASSERT_EQ(1u, fake->liveBanners().size());
    EXPECT_EQ(300, fake->liveBanners()[0].size.width);
    EXPECT_EQ(250, fake->liveBanners()[0].size.height);

    // A hide that comes while a banner is still loading: it never appears.
    ads->HideBannerAds();
    ads->ShowBanner(AdSize::banner(), AdPosition::TopLeft);
    // Two frames are too short for the load to finish, so the hide below meets a request still
    // under way. Its late result must be dropped.
    world().runFrames(2);
    ads->HideBannerAds();
    world().advance(2);
    EXPECT_TRUE(fake->liveBanners().empty());

    // The adaptive banner spans the screen.
    ads->ShowAdaptiveBanner(AdPosition::Bottom);
    world().advance(1);
    ASSERT_EQ(1u, fake->liveBanners().size());
    EXPECT_EQ(fake->knobs().screenWidth, fake->liveBanners()[0].size.width);
    EXPECT_GT(fake->liveBanners()[0].size.height, 0);
}

TEST_F(Ads, BannerFailingAllIdsRestsAndTheNextRequestTriesAgain) {
    auto setup = only(false, false, false, false);
    setup.bannerIds = {"b-1", "b-2"};
    make(setup);
    // Outcomes are used up one per load. The first request takes NoFill from b-1 and NoFill from
    // b-2 and gives up. The second starts at b-1 again and takes its Fill.
    fake->scriptLoads("b-1", {LoadOutcome::NoFill, LoadOutcome::Fill});
    fake->scriptLoads("b-2", {LoadOutcome::NoFill});
    ready();
    ads->ShowBanner(AdSize::banner(), AdPosition::TopLeft);
    world().advance(2);
    EXPECT_EQ("Banner Failed to Load", logLine->text);
    EXPECT_FALSE(ads->_banner->AdLoading);
    EXPECT_TRUE(fake->liveBanners().empty());
    ads->ShowBanner(AdSize::banner(), AdPosition::TopLeft);
    world().advance(1);
    EXPECT_EQ(1u, fake->liveBanners().size());
}

TEST_F(Ads, RequestsCarryTheStoredConsentAndAWithdrawalDropsPersonalisedAds) {
    make(only(true, false, false, false));
    ready();
    EXPECT_FALSE(fake->loads().back().personalized);   // not asked yet: not personalised

    // The setting is written directly and the facade is not told. ShowInterstitial() itself has to
    // notice that the loaded ad was requested under a different choice.
    eng::Settings::setInt("ConsentValue", 2);
    ads->ShowInterstitial();                          // loaded before the consent: dropped, not shown
    EXPECT_EQ(0, showsOf(AdFormat::Interstitial));
    world().advance(1);
    EXPECT_TRUE(fake->loads().back().personalized);
    ads->ShowBanner(AdSize::banner(), AdPosition::TopLeft);
    world().advance(1);
    ASSERT_EQ(1u, fake->liveBanners().size());
    EXPECT_TRUE(fake->liveBanners()[0].personalized);

    eng::Settings::setInt("ConsentValue", 1);         // withdrawn
    // Here the facade is told, and the personalised banner has to go at once, without waiting for
    // a frame.
    ads->onConsentChanged();
    EXPECT_TRUE(fake->liveBanners().empty());
    ads->ShowInterstitial();
    EXPECT_EQ(0, showsOf(AdFormat::Interstitial));
    world().advance(1);
    ads->ShowInterstitial();
    // The two earlier requests met an ad from the other choice and showed nothing, so this is the
    // first show of the whole test.
    ASSERT_EQ(1, showsOf(AdFormat::Interstitial));
    EXPECT_FALSE(fake->shows().back().personalized);
}

TEST_F(Ads, TheFirstFacadeWinsAndSurvivesSceneLoads) {
    world().registerScene("Splash", 0, [] {});
    world().registerScene("Main Menu", 1, [] {});
    make();
    // The pointer can still be asked isAlive(), but the second facade has given way: Instance is
    // unchanged and the service is not initialised again.
    AdsManagerWrapper* second = AdsManagerWrapper::create({});
    EXPECT_FALSE(second->isAlive());
    EXPECT_EQ(ads, AdsManagerWrapper::Instance.get());
    EXPECT_EQ(1, fake->initCalls());
    // The change of scene comes before the service has answered, so ready() also proves that the
    // start-up sequence carries on in the new scene.
    world().loadScene(1);
    world().runFrames(2);
    ASSERT_TRUE(AdsManagerWrapper::Instance);
    ready();
    ads->ShowInterstitial();
    EXPECT_EQ(1, showsOf(AdFormat::Interstitial));
}

} // namespace
