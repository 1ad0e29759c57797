// The level-end screen in a real kitchen scene, with the ads facade over the
// offline ads stand-in: rewards and map progress, the failed and bonus-over
// faces, the coins count-up and its interstitial, the video for extra coins,
// and the buttons that leave for the menu scene.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "kitchen/GameComplete.h"
#include "platform/Analytics.h"
#include "platform/FakeAds.h"
#include "platform/Sound.h"
#include "scenes/Boot.h"
#include "services/AdsManagerWrapper.h"
#include "tests/kitchen/LevelFixture.h"

using eng::ads::AdFormat;
using eng::ads::LoadOutcome;
using eng::ads::ShowOutcome;
using eng::Settings;
using eng::world;

namespace {

// Level 7 has three jobs: coins 400, the second with a burn side target, the
// third earns a key. Levels 1 to 6 only fill the table.
std::string endTable() {
    using namespace levelfixture;
    const std::string a1 = "{\"Order 1\": \"A1\"}";
    const std::string plain = job(fields(0, 0, 0, 100, 300), customers(a1, 5));
    std::string keyJob = job(fields(0, 0, 0, 400, 300), customers(a1, 5));
    // The builder writes the key as fixed text, so the search string has to match it to the
    // letter. It is eight characters long and its replacement has the same length.
    keyJob.replace(keyJob.find("\"Key\": 0"), 8, "\"Key\": 1");
    // Joined by hand because level() takes exactly two jobs. The middle job differs from the first
    // only in its last argument, side target number 1.
    const std::string level7 = "[" + job(fields(0, 0, 0, 400, 300), customers(a1, 5)) + ", " +
                               job(fields(0, 0, 0, 400, 300, 0, "", 1), customers(a1, 5)) + ", " + keyJob + "]";
    // Level n has to sit at position n, so a one-job filler takes position 0. This text opens two
    // more arrays than it closes; the "]]" on the return line closes them.
    std::string s = "[[[[{\"Time\": 0}]]";
    for (int i = 1; i < 7; ++i) s += ", " + level(plain, plain);
    return s + ", " + level7 + "]]";
}

// Opens a job for one frame, sets its result by hand and then calls the level-end screen directly.
// Several tests run SetUp() and TearDown() again for each case, on top of the framework's own
// calls, so both must bear being repeated.
class LevelEnd : public levelfixture::LevelPlay {
protected:
    std::shared_ptr<eng::ads::FakeAds> fake;
    AdsManagerWrapper* ads = nullptr;
    GameComplete* end = nullptr;
    // Outcomes scripted on the stand-in before the facade loads its slots.
    std::function<void(eng::ads::FakeAds&)> script;

    void SetUp() override {
        LevelPlay::SetUp();
        ASSERT_TRUE(economy->loadLevelTable(endTable()));
        registerAllScenes();   // build index 1, the menu
        Settings::setInt("ConsentValue", 2);   // analytics on; ads requested personalised
        fake = std::make_shared<eng::ads::FakeAds>();
        eng::ads::install(fake);
        // A script counts only if it was assigned before this line runs. The framework calls
        // SetUp() before the test body, so a test with a script has to call SetUp() again itself.
        if (script) script(*fake);
        AdsManagerWrapper::Setup setup;
        setup.rewardedInterstitialActive = false;
        setup.appOpenActive = false;
        ads = AdsManagerWrapper::create(setup);
        world().advance(2.5);
        ASSERT_TRUE(ads->InitSucceded);

        SoundManager* sound = SoundManager::_instance.get();
        sound->coinsCount = "coinsCount";
        sound->coinsAdd = {"coinsAdd"};
        sound->itemUnlock = {"itemUnlock"};
        sound->buttons = {"button"};
        sound->levelComplete = {"levelComplete"};
        sound->levelFail = {"levelFail"};
        // This marker is shared state outside the scene. Its neutral starting value lets a test
        // prove that a tap wrote "GameComplete" or "SkipLevel" into it.
        GameConstants::checkForWatchVideo = "CheckForRewardedVideo";
        // Events and sounds recorded during the setup are dropped, so logged() and effects() see
        // only what the test causes.
        eng::analytics::clearRecorded();
        if (auto* rec = eng::sound::recording()) rec->events.clear();
    }
    void TearDown() override {
        // The random source outlives the test: the fixed draws installed by the count-up test
        // would otherwise carry over into later ones.
        eng::random::setSource({});
        world().reset();
        eng::ads::install(nullptr);
    }

