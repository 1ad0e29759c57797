// The player's privacy choice: one writer, the ads facade and analytics
// following it, and the consent panel with its policy text.
#include <gtest/gtest.h>

#include "platform/Analytics.h"
#include "platform/FakeAds.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"
#include "platform/WebClient.h"
#include "platform/World.h"
#include "services/AdsManagerWrapper.h"
#include "services/Consent.h"
#include "services/ConsentStore.h"
#include "services/CustomAnalytics.h"
#include "tests/support/Downloads.h"
#include "tests/support/LoopbackServer.h"

using eng::ads::AdFormat;
using eng::world;

namespace {

// Fixture with a running facade and no stored choice. Of the four full-screen slots only the
// interstitial stays on, which keeps the ad side down to one ad at a time. Events are recorded in
// memory and not written to a file.
class ConsentPaths : public ::testing::Test {
protected:
    std::shared_ptr<eng::ads::FakeAds> fake;
    AdsManagerWrapper* ads = nullptr;
    void SetUp() override {
        world().reset();
        eng::Settings::openInMemory();
        AdsManagerWrapper::Instance = nullptr;
        fake = std::make_shared<eng::ads::FakeAds>();
        eng::ads::install(fake);
        eng::analytics::setFileOutput(false);
        eng::analytics::clearRecorded();
        AdsManagerWrapper::Setup s;
        s.rewardedActive = s.rewardedInterstitialActive = s.appOpenActive = false;
        ads = AdsManagerWrapper::create(s);
        // Runs the start-up to its end, so a test begins with an interstitial loaded before the
        // player has been asked. If the check fails, gtest skips the test body.
        world().advance(2.5);
        ASSERT_TRUE(ads->InitSucceded);
    }
    void TearDown() override {
        world().reset();
        eng::ads::install(nullptr);
    }
    // The list grows through a test, so callers compare the size before and after an event.
    static size_t sent() { return eng::analytics::recorded().size(); }
    int interShows() const {
        int n = 0;
        for (auto& s : fake->shows()) n += s.format == AdFormat::Interstitial;
        return n;
    }
};

// Each row: the choice stored (none for a fresh install), then one event and
// one interstitial asked for in the same frame, and the interstitial after the reload.
TEST_F(ConsentPaths, AnalyticsAndAdsFollowEachChoiceAtOnce) {
    // A store of -1 writes nothing. staleAdShown refers to the first request, made right after the
    // choice, and nextPersonalised to the one after the reload.
    struct Row { const char* path; int store; bool eventSent; bool staleAdShown; bool nextPersonalised; };
    // The rows run in order on one facade, so their order matters: a row starts with the ad loaded
    // under the row before. For "accepted" that ad is not personalised, so it is discarded, the
    // event is sent, and the ad shown a second later is personalised.
    const Row rows[] = {
        {"fresh install", -1, false, true, false},
        {"accepted", ConsentStore::kAccepted, true, false, true},
        {"withdrawn", ConsentStore::kDeclined, false, false, false},
        {"accepted again", ConsentStore::kAccepted, true, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        world().advance(1);   // an interstitial is loaded under the choice before
        if (r.store >= 0) ConsentStore::set(r.store);
        // No key means not asked yet, which is kept apart from a stored refusal even though
        // neither sends events.
        EXPECT_EQ(eng::Settings::hasKey(ConsentStore::key), r.store >= 0);
        const size_t before = sent();
        // The clock does not move between the write and these two calls, so the new choice has to
        // count without waiting for a frame.
        CustomAnalytics::logDesignEvent("Play");
        EXPECT_EQ(sent() - before, r.eventSent ? 1u : 0u);
        const int shows = interShows();
        ads->ShowInterstitial();
        EXPECT_EQ(interShows() - shows, r.staleAdShown ? 1 : 0);   // loaded under the other choice: discarded
        world().advance(1);
        ads->ShowInterstitial();
        // Stops here if nothing has been shown, because back() on an empty list is undefined.
        ASSERT_GE(interShows(), 1);
        EXPECT_EQ(fake->shows().back().personalized, r.nextPersonalised);
        world().advance(1);   // closed; the next loads
    }
}

TEST_F(ConsentPaths, ListenersHearEveryWriteAfterItIsStored) {
    std::vector<std::pair<int, int>> heard;   // (told, stored when told)
    // The listener reads the store while it is being told. Equal values in a pair prove that the
    // write comes before the call. It holds a reference to a local list, so it is removed before
    // the test ends.
    const int token = ConsentStore::addListener([&](int v) { heard.emplace_back(v, ConsentStore::get()); });
    ConsentStore::set(2);
    ConsentStore::set(1);
    ConsentStore::removeListener(token);
    // Written after the removal, so it must not add a third pair.
    ConsentStore::set(2);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{2, 2}, {1, 1}}));
}

// The panel in a bare scene: heading, text, the three buttons.
class ConsentPanel : public ::testing::Test {
protected:
    Consent* panel = nullptr;
    eng::Text* text = nullptr;
    eng::Text* heading = nullptr;
    krtest::LoopbackServer server;

