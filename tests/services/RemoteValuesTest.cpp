// Remote configuration over its stand-in: the server's values from a file in
// the player folder, on the hand-driven clock and a fixed wall clock.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/RemoteConfig.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "services/RemoteValues.h"
#include "tests/platform/TempDir.h"

namespace {

// Milliseconds counted from the first day of year 1, not from 1970: 63,934,142,400 seconds are
// 739,978.5 days, and the half day is noon.
constexpr int64_t kNoon = 63'934'142'400'000;   // 2026-12-29 12:00
constexpr int64_t kHour = 3'600'000;

// Plays server, player folder and clock for RemoteValues. serve() writes what the server would
// answer, iniliaze() starts the fetch, and a world frame delivers the result. newRun() drops what
// is held in memory while the folder and the clock stay, so what a later run still knows must come
// from the files. Log lines are collected for logged().
class Remote : public ::testing::Test {
protected:
    krtest::TempDir dir;
    std::vector<std::string> lines;
    void SetUp() override {
        eng::world().reset();
        eng::Settings::openInMemory();
        eng::files::setDataDir(dir.path());
        eng::clock::setFixedMillis(kNoon);
        newRun();
        eng::log::setSink([this](eng::LogLevel, const std::string& m) { lines.push_back(m); });
    }
    void TearDown() override {
        // The sink writes into this fixture's `lines`, so it is removed before anything else and
        // before the fixture is destroyed.
        eng::log::setSink(nullptr);
        eng::remote::reset();
        RemoteValues::resetForTests();
        eng::clock::setFixedMillis(0);
        eng::world().reset();
    }
    // The app quits and starts again: the files stay.
    static void newRun() {
        eng::remote::reset();
        RemoteValues::resetForTests();
    }
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the next line runs.
    void serve(const std::string& json) { std::ofstream(dir.path() + "/remote_config.json") << json; }
    bool logged(const std::string& text) const {
        for (auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    static std::string value(const std::string& key) { return RemoteValues::Instance().getRemoteValue(key).text; }
};

TEST_F(Remote, DefaultsAreRegisteredInOrderAndAnswerBeforeTheFetchEnds) {
    std::vector<std::string> keys;
    // Order counts as well as content, since the whole list is compared.
    for (auto& [k, v] : RemoteValues::defaultTable()) keys.push_back(k + "=" + v.text);
    EXPECT_EQ(keys, (std::vector<std::string>{"AdDelay=120", "NoBurnBoost=25", "InstantCookBoost=27",
                                              "HappyCustomerBoost=30", "DoubleCoinsBoostPrice=35",
                                              "CoinsOnRewardedVideo=100", "GameVersion=5.8"}));
    serve(R"({"AdDelay": 90})");
    RemoteValues::Instance().iniliaze();
    EXPECT_EQ(value("AdDelay"), "120");            // the answer comes in a later frame
    EXPECT_EQ(RemoteValues::Instance().getRemoteValue("NoBurnBoost").asLong(), 25);
    EXPECT_TRUE(logged("RemoteConfig::Getting Remote Value for Key: AdDelay Value:120"));
    eng::world().runFrames(1);
    EXPECT_EQ(value("AdDelay"), "90");
    EXPECT_EQ(value("GameVersion"), "5.8");        // not served: the default stays
    EXPECT_TRUE(logged("RemoteConfig::Fetch completed successfully!"));
    EXPECT_TRUE(logged("RemoteConfig::Remote data loaded and ready (last fetch time 2026-12-29 12:00:00)."));
}

TEST_F(Remote, OneFetchPerRunKeptAcrossARestartAndNoRefetchWithinFiveHours) {
    serve(R"({"CoinsOnRewardedVideo": "150"})");
    // The repeated calls must not add up: the server counter below stays at 1.
    for (int i = 0; i < 3; ++i) RemoteValues::Instance().iniliaze();   // menu, map, consent OK
    eng::world().runFrames(2);
    EXPECT_EQ(eng::remote::serverFetches(), 1);
    EXPECT_EQ(value("CoinsOnRewardedVideo"), "150");

    // Next run, 4 h 59 min later, with other values on the server: the cache answers.
    serve(R"({"CoinsOnRewardedVideo": "200"})");
    newRun();
    // Five hours less 60,000 ms is 4 h 59 min after the fetch, one minute inside the lifetime.
    eng::clock::advanceFixed(5 * kHour - 60'000);
    EXPECT_EQ(value("CoinsOnRewardedVideo"), "150");   // activated last run, before any fetch
    RemoteValues::Instance().iniliaze();
    eng::world().runFrames(1);
    // newRun() also set this counter back, so 0 means no server access in this run.
    EXPECT_EQ(eng::remote::serverFetches(), 0);   // served from the cache
    EXPECT_EQ(value("CoinsOnRewardedVideo"), "150");

    // A run past the lifetime reads the server again.
    newRun();
    // Two more minutes make 5 h 1 min since the only server fetch. If the cached answer of the
    // second run had renewed the lifetime, just 2 minutes would have passed and "150" would
    // remain.
    eng::clock::advanceFixed(2 * 60'000);
    RemoteValues::Instance().iniliaze();
    eng::world().runFrames(1);
    EXPECT_EQ(eng::remote::serverFetches(), 1);   // a new run counts from 0
    EXPECT_EQ(value("CoinsOnRewardedVideo"), "200");
}

TEST_F(Remote, FailedFetchesOnlyLogAndLeaveWhatWasInForce) {
    struct Case { const char* name; eng::remote::Outcome outcome; bool file; const char* line; };
    // The throttled row expects 13:00:00, one hour after the fixed noon.
    const Case cases[] = {
        {"no server file", eng::remote::Outcome::Serve, false, "RemoteConfig::Fetch failed for unknown reason"},
        {"error", eng::remote::Outcome::Error, true, "RemoteConfig::Fetch failed for unknown reason"},
        {"throttled", eng::remote::Outcome::Throttled, true, "RemoteConfig::Fetch throttled until 2026-12-29 13:00:00"},
        {"pending", eng::remote::Outcome::Pending, true, "RemoteConfig::Latest Fetch call still pending."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from nothing: the collected lines, the served file, the stored state and
        // the values in memory all go, or a result of the row before could satisfy the checks.
        lines.clear();
        std::remove((dir.path() + "/remote_config.json").c_str());
        std::remove((dir.path() + "/remote_config_state.json").c_str());
        newRun();
        if (c.file) serve(R"({"AdDelay": 5})");
        // Scripted after newRun(), which resets the remote layer, and before the fetch that is to
        // meet this outcome.
        eng::remote::scriptOutcome(c.outcome);
        RemoteValues::Instance().iniliaze();
        eng::world().runFrames(1);
        EXPECT_TRUE(logged(c.line));
        // Three of the rows serve 5, so 120 shows that the default stayed in force and not merely
        // that nothing was there to read.
        EXPECT_EQ(value("AdDelay"), "120");
        EXPECT_FALSE(logged("Remote data loaded"));
    }
}

TEST_F(Remote, AnUnreadableStateFileFallsBackToTheDefaults) {
    // Written before the first read of the run, so that read already meets the broken file; it
    // gives an empty text instead of an error, and the defaults still register afterwards.
    std::ofstream(dir.path() + "/remote_config_state.json") << "{ not json";
    EXPECT_EQ(value("InstantCookBoost"), "");   // no defaults registered yet in this run
    RemoteValues::Instance().iniliaze();
    EXPECT_EQ(value("InstantCookBoost"), "27");
    EXPECT_TRUE(logged("unreadable"));
}

} // namespace