    // The job is being played with `coins` earned; the controller has decided it.
    GameComplete* atEndOf(int level, int job, int coins) {
        play(level, job);
        // Written after play(), because the controller starts in the one frame that play() runs.
        gm->currentCoins = coins;
        gm->isGameCompleted = true;
        end = gm->gameComplete.get();
        return end;
    }
    int showsOf(AdFormat f) const {
        int n = 0;
        for (auto& s : fake->shows()) n += s.format == f;
        return n;
    }
    // Volumes are compared exactly, which works because 0.5 and 1.0 have exact float values.
    // Without a recorder the count is 0.
    static int effects(const std::string& clip, float volume) {
        int n = 0;
        if (auto* rec = eng::sound::recording())
            for (auto& e : rec->events) n += e.kind == "effect" && e.clip == clip && e.volume == volume;
        return n;
    }
    static bool logged(const std::string& name) {
        for (auto& e : eng::analytics::recorded())
            if (e.name == name) return true;
        return false;
    }
    // Face 0 is the completed one; index 1 serves both the failed and the bonus-over face. The
    // text is only the label, and the button to tap is its parent.
    eng::Object* watchButton(size_t face) const { return end->watchVideoText[face]->gameObject()->parent(); }
    eng::Object* failPanel() const { return end->levelFailDialogue->parent(); }
    eng::Object* nextButton(const std::string& name) const {
        for (auto& b : end->nextButtons)
            if (b && b->name == name) return b.get();
        return nullptr;
    }
    int coins() const { return economy->SET_GET_TOTAL_COINS_OF_GAME(); }
};

// --- completed face

TEST_F(LevelEnd, AWonJobOpensTheNextJobAndLevelAndPaysItsGemsAndKeys) {
    struct Case { int job, coins, gems, keys; const char* label; const char* levelText; };
    const Case cases[] = {
        {1, 420, 2, 0, "2x Coins", "7 - 1"},
        {2, 1200, 3, 0, "300 Coins", "7 - 2"},
        {3, 998, 5, 1, "2x Coins", "7 - 3"},
    };
    for (const Case& c : cases) {
        SetUp();
        Settings::setInt("GotKeyOfLevel7", 9);   // a job without a key stores its 0 too
        const int gemsBefore = economy->SET_GET_TOTAL_GEMS_OF_GAME();
        atEndOf(7, c.job, c.coins)->levelCompleted();
        EXPECT_EQ(end->shownFace, "completed") << c.job;
        // Winning the first job is already enough to open level 8, since every pass starts from a
        // new player and expects the flag.
        EXPECT_EQ(Settings::getInt("LevelNumber8", 0), 1) << c.job;
        EXPECT_EQ(Settings::getInt("LevelNumberSubLevelsOfResturent7", 0), c.job) << c.job;
        EXPECT_EQ(Settings::getInt("GotKeyOfLevel7", -1), c.keys) << c.job;
        EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), gemsBefore + c.gems) << c.job;
        EXPECT_EQ(end->watchVideoText[0]->text, c.label) << c.job;
        EXPECT_EQ(end->levelText[0]->text, c.levelText) << c.job;
        EXPECT_EQ(Settings::getInt("isLevelCompleted", 0), 1);
        const Achievement& firstKey = achievementManager::instance->data.achievements[1];
        EXPECT_EQ(firstKey.status, c.keys ? 2 : 0) << c.job;
        EXPECT_EQ(firstKey.bar_filling, c.keys ? 1.0f : 0.0f) << c.job;
        EXPECT_TRUE(end->levelCompleteDialogue->activeInHierarchy());
        for (auto& stars : end->starsParticles) EXPECT_TRUE(stars->isPlaying());
        // Event names count jobs from 0, so job 1 logs "level_completed_7_0".
        EXPECT_TRUE(logged("level_completed_7_" + std::to_string(c.job - 1))) << c.job;