    void SetUp() override {
        world().reset();
        eng::Settings::openInMemory();
        // This static flag goes to false once a panel has shown its text. It is raised again so
        // that a test starts as a first run.
        Consent::firstRunOnly = true;
        eng::url::clearOpened();
    }
    void TearDown() override {
        // The network is stopped before the world is cleared, while the panel that may have asked
        // for a download still exists. The forced reachability is global too and would reach later
        // tests if it were not lifted.
        eng::net::shutdown();
        eng::net::forceReachability(std::nullopt);
        Consent::firstRunOnly = true;
        world().reset();
    }
    // Builds the panel with its fields wired inside one build scope. The buttons start hidden and
    // the panel reveals them when its text is ready, so buttonsShown() doubles as the sign that
    // loading has ended.
    void build(const std::string& textLink, bool visible = true) {
        eng::BuildScope b;
        eng::Object* o = eng::newObject("Consent");
        o->setActive(visible);
        panel = o->addComponent<Consent>();
        panel->privacyTextLink = textLink;
        text = eng::newObject("Text", o)->addComponent<eng::Text>();
        heading = eng::newObject("Heading", o)->addComponent<eng::Text>();
        panel->mText = text;
        panel->Heading = heading;
        for (auto* ref : {&panel->AcceptButton, &panel->DeclineButton, &panel->PrivacyPolicyButton}) {
            eng::Object* button = eng::newObject("Button", o);
            button->setActive(false);
            *ref = button;
        }
    }
    bool buttonsShown() const {
        return panel->AcceptButton->activeSelf() && panel->DeclineButton->activeSelf() &&
               panel->PrivacyPolicyButton->activeSelf();
    }
    // Keeps pumping because the download goes through a real local server. The ASSERT leaves only
    // this helper, so the test goes on after a failure.
    void waitForText() { ASSERT_TRUE(krtest::pumpUntil([&] { return buttonsShown(); })); }
};

TEST_F(ConsentPanel, TheBuiltInTextIsWrittenAsItStands) {
    // An exact comparison: a change to the wording in the panel has to be made here as well.
    EXPECT_EQ(Consent::defaultPolicyText,
              "To make this game more fun to you we track how to play it. For example we track when you complete or "
              "Fail a specific level /tWe also want to show you some personalized Advertisements but we need yout "
              "consent for it. Please make a choice.");
}

// Page words are looked for as plain text, with or without brackets, so even "no script here" is
// refused. The last row has harmless words but status 404, so the status alone is enough to refuse
// a body. A refused text is replaced by the built-in one.
TEST_F(ConsentPanel, ADownloadedTextStandsOnlyWhenItIsPlainText) {
    struct Case { const char* name; int status; std::string body; bool used; };
    const Case cases[] = {
        {"plain", 200, "We count levels won and lost.", true},
        {"a web page", 200, "<html><head></head><body>policy</body></html>", false},
        {"a word of a page anywhere", 200, "Every element of play is counted.", false},
        {"div", 200, "a div", false},
        {"script", 200, "no script here", false},
        {"an error status", 404, "We count nothing.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the panel of the row before. The server stays, and the route for the same path
        // is replaced with this row's answer.
        world().reset();
        Consent::firstRunOnly = true;
        krtest::LoopbackServer::Route route;
        route.status = c.status;
        route.body = c.body;
        server.route("/policy.txt", route);
        build(server.url("/policy.txt"));
        EXPECT_FALSE(buttonsShown());   // hidden until the text is ready
        waitForText();
        EXPECT_EQ(heading->text, "Consent Required!");
        EXPECT_EQ(text->text, c.used ? c.body : Consent::defaultPolicyText);
        EXPECT_FALSE(Consent::firstRunOnly);
    }
}

TEST_F(ConsentPanel, OfflineOrAnAddressThatIsNotHttpsShowsTheBuiltInTextAtOnce) {
    eng::net::forceReachability(false);
    // No frame is run before the checks: offline, the text and buttons are ready as soon as the
    // panel is built.
    build(server.url("/policy.txt"));
    EXPECT_TRUE(buttonsShown());
    EXPECT_EQ(text->text, Consent::defaultPolicyText);

    // Forced online, so that the plain http address is the only reason left for using the built-in
    // text.
    eng::net::forceReachability(true);
    world().reset();
    Consent::firstRunOnly = true;
    const int requests = eng::net::requestCount();
    build("http://policy.example.com/policy.txt");
    world().runFrames(1);
    EXPECT_TRUE(buttonsShown());
    EXPECT_EQ(text->text, Consent::defaultPolicyText);
    // An unchanged count shows that the address was refused before a request went out, not after a
    // failed one.
    EXPECT_EQ(eng::net::requestCount(), requests);
}

TEST_F(ConsentPanel, AcceptedHidesAtOnceAndADeclineAsksAgainAtTheNextShowing) {
    // Stored before the panel is built: it finds the accepted choice while starting and hides
    // itself without a frame or a download.
    eng::Settings::setInt(ConsentStore::key, 2);
    build(server.url("/policy.txt"));
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    world().reset();
    // Empties the settings, so the second half starts with no choice stored.
    eng::Settings::openInMemory();
    Consent::firstRunOnly = true;
    server.route("/policy.txt", {200, "Plain words.", krtest::LoopbackServer::Mode::Whole, ""});
    build(server.url("/policy.txt"));
    waitForText();
    panel->ConsentDeclined();
    EXPECT_EQ(ConsentStore::get(), ConsentStore::kDeclined);
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    // Taken after the first download, so the check below counts only the request made by the
    // second showing. A stored refusal does not hide the panel the way an acceptance does.
    const int requests = eng::net::requestCount();
    panel->gameObject()->setActive(true);   // shown again in the same run: downloads again
    waitForText();
    EXPECT_EQ(eng::net::requestCount(), requests + 1);
    panel->ConsentAccepted();
    EXPECT_EQ(ConsentStore::get(), ConsentStore::kAccepted);
    panel->PrivacyPolicy();
    EXPECT_EQ(eng::url::opened().back(), panel->privacyLink);
}

} // namespace
