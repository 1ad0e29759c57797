// From launch to the kitchen through the real scenes: the splash and its
// popup, the menu scene with its choosers, consent, rate prompt, back key, map
// face and the way into each kitchen, on the hand-driven clock.
#include <gtest/gtest.h>

#include "tests/platform/TempDir.h"

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/LocalizationManager.h"
#include "frontend/LevelManager.h"
#include "frontend/MainMenu.h"
#include "frontend/MainMenuUI.h"
#include "frontend/SceneLoading.h"
#include "frontend/UnlockLevelManager.h"
#include "kitchen/GameManager.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/FakeAds.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/RemoteConfig.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"
#include "platform/WebClient.h"
#include "platform/World.h"
#include "scenes/Boot.h"
#include "services/AdsManagerWrapper.h"
#include "services/Consent.h"
#include "services/ConsentStore.h"
#include "services/CustomAnalytics.h"
#include "services/GDRPPopupCallbacks.h"
#include "services/RemoteValues.h"

using eng::Settings;
using eng::world;

namespace {

constexpr int64_t kNoon = 63'934'142'400'000;   // 2026-12-29 12:00

class Boot : public ::testing::Test {
protected:
    krtest::TempDir scratch;
    std::shared_ptr<eng::ads::FakeAds> fake;
    std::vector<std::string> lines;