        // Once per kitchen start: a second call pays nothing more.
        end->levelCompleted();
        EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), gemsBefore + c.gems) << c.job;
        world().advance(1);
        EXPECT_EQ(world().timeScale(), 1.0f);   // the completed face leaves the clock running
        TearDown();
    }
}

TEST_F(LevelEnd, CoinsCountUpThenButtonsThenTheInterstitial) {
    // Each draw gives the highest value allowed, so a number drawn below 420 is 419. Until the
    // final "420" the text can then only be "0" or "419", which makes the random ticks checkable.
    eng::random::setSource([](int, int hi) { return hi > 0 ? hi - 1 : 0; });
    atEndOf(7, 1, 420)->levelCompleted();
    double finalAt = -1, buttonsAt = -1, adAt = -1;
    std::string comboWhenAd;
    bool onlyRandomBelowValue = true;
    const double step = 1.0 / 60.0;
    for (double t = step; t < 4.0; t += step) {
        world().runFrames(1);
        const std::string& total = end->totalCoinsText->text;
        // Has to come before the next check: on the frame that shows the final value, finalAt is
        // set first, so "420" itself is not taken for a stray number.
        if (finalAt < 0 && total == "420") finalAt = t;
        if (finalAt < 0 && total != "0" && total != "419") onlyRandomBelowValue = false;
        if (buttonsAt < 0 && nextButton("Next")->activeSelf()) buttonsAt = t;
        if (adAt < 0 && showsOf(AdFormat::Interstitial) == 1) {
            adAt = t;
            comboWhenAd = end->comboText->text;
        }
    }
    EXPECT_TRUE(onlyRandomBelowValue);
    // The expected sequence is the final number at about 2.1 s, the buttons 0.2 s later and the ad
    // 0.8 s after them. A tolerance of 0.1 s is six frames either way.
    EXPECT_NEAR(finalAt, 2.1, 0.1);
    EXPECT_NEAR(buttonsAt, 2.3, 0.1);
    EXPECT_NEAR(adAt, 3.1, 0.15);
    EXPECT_LT(finalAt, buttonsAt);
    EXPECT_LT(buttonsAt, adAt);
    EXPECT_EQ(comboWhenAd, "+0");
    EXPECT_EQ(showsOf(AdFormat::Interstitial), 1);
    EXPECT_EQ(effects("coinsCount", 0.5f), 20);   // twenty ticks, the last writes the value
    EXPECT_EQ(effects("coinsAdd", 1.0f), 1);
    EXPECT_EQ(effects("itemUnlock", 1.0f), 2);
    EXPECT_EQ(end->gemsText->text, "2");
    EXPECT_EQ(end->keyText->text, "0");
    // The banner at the top left, asked for when the face opened.
    auto banners = fake->liveBanners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].position, eng::ads::AdPosition::TopLeft);
    EXPECT_EQ(banners[0].size, eng::ads::AdSize::banner());
}

// Zero is the edge of the random count-up, as no smaller number can be drawn. The sequence must
// still run to its end, which the interstitial shows.
TEST_F(LevelEnd, CountUpOfNoCoinsShowsZero) {
    atEndOf(7, 1, 0)->levelCompleted();
    world().advance(3.5);
    EXPECT_EQ(end->totalCoinsText->text, "0");
    EXPECT_EQ(showsOf(AdFormat::Interstitial), 1);
}

// --- failed and bonus-over faces