    void SetUp() override {
        eng::Settings::openInMemory();
        eng::files::setDataDir(scratch.path());
        eng::clock::setFixedMillis(kNoon);
        eng::net::forceReachability(false);   // the built-in policy text
        eng::analytics::setFileOutput(false);
        eng::log::setSink([this](eng::LogLevel, const std::string& m) { lines.push_back(m); });
        setStartLevel(0, 1);
    }
    void TearDown() override {
        world().reset();
        eng::log::setSink(nullptr);
        eng::ads::install(nullptr);
        eng::net::forceReachability(std::nullopt);
        eng::clock::setFixedMillis(0);
        setStartLevel(0, 1);
        newProcess();
    }
    // What a new process starts with; the player folder and settings stay.
    static void newProcess() {
        Consent::firstRunOnly = true;
        GDRPPopupCallbacks::isOpen = false;
        MainMenu::IsAds = false;
        RemoteValues::resetForTests();
        eng::remote::reset();
    }
    // A launch: index 0, the services made there, on a fresh ads stand-in.
    void launch() {
        world().reset();
        newProcess();
        fake = std::make_shared<eng::ads::FakeAds>();
        eng::ads::install(fake);
        eng::analytics::clearRecorded();
        eng::url::clearOpened();
        registerAllScenes();
        world().loadScene(0);
        world().flushSceneLoad();
        world().runFrames(1);
    }
    // A launch of a player who has accepted the splash popup and chosen English, up to the menu.
    void launchToMenu() {
        Settings::setInt("GDPR_pref", 1);
        Settings::setInt(GameConstants::isLanguageSelected, 1);
        Settings::setString(GameConstants::isSeletedLanguage, "localizedText_en.json");
        launch();
        world().advance(3.2);
        ASSERT_EQ(world().activeSceneName(), "Main Menu");
        if (fake->showing()) fake->closeShowing();   // the splash's app-open ad
        world().advance(2.2);   // the overlay has gone
    }
    static eng::Object* shown(const std::string& name) { return world().find(name); }
    static bool tap(const std::string& name) {
        eng::Object* o = world().find(name);
        return o && world().tap(o);
    }
    static MainMenuUI* ui() { return world().findObjectOfType<MainMenuUI>(true); }
    static std::vector<std::string> events() {
        std::vector<std::string> out;
        for (const auto& e : eng::analytics::recorded()) out.push_back(e.name);
        return out;
    }
    bool logged(const std::string& text) const {
        for (auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    int interShows() const {
        int n = 0;
        for (auto& s : fake->shows()) n += s.format == eng::ads::AdFormat::Interstitial;
        return n;
    }
};

TEST_F(Boot, StartArgumentsChooseLevelAndJob) {
    struct Case { std::vector<const char*> args; bool ok; int level; int job; };
    const Case cases[] = {
        {{"app"}, true, 0, 1},
        {{"app", "--level", "21", "--job", "2"}, true, 21, 2},
        {{"app", "--level", "4"}, true, 4, 1},
        {{"app", "--level"}, false, 0, 1},
        {{"app", "--level", "x2"}, false, 0, 1},
        {{"app", "--level", "0"}, false, 0, 1},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv;
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(applyStartArgs(static_cast<int>(argv.size()), argv.data()), c.ok);
        EXPECT_EQ(startLevel(), c.level);
        EXPECT_EQ(startJob(), c.job);
    }
}

TEST_F(Boot, AFreshInstallWaitsOnThePopupThenMeetsTheChooserAndTheConsentPanel) {
    launch();
    EXPECT_EQ(world().activeSceneIndex(), 0);
    ASSERT_NE(shown("GDPR_Popup"), nullptr);
    world().advance(10);
    EXPECT_EQ(world().activeSceneIndex(), 0);   // nothing but Accept goes on
    EXPECT_EQ(shown("Loading"), nullptr);
    // The services are up in the splash already.
    EXPECT_NE(AdsManagerWrapper::Instance.get(), nullptr);
    EXPECT_NE(LocalizationManager::instance.get(), nullptr);

    ASSERT_TRUE(tap("Accept"));
    EXPECT_EQ(Settings::getInt("GDPR_pref", 0), 1);
    world().advance(2.9);
    EXPECT_NE(shown("Loading"), nullptr);
    EXPECT_EQ(world().activeSceneIndex(), 0);
    world().advance(0.2);
    EXPECT_EQ(world().activeSceneName(), "Main Menu");

    world().advance(2.2);
    EXPECT_NE(shown("LanguageChooser"), nullptr);
    EXPECT_EQ(shown("MenuButtons"), nullptr);
    ASSERT_TRUE(tap("Language_localizedText_japanes"));
    EXPECT_EQ(shown("LanguageChooser"), nullptr);
    EXPECT_NE(shown("MenuButtons"), nullptr);
    world().runFrames(1);
    EXPECT_EQ(shown("MenuButtons")->findChild("Play")->findChild("Label")->getComponent<eng::Text>()->text, "プレイ");
    eng::Object* panel = shown("ConsentPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->findChild("Panel")->findChild("Text")->getComponent<eng::Text>()->text, Consent::defaultPolicyText);
    EXPECT_NE(world().find("Decline"), nullptr);

    // Nothing was chosen for the player: no stored consent, nothing reported, no personalised ad.
    EXPECT_FALSE(Settings::hasKey(ConsentStore::key));
    EXPECT_TRUE(events().empty());
    ASSERT_FALSE(fake->loads().empty());
    for (const auto& l : fake->loads()) EXPECT_FALSE(l.personalized) << l.adUnitId;

    // The next launch goes straight to the 3 s wait.
    launch();
    EXPECT_EQ(shown("GDPR_Popup"), nullptr);
    world().advance(3.1);
    EXPECT_EQ(world().activeSceneName(), "Main Menu");
}

TEST_F(Boot, ConsentPathsThroughTheMenu) {
    launchToMenu();
    // Fresh: the panel is up after the stored language is applied; reports are dropped.
    ASSERT_NE(shown("ConsentPanel"), nullptr);
    CustomAnalytics::logDesignEvent("probe");
    EXPECT_TRUE(events().empty());

    // Accept: the next event goes out in the same frame, the next load is personalised.
    ASSERT_TRUE(tap("Accept"));
    EXPECT_EQ(ConsentStore::get(), 2);
    CustomAnalytics::logDesignEvent("probe");
    EXPECT_EQ(events(), std::vector<std::string>{"probe"});
    world().advance(1.5);
    ASSERT_FALSE(fake->loads().empty());
    EXPECT_TRUE(fake->loads().back().personalized);
    EXPECT_TRUE(AdsManagerWrapper::Instance->IsInterstitialAvailable());

    // Withdrawal: stored 1 at once, the popup asks again, a personalised ad is never shown.
    ASSERT_TRUE(tap("SettingsButton"));
    world().advance(0.4);
    ASSERT_TRUE(tap("Privacy"));
    ASSERT_TRUE(tap("Yes"));
    EXPECT_EQ(ConsentStore::get(), 1);
    ASSERT_NE(shown("GDPRPopup"), nullptr);
    CustomAnalytics::logDesignEvent("probe");
    EXPECT_EQ(events(), std::vector<std::string>{"probe"});
    const int shows = interShows();
    AdsManagerWrapper::Instance->ShowInterstitial();
    EXPECT_EQ(interShows(), shows);
    ASSERT_TRUE(tap("Close"));   // leaves without a choice: still withdrawn
    EXPECT_EQ(shown("GDPRPopup"), nullptr);
    EXPECT_EQ(ConsentStore::get(), 1);

    // Declined: the panel comes back at the next launch, once; accepted there, never again.
    launchToMenu();
    ASSERT_NE(shown("ConsentPanel"), nullptr);
    ASSERT_TRUE(tap("Accept"));
    world().loadScene(1);
    world().advance(2.5);
    EXPECT_EQ(shown("ConsentPanel"), nullptr);
    launchToMenu();
    EXPECT_EQ(shown("ConsentPanel"), nullptr);
}

TEST_F(Boot, TheMenuPopupAcceptsInTwoStepsAndBringsTheOverlayBack) {
    launchToMenu();
    ASSERT_TRUE(tap("Decline"));
    EXPECT_EQ(ConsentStore::get(), 1);
    ASSERT_TRUE(tap("SettingsButton"));
    world().advance(0.4);
    ASSERT_TRUE(tap("Privacy"));
    ASSERT_TRUE(tap("Yes"));
    ASSERT_TRUE(tap("Accept"));
    ASSERT_NE(shown("OK"), nullptr);
    world().advance(3);   // the app-open ad has loaded again
    const int appOpens = [&] {
        int n = 0;
        for (auto& s : fake->shows()) n += s.format == eng::ads::AdFormat::AppOpen;
        return n;
    }();
    ASSERT_TRUE(tap("OK"));
    EXPECT_EQ(ConsentStore::get(), 2);
    EXPECT_EQ(Settings::getInt("GDRPEnable", -1), 1);
    EXPECT_EQ(events(), std::vector<std::string>{"First_Open"});
    ASSERT_NE(shown("SplashLoading"), nullptr);   // the overlay runs again
    world().advance(2.1);
    EXPECT_EQ(shown("SplashLoading"), nullptr);
    int after = 0;
    for (auto& s : fake->shows()) after += s.format == eng::ads::AdFormat::AppOpen;
    EXPECT_EQ(after, appOpens + 1);   // once, in the run whose popup was started
    EXPECT_FALSE(GDRPPopupCallbacks::isOpen);
}

TEST_F(Boot, TheMapOpensOnceAfterALevelAndTheRateCycleRunsOverFiftyStarts) {
    Settings::setInt("ShouldLevelScreenActive", 1);
    Settings::setInt(LevelManager::tutorialStartKey, 1);   // the map's first-run start is behind us
    launchToMenu();
    EXPECT_NE(shown("LevelSelection"), nullptr);
    EXPECT_EQ(shown("MainMenuScreen"), nullptr);
    EXPECT_TRUE(ui()->isOnLevelScreen);
    EXPECT_EQ(Settings::getInt("ShouldLevelScreenActive", -1), 0);
    EXPECT_EQ(Settings::getString("installDateDay"), "12/29/2026");
    world().loadScene(1);
    world().advance(2.5);
    EXPECT_EQ(shown("LevelSelection"), nullptr);
    EXPECT_NE(shown("MainMenuScreen"), nullptr);

    // Starts so far: 2 (counter now 3). Prompt at 3, 6, ... 48; 50 wraps to 1.
    std::vector<int> prompted;
    for (int start = 3; start <= 53; ++start) {
        world().loadScene(1);
        world().advance(0.1);
        if (shown("RateUsBackdrop")) prompted.push_back(MainMenu::countRate);
    }
    std::vector<int> want;
    for (int n = 3; n <= 48; n += 3) want.push_back(n);
    want.push_back(1 + 2);   // the next cycle's third start
    EXPECT_EQ(prompted, want);

    ASSERT_NE(shown("RateUsBackdrop"), nullptr);
    ASSERT_TRUE(tap("Yes"));
    EXPECT_EQ(Settings::getInt("RateOurGame", 0), 1);
    ASSERT_FALSE(eng::url::opened().empty());
    EXPECT_NE(eng::url::opened().back().find("com.kitchenrush.game"), std::string::npos);
}

TEST_F(Boot, TheBackKeyOpensTheExitDialogueOnceOnTheMenuOnly) {
    launchToMenu();
    // The version, on the bar and in the about dialogue each time it opens.
    EXPECT_EQ(ui()->gameVersion->text, std::string("V:") + KR_VERSION);
    ASSERT_TRUE(tap("SettingsButton"));
    world().advance(0.4);
    ASSERT_TRUE(tap("About"));
    ASSERT_NE(shown("VersionText"), nullptr);
    EXPECT_EQ(shown("VersionText")->getComponent<eng::Text>()->text, KR_VERSION);
    ASSERT_TRUE(world().tap(shown("AboutUs")->findChild("Cross")));
    world().advance(0.5);
    EXPECT_EQ(shown("AboutUs"), nullptr);

    world().pressBack();
    world().runFrames(1);
    ASSERT_NE(shown("ExitDialogue"), nullptr);
    world().advance(0.5);
    world().pressBack();
    world().runFrames(1);
    EXPECT_TRUE(ui()->isEscapPressed);
    ASSERT_TRUE(tap("Stay"));
    world().advance(0.5);
    EXPECT_EQ(shown("ExitDialogue"), nullptr);
    EXPECT_FALSE(ui()->isEscapPressed);

    Settings::setInt(LevelManager::tutorialStartKey, 1);   // no first-run start on the map
    ASSERT_TRUE(tap("Play"));   // the map: the back key is not ours there
    world().runFrames(1);
    world().pressBack();
    world().runFrames(1);
    EXPECT_EQ(shown("ExitDialogue"), nullptr);
    ASSERT_TRUE(tap("Home"));
    world().pressBack();
    world().advance(0.5);
    ASSERT_TRUE(tap("Quit"));
    EXPECT_TRUE(world().quitRequested());
}

TEST_F(Boot, EachRestaurantOpensItsKitchenAndAnUnknownOneStaysOnTheMap) {
    struct Case { int gp; const char* scene; };
    const Case cases[] = {{0, "GamePlay"}, {1, "GamePlay (TableSecond)"}, {2, "GamePlayBakery"},
                          {3, "GamePlayBakery"}, {7, "Main Menu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gp);
        launchToMenu();
        ASSERT_TRUE(ItemsEconomy::instance->initializeData(1, 1));
        ItemsEconomy::instance->gpNumber = c.gp;
        ui()->loadScene();
        EXPECT_EQ(ui()->loading->activeSelf(), c.gp != 7);
        world().runFrames(3);
        EXPECT_EQ(world().activeSceneName(), c.scene);
    }
    EXPECT_TRUE(logged("restaurant 7 has no kitchen scene"));
}

TEST_F(Boot, PlayOpensTheMapWhoseFirstViewStartsTheFirstJobAndALaterPlayShowsAnInterstitial) {
    launchToMenu();
    ASSERT_TRUE(tap("Play"));
    EXPECT_EQ(interShows(), 0);   // no level played in this run yet
    EXPECT_TRUE(ui()->isOnLevelScreen);
    EXPECT_NE(shown("LevelSelection"), nullptr);
    world().advance(3.5);
    EXPECT_EQ(world().activeSceneName(), "GamePlay");
    EXPECT_EQ(Settings::getInt("LevelNumber", 0), 1);
    EXPECT_EQ(Settings::getInt("SubLevelsOfResturent", 0), 1);
    EXPECT_EQ(Settings::getInt("BonusLevel", -1), 0);
    ASSERT_NE(GameManager::instance.get(), nullptr);
    EXPECT_EQ(GameManager::instance->levelNumber, 1);
    EXPECT_TRUE(MainMenu::IsAds);

    // Back on the menu in the same run: Play asks for an interstitial first.
    world().loadScene(1);
    world().advance(3);
    ASSERT_TRUE(tap("Play"));
    EXPECT_EQ(interShows(), 1);
}

TEST_F(Boot, AStartJobOpensItsKitchenAndAnUnknownOneStartsAsUsual) {
    setStartLevel(21, 2);
    launch();
    world().runFrames(2);
    EXPECT_EQ(world().activeSceneName(), "GamePlayBakery");
    EXPECT_EQ(Settings::getInt("LevelNumber", 0), 21);
    EXPECT_EQ(Settings::getInt("SubLevelsOfResturent", 0), 2);
    ASSERT_NE(GameManager::instance.get(), nullptr);
    EXPECT_EQ(GameManager::instance->levelNumber, 21);
    EXPECT_EQ(GameManager::instance->subLevelNumber, 1);
    EXPECT_FALSE(Settings::hasKey("GDPR_pref"));   // the popup was skipped, not answered

    setStartLevel(1, 9);
    launch();
    world().runFrames(2);
    EXPECT_EQ(world().activeSceneIndex(), 0);
    EXPECT_NE(shown("GDPR_Popup"), nullptr);
    EXPECT_TRUE(logged("level 1 job 9 cannot be loaded"));
}

TEST_F(Boot, LevelsFromTwentyOneAreLockedAgainOnceAndTheGrantsStayOff) {
    for (int n : {20, 21, 22, 160}) Settings::setInt(GameConstants::levelNumber + std::to_string(n), 1);
    launchToMenu();
    EXPECT_EQ(Settings::getInt("LevelNumber20", 0), 1);
    for (int n : {21, 22, 160}) EXPECT_EQ(Settings::getInt(GameConstants::levelNumber + std::to_string(n), -1), 0) << n;
    EXPECT_FALSE(Settings::hasKey("CoinsUnlockkk"));
    Settings::setInt("LevelNumber21", 1);
    world().loadScene(1);
    world().runFrames(2);
    EXPECT_EQ(Settings::getInt("LevelNumber21", 0), 1);   // once per installation
}

TEST_F(Boot, ASecondLoadRequestCancelsTheFirstAndEachRunCleansUpOnlyItsOwn) {
    launchToMenu();
    auto* loader = ui()->gameObject()->addComponent<AsyncSceneLoading>();
    loader->LoadNewScene("GamePlay (TableSecond)");
    ASSERT_NE(loader->cts, nullptr);
    auto first = loader->cts;
    loader->LoadNewScene("GamePlay (TableSecond)");   // cancels, starts nothing
    EXPECT_EQ(loader->cts, nullptr);
    EXPECT_TRUE(first->isCancelled());
    loader->LoadNewScene("GamePlayBakery");             // a new run with its own source
    auto second = loader->cts;
    ASSERT_NE(second, nullptr);
    world().runFrames(1);                                // the first run ends quietly
    EXPECT_EQ(loader->cts, second);
    EXPECT_FALSE(second->isCancelled());
    world().runFrames(10);
    EXPECT_EQ(world().activeSceneName(), "GamePlayBakery");
}

} // namespace