TEST_F(LevelEnd, ALostJobTakesOneEnergyAndCountsOneFailureOnce) {
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(5);
    // Read back instead of assuming 5, so that the check below rests only on the change.
    const int energy = economy->SET_GET_TOTAL_ENERGY_OF_GAME();
    const int failed = achievementManager::instance->data.statistics.levels_failed;
    atEndOf(7, 2, 150)->levelFailed();
    // The first outcome wins. The three later calls may not charge energy again, count another
    // failure, change the face or open level 8.
    end->levelFailed();
    end->levelOver();
    end->levelCompleted();
    EXPECT_EQ(economy->SET_GET_TOTAL_ENERGY_OF_GAME(), energy - 1);
    EXPECT_EQ(achievementManager::instance->data.statistics.levels_failed, failed + 1);
    EXPECT_EQ(end->shownFace, "failed");
    EXPECT_EQ(Settings::getInt("LevelNumber8", 0), 0);

    EXPECT_EQ(end->levelText[1]->text, "Level 7 - 2");
    EXPECT_EQ(end->targetTextForLevelFail[0]->text, "150");
    EXPECT_EQ(end->targetTextForLevelFail[1]->text, "/400");
    EXPECT_EQ(end->targetImageOnLevelFail->sprite, eng::Sprite("coin"));
    EXPECT_EQ(end->watchVideoText[1]->text, "2x Coins");
    EXPECT_TRUE(end->sideTarget->enabled);   // the job forbids burning
    EXPECT_EQ(end->sideTarget->sprite, eng::Sprite("burn"));
    EXPECT_TRUE(end->levelFailDialogue->activeInHierarchy());
    EXPECT_FALSE(end->levelOverDialogue->activeSelf());
    EXPECT_TRUE(logged("level_failed_7_1"));

    // The pop to 1.2 and down to 0.8, then the clock stops.
    world().advance(0.5);
    EXPECT_EQ(world().timeScale(), 1.0f);
    world().advance(0.2);
    EXPECT_EQ(world().timeScale(), 0.0f);
    EXPECT_NEAR(end->levelFailDialogue->localScale().x, 0.8f, 1e-4);
}

TEST_F(LevelEnd, BonusLevelOverPaysFiveGemsPerThousandOnceAndEndsTheLevel) {
    struct Case { int coins, gems; const char* label; };
    // Only full thousands count: 2999 coins give 2 x 5 = 10 gems, and 999 give none.
    const Case cases[] = {{2999, 10, "100Coins"}, {999, 0, "1Coins"}};
    for (const Case& c : cases) {
        SetUp();
        Settings::setInt("BonusLevel", 1);
        Settings::setInt("isDoubleCoinsOn", 1);
        // The controller takes over the stored double-coins flag when it starts, so the settings
        // above have to be in place before play().
        play(7, 1);
        ASSERT_TRUE(gm->doubleCoinsOn);
        // Unlike atEndOf(), this leaves isGameCompleted alone, because levelOver() has to set it.
        gm->currentCoins = c.coins;
        end = gm->gameComplete.get();
        const int gemsBefore = economy->SET_GET_TOTAL_GEMS_OF_GAME();
        const int energy = economy->SET_GET_TOTAL_ENERGY_OF_GAME();
        const int failed = achievementManager::instance->data.statistics.levels_failed;

        end->levelOver();
        EXPECT_TRUE(gm->isGameCompleted) << c.coins;
        // The default of -1 tells a stored 0 from a missing key, so the flags must really have
        // been written.
        for (const char* flag : {"isAutoOnOfCustomer", "isAutoOnOfStove", "isInstantCookingOn", "isDoubleCoinsOn"})
            EXPECT_EQ(Settings::getInt(flag, -1), 0) << flag;
        EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), gemsBefore + c.gems) << c.coins;
        EXPECT_EQ(end->targetGemsTextForLevelover->text, std::to_string(c.gems));
        EXPECT_EQ(end->targetCoinsTextForLevelover->text, std::to_string(c.coins));
        EXPECT_EQ(end->watchVideoText[1]->text, c.label);
        EXPECT_EQ(end->levelText[1]->text, "Level 7 - 1");

        // A third event after the end repeats nothing.
        end->levelOver();
        end->levelFailed();
        EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), gemsBefore + c.gems);
        EXPECT_EQ(economy->SET_GET_TOTAL_ENERGY_OF_GAME(), energy);
        EXPECT_EQ(achievementManager::instance->data.statistics.levels_failed, failed);
        EXPECT_EQ(end->shownFace, "bonusOver");

        world().advance(0.7);
        EXPECT_EQ(world().timeScale(), 0.0f);
        EXPECT_NEAR(end->levelOverDialogue->localScale().x, 1.0f, 1e-4);
        EXPECT_TRUE(fake->liveBanners().empty());   // no banner on this face
        TearDown();
    }
}

// --- the video for extra coins

TEST_F(LevelEnd, TheVideoPaysItsCoinsOnceWhateverTheTaps) {
    struct Case { int coins, reward; };
    // The reward is twice the coins at 420 and 998, but a flat 300 at 1200, so the last two cases
    // lie on either side of the switch.
    const Case cases[] = {{420, 840}, {1200, 300}, {998, 1996}};
    for (const Case& c : cases) {
        SetUp();
        fake->knobs().holdShows = true;   // the video stays up until closed
        atEndOf(7, 1, c.coins)->levelCompleted();
        world().advance(3.5);             // the count-up is over
        // The interstitial comes about 3.1 s after the face opens, so it is up at 3.5 s.
        ASSERT_TRUE(fake->showing());     // the player closes its interstitial
        fake->closeShowing();
        world().runFrames(2);
        const int before = coins();
        EXPECT_TRUE(world().tap(watchButton(0)));
        EXPECT_EQ(GameConstants::checkForWatchVideo, "GameComplete");
        EXPECT_TRUE(logged("rewarded_ad_shown_coins_gameplay"));
        world().tap(watchButton(0));      // taps while the video is up
        // Calling the handler directly gets past anything that would stop a tap from reaching the
        // button, so the handler itself has to refuse the repeat.
        end->clickOnWatch();
        world().runFrames(2);
        fake->closeShowing(true);
        world().advance(0.1);
        EXPECT_EQ(coins(), before + c.reward) << c.coins;
        EXPECT_FALSE(watchButton(0)->activeSelf());
        EXPECT_FALSE(watchButton(1)->activeSelf());
        EXPECT_FALSE(end->reward_panel->activeSelf());

        // A new video is loaded by now; the offer is spent all the same.
        world().advance(2.5);
        EXPECT_EQ(end->totalCoinsText->text, std::to_string(c.reward));
        end->clickOnWatch();
        // Reports a finished video although none was asked for: the payment must be guarded in
        // this callback too, not only in the button's handler.
        end->onRewardedVideoCompleted();
        world().advance(1);
        // Shows are held open here, so a second video would wait unnoticed. Closing it as watched
        // would turn a wrong second show into a wrong payment that the coin check catches.
        if (fake->showing()) fake->closeShowing(true);
        world().advance(1);
        EXPECT_EQ(coins(), before + c.reward) << c.coins;
        EXPECT_EQ(showsOf(AdFormat::Rewarded), 1) << c.coins;
        TearDown();
    }
}

TEST_F(LevelEnd, NothingIsPaidWhenTheVideoFailsOrEarnsNoReward) {
    // The first two outcomes belong to the two rewarded slots. The show outcome matters only in
    // the last case, where a slot fills.
    struct Case { const char* name; LoadOutcome first, second; ShowOutcome show; int shows; };
    const Case cases[] = {
        {"no fill", LoadOutcome::NoFill, LoadOutcome::NoFill, ShowOutcome::Watched, 0},
        {"network error", LoadOutcome::NetworkError, LoadOutcome::InternalError, ShowOutcome::Watched, 0},
        {"closed early", LoadOutcome::Fill, LoadOutcome::Fill, ShowOutcome::Skipped, 1},
    };
    for (const Case& c : cases) {
        // The lambda refers to the current case, so it has to run within the same pass, as it does
        // in the SetUp() call below.
        script = [&c](eng::ads::FakeAds& f) {
            f.scriptLoad("rewarded-1", c.first);
            f.scriptLoad("rewarded-2", c.second);
            f.scriptShows("rewarded-1", {c.show});
        };
        SetUp();
        atEndOf(7, 1, 420)->levelCompleted();
        world().advance(3.5);
        const int before = coins();
        world().tap(watchButton(0));
        world().advance(2);
        EXPECT_EQ(showsOf(AdFormat::Rewarded), c.shows) << c.name;
        EXPECT_EQ(coins(), before) << c.name;
        EXPECT_TRUE(watchButton(0)->activeSelf()) << c.name;   // the offer stays
        EXPECT_TRUE(end->reward_panel->activeSelf()) << c.name;
        EXPECT_FALSE(end->isVideoRewardPaid) << c.name;
        TearDown();
    }
}

TEST_F(LevelEnd, TheSkipLevelVideoGrantsNothingAndLeavesTheCoinsOffer) {
    atEndOf(7, 2, 150)->levelFailed();
    world().advance(1);   // frozen on the failed face; ads run in real time
    ASSERT_EQ(world().timeScale(), 0.0f);
    const int before = coins();
    EXPECT_TRUE(world().tap(end->levelFailDialogue->findChild("SkipLevel")));
    EXPECT_EQ(GameConstants::checkForWatchVideo, "SkipLevel");
    EXPECT_TRUE(logged("rewardedAd_levelskip_7"));
    world().advance(2);
    EXPECT_EQ(showsOf(AdFormat::Rewarded), 1);
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(watchButton(1)->activeSelf());

    // The coins video still pays on the frozen face.
    EXPECT_TRUE(world().tap(watchButton(1)));
    world().advance(2);
    EXPECT_EQ(showsOf(AdFormat::Rewarded), 2);
    // The failed job earned 150 coins, so the doubled offer pays 300. The earlier skip video has
    // added nothing to this difference.
    EXPECT_EQ(coins(), before + 300);
    EXPECT_FALSE(watchButton(1)->activeSelf());
    EXPECT_EQ(world().timeScale(), 0.0f);
}

// --- leaving

TEST_F(LevelEnd, HomeNextAndReplayStoreTheirFlagsAndLoadTheMenuAfterThreeSeconds) {
    // A level and job of 99 mean that the button leaves the stored choice alone. Replay writes
    // back the job just played, counted from 0: job 2 of level 7 is stored as 7 and 1.
    struct Case { const char* button; int levelScreen, targetScreen, level, job; };
    const Case cases[] = {
        {"Home", 0, 0, 99, 99},
        {"Next", 1, 0, 99, 99},
        {"Replay", 1, 1, 7, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        Settings::setInt("ShouldLevelScreenActive", 5);
        Settings::setInt("shouldTargetScreenOn", 0);
        atEndOf(7, 2, 420);
        Settings::setInt("LevelNumber", 99);
        Settings::setInt("SubLevelsOfResturent", 99);
        end->levelCompleted();
        // Falls between the buttons, which appear at about 2.3 s, and the interstitial at about
        // 3.1 s, so no ad is up when the tap comes.
        world().advance(2.5);
        ASSERT_FALSE(fake->liveBanners().empty());
        ASSERT_TRUE(world().tap(nextButton(c.button))) << c.button;
        EXPECT_EQ(Settings::getInt("ShouldLevelScreenActive", -1), c.levelScreen) << c.button;
        EXPECT_EQ(Settings::getInt("shouldTargetScreenOn", -1), c.targetScreen) << c.button;
        EXPECT_EQ(Settings::getInt("LevelNumber", -1), c.level) << c.button;
        EXPECT_EQ(Settings::getInt("SubLevelsOfResturent", -1), c.job) << c.button;
        EXPECT_TRUE(gm->uiManager->loading->activeInHierarchy()) << c.button;
        EXPECT_EQ(effects("button", 1.0f), 1) << c.button;

        world().advance(2.9);
        EXPECT_EQ(world().activeSceneName(), "GamePlay") << c.button;
        world().advance(0.2);
        EXPECT_EQ(world().activeSceneIndex(), 1) << c.button;
        EXPECT_EQ(world().activeSceneName(), "Main Menu") << c.button;
        EXPECT_TRUE(fake->liveBanners().empty()) << c.button;
        TearDown();
    }
}

TEST_F(LevelEnd, LeavingAFrozenFaceRestartsTheClockEvenDuringItsPop) {
    // After 1.0 s the pop is over and the clock stands still; after 0.3 s the pop is still
    // running, and its end must not stop the clock once the player is leaving.
    for (double tapAt : {1.0, 0.3}) {
        SetUp();
        atEndOf(7, 2, 150)->levelFailed();
        world().advance(tapAt);
        ASSERT_TRUE(world().tap(failPanel()->findChild("Home"))) << tapAt;
        EXPECT_EQ(world().timeScale(), 1.0f);
        EXPECT_EQ(Settings::getInt("ShouldLevelScreenActive", -1), 0);
        world().advance(3.1);
        EXPECT_EQ(world().activeSceneName(), "Main Menu") << tapAt;
        EXPECT_EQ(world().timeScale(), 1.0f) << tapAt;
        TearDown();
    }
}

} // namespace
