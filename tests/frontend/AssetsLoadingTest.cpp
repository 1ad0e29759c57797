// Restaurant download against a loopback server: manifest, hash, cached
// download with progress, offline fall-backs, backups and refused downloads.
#include <gtest/gtest.h>

#include "frontend/AssetsLoadingScript.h"
#include "platform/BundleCache.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "tests/support/Downloads.h"
#include "tests/support/LoopbackServer.h"

using eng::world;
using Mode = krtest::LoopbackServer::Mode;

namespace {

// Fixture with a main and a backup address for both the manifest and the bundle. Only the main
// bundle route answers in pieces, which lets a test see the progress bar between empty and full.
class Download : public ::testing::Test {
protected:
    krtest::DataFolder data;
    krtest::LoopbackServer server;
    std::string bundle = krtest::fixture("restaurant2.bundle");
    // Worked out from the very bytes the server sends, so tests can compare it with the stored
    // setting and use it to find the cached file. It must stay below bundle, because members are
    // initialised in the order they are declared.
    std::string hash = eng::bundles::hashOf(bundle);
    // Not owned here. A test that resets the world has to set this to null as well, or start()
    // would go on using an object that is gone.
    AssetsLoadingScript* s = nullptr;
    int opened = 0;
    // World times, with -1 meaning not seen yet.
    double takenAt = -1, openedAt = -1;

    void SetUp() override {
        world().reset();
        eng::Settings::openInMemory();
        // create() hands back an existing singleton, so one left by an earlier test would be used
        // in place of a new one with this server's addresses.
        AssetsLoadingScript::instance = nullptr;
        AssetsLoadingScript::showTargetScreen = [this] {
            ++opened;
            openedAt = world().time().time;
        };
        server.serve("/v/manifest.bundle", krtest::fixture("manifest.bundle"));
        server.serve("/b/restaurant2.bundle", bundle, Mode::Pieces);
        server.serve("/backup/manifest.bundle", krtest::fixture("manifest.bundle"));
        server.serve("/backup/restaurant2.bundle", bundle);
    }
    void TearDown() override {
        world().reset();
        AssetsLoadingScript::instance = nullptr;
        // The callback captures the fixture but is held in a static, so it has to go before the
        // fixture does.
        AssetsLoadingScript::showTargetScreen = nullptr;
    }

    // The name, url, backup url and scene lists run in parallel: index 0 in each of them belongs
    // to restaurant2.
    AssetsLoadingScript::Config config() const {
        AssetsLoadingScript::Config c;
        c.versionUrl = server.url("/v/manifest.bundle");
        c.backupVersionUrl = server.url("/backup/manifest.bundle");
        c.assetBundleNames = {"restaurant2"};
        c.urls = {server.url("/b/restaurant2.bundle")};
        c.backupUrl = {server.url("/backup/restaurant2.bundle")};
        c.sceneNamesToAsseign = {"GamePlay (TableSecond)"};
        c.Instructions = {"Tip one", "Tip two"};
        return c;
    }
    // Creates the object only when s is null. A later call in the same test therefore starts
    // another run on the same object, with whatever addresses and texts the last run left in it.
    void start() {
        if (!s) s = AssetsLoadingScript::create(config());
        s->counter = 0;
        s->LoadDLCButton();
    }
    bool noticeShown() const { return s->internetConnectDialogue->activeSelf(); }
    // Runs until the target screen opens, noting when the bundle was taken.
    bool finish() {
        // The condition is checked again and again, and the guard on takenAt keeps the first
        // moment the bundle was seen. It ends on opened, which nothing here sets back, so a test
        // that wants a second run must zero opened first.
        return krtest::pumpUntil([&] {
            if (takenAt < 0 && s->assetBundle[0]) takenAt = world().time().time;
            return opened > 0;
        });
    }
};

TEST_F(Download, FirstDownloadStoresTheHashShowsProgressAndOpensTheTargetScreen) {
    start();
    EXPECT_TRUE(s->DLC_canvas->activeSelf());
    EXPECT_EQ(s->linkInfo->text, "DL");
    float midway = 0;
    ASSERT_TRUE(krtest::pumpUntil([&] {
        const float p = s->progressSlider->fillAmount;
        // Keeps the last fill strictly between 0 and 1. If the bar jumped straight from empty to
        // full, midway would stay 0 and the check after the loop would fail.
        if (p > 0 && p < 1) midway = p;
        if (takenAt < 0 && s->assetBundle[0]) takenAt = world().time().time;
        return opened > 0;
    }));
    EXPECT_GT(midway, 0.0f);
    EXPECT_EQ(eng::Settings::getString("HashCode" + std::string("restaurant2")), hash);
    // The target screen follows one second of world time after the bundle is taken. The tolerance
    // is there because both moments are only noticed on a frame.
    EXPECT_NEAR(openedAt - takenAt, 1.0, 0.05);
    EXPECT_TRUE(s->isDone);
    EXPECT_TRUE(s->isDownloaded[0]);
    EXPECT_FALSE(s->DLC_canvas->activeSelf());
    // The bar is emptied again at the end, so the next run does not begin with a full one.
    EXPECT_EQ(s->progressSlider->fillAmount, 0.0f);
    EXPECT_EQ(s->sceneNames, std::vector<std::string>{"GamePlay (TableSecond)"});
    EXPECT_TRUE(eng::resources::mounted("restaurant2_info"));
    EXPECT_TRUE(eng::files::isFile(eng::bundles::cachePath("restaurant2", hash)));
    EXPECT_FALSE(noticeShown());
    EXPECT_EQ(server.hits("/b/restaurant2.bundle"), 1);
}

TEST_F(Download, SecondStartTransfersNothing) {
    start();
    ASSERT_TRUE(finish());
    // Stands for an app restart: the objects and the singleton go, while the settings and the data
    // folder keep the hash and the cached file.
    world().reset();
    AssetsLoadingScript::instance = nullptr;
    s = nullptr;
    opened = 0;
    start();
    ASSERT_TRUE(finish());
    EXPECT_EQ(server.hits("/b/restaurant2.bundle"), 1);
    // The manifest is asked for at both starts, since it tells which hash is current; the bundle
    // itself came over the network just once.
    EXPECT_EQ(server.hits("/v/manifest.bundle"), 2);
}

TEST_F(Download, OfflineWithACachedCopyLoadsItWithoutTheNotice) {
    // Sets up both things a finished download leaves behind: the file cached under its hash, and
    // that hash in the settings.
    ASSERT_TRUE(eng::bundles::storeCached("restaurant2", hash, bundle));
    eng::Settings::setString("HashCode" + std::string("restaurant2"), hash);
    eng::net::forceReachability(false);
    start();
    bool noticeSeen = false;
    ASSERT_TRUE(krtest::pumpUntil([&] {
        // Collected over the whole run, because a notice that came up and was hidden again before
        // the end would slip past a single check afterwards.
        noticeSeen = noticeSeen || noticeShown();
        return opened > 0;
    }));
    EXPECT_FALSE(noticeSeen);
    EXPECT_EQ(s->downloadingText->text, "Loading . . .");
    EXPECT_EQ(server.totalHits(), 0);
}

TEST_F(Download, OfflineWithoutACopyShowsTheNoticeAndRetriesEveryTwoSeconds) {
    eng::net::forceReachability(false);
    // Has to exist before start(), or the first attempt would be missing from the captured lines.
    eng::LogCapture log;
    start();
    krtest::pumpFor(0.5);
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(s->ShowText->text, "Connect to Internet for Downloading Game Assets");
    // Counts attempts from the log and not from the server's hits, as a request refused for lack
    // of a connection leaves its trace there. Both words must be in the same line, so refusals of
    // anything else do not count.
    auto attempts = [&] {
        int n = 0;
        for (const auto& l : log.lines()) n += l.find("refused") != std::string::npos && l.find("manifest") != std::string::npos;
        return n;
    };
    EXPECT_EQ(attempts(), 1);
    // Brings the total to 4.7 s. Retries fall at about 2 s and 4 s, which with the first attempt
    // makes 3; the next one would come at about 6 s.
    krtest::pumpFor(4.2);
    EXPECT_EQ(attempts(), 3);
    EXPECT_EQ(opened, 0);

    // Takes back the forced answer. There is no new start() here: the retry loop that is already
    // running has to notice the connection and finish by itself.
    eng::net::forceReachability(std::nullopt);
    ASSERT_TRUE(finish());
    EXPECT_FALSE(noticeShown());
}

TEST_F(Download, FailingManifestSwitchesBothAddressesToTheBackups) {
    // Only the manifest fails, yet the bundle is then fetched from its backup too, although its
    // main address would have answered.
    server.fail("/v/manifest.bundle", 500);
    start();
    ASSERT_TRUE(finish());
    EXPECT_EQ(s->linkInfo->text, "BL");
    EXPECT_EQ(s->versionUrl, server.url("/backup/manifest.bundle"));
    EXPECT_EQ(s->dlcUrl, server.url("/backup/restaurant2.bundle"));
    EXPECT_EQ(server.hits("/backup/restaurant2.bundle"), 1);
    EXPECT_EQ(server.hits("/b/restaurant2.bundle"), 0);

    // The next start takes the bundle's own address again; the manifest stays on its backup.
    s->LoadDLCButton();
    EXPECT_EQ(s->dlcUrl, server.url("/b/restaurant2.bundle"));
    EXPECT_EQ(s->versionUrl, server.url("/backup/manifest.bundle"));
}

TEST_F(Download, FailingBackupsRetryOnlyEveryTwoSeconds) {
    server.fail("/v/manifest.bundle", 500);
    server.fail("/backup/manifest.bundle", 404);
    start();
    // In 7 s the retries fall at about 2, 4 and 6 s. With the first request to the backup that
    // makes 4 hits, and the bounds below allow one fewer or one more. The main manifest is asked
    // once because versionUrl stays on the backup after the switch.
    krtest::pumpFor(7);
    EXPECT_EQ(server.hits("/v/manifest.bundle"), 1);
    // First try, its backup, then one retry per 2 s.
    EXPECT_GE(server.hits("/backup/manifest.bundle"), 3);
    EXPECT_LE(server.hits("/backup/manifest.bundle"), 5);
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(opened, 0);
}

TEST_F(Download, RefusedDownloadsNeverOpenTheTargetScreen) {
    struct Case { const char* name; const char* manifest; Mode mode; int status; };
    // The first three cases spoil the answer for the bundle itself. The last two send it whole but
    // pair it with another manifest, so the bytes arrive in order and still must not be accepted.
    const Case cases[] = {
        {"truncated", "manifest.bundle", Mode::Truncate, 200},
        {"cut mid-way", "manifest.bundle", Mode::CutMidway, 200},
        {"server error", "manifest.bundle", Mode::Whole, 500},
        {"zero hash", "manifest_zero.bundle", Mode::Whole, 200},
        {"not listed", "manifest_other.bundle", Mode::Whole, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world().reset();
        AssetsLoadingScript::instance = nullptr;
        s = nullptr;
        opened = 0;
        // An older version in the cache stays as it is.
        const std::string older = krtest::fixture("dlc_pictures.bundle");
        ASSERT_TRUE(eng::bundles::storeCached("restaurant2", eng::bundles::hashOf(older), older));
        // Replaces the routes from SetUp. Main and backup get the same manifest, and further down
        // the same bundle answer, so that falling back cannot rescue the download.
        server.serve("/v/manifest.bundle", krtest::fixture(c.manifest));
        server.serve("/backup/manifest.bundle", krtest::fixture(c.manifest));
        krtest::LoopbackServer::Route r;
        r.status = c.status;
        r.body = bundle;
        r.mode = c.mode;
        server.route("/b/restaurant2.bundle", r);
        server.route("/backup/restaurant2.bundle", r);
        start();
        // Longer than the 2 s retry interval, so a retry is covered as well as the first try and
        // its backup.
        krtest::pumpFor(3);
        EXPECT_EQ(opened, 0);
        EXPECT_FALSE(s->assetBundle[0]);
        EXPECT_EQ(s->linkInfo->text, "BL");
        EXPECT_TRUE(noticeShown());
        EXPECT_FALSE(eng::files::exists(eng::bundles::cachePath("restaurant2", hash)));
        EXPECT_TRUE(eng::bundles::readCached("restaurant2", eng::bundles::hashOf(older)));
    }
}

TEST_F(Download, CorruptCachedFileIsReplaced) {
    ASSERT_TRUE(eng::files::makeDirs(data.root() + "/bundles/restaurant2"));
    // The bad file sits at exactly the path the real bundle would have. Its presence and name look
    // right, so only a check of the contents can lead to the download expected below.
    ASSERT_TRUE(eng::files::writeTextAtomic(eng::bundles::cachePath("restaurant2", hash), "garbage"));
    start();
    ASSERT_TRUE(finish());
    EXPECT_EQ(server.hits("/b/restaurant2.bundle"), 1);
    EXPECT_EQ(eng::bundles::readCached("restaurant2", hash), bundle);
}

TEST_F(Download, TheSingletonKeepsItsPanelsAcrossScenes) {
    start();
    ASSERT_TRUE(finish());
    AssetsLoadingScript* first = s;
    world().registerScene("Other", 7, [] {});
    world().loadScene("Other");
    // Gives the requested scene change a frame to take effect before the singleton is looked up
    // again.
    world().frame(1.0 / 60.0);
    ASSERT_EQ(AssetsLoadingScript::instance.get(), first);
    AssetsLoadingScript* copy = AssetsLoadingScript::create(config());
    EXPECT_EQ(copy, first);
    // If the second create() had left something to be removed later, it would go in this frame;
    // the panel must still be there afterwards.
    world().frame(1.0 / 60.0);
    ASSERT_TRUE(first->DLC_canvas);
    // finish() would otherwise end on the count left by the first run.
    opened = 0;
    first->LoadDLCButton();
    EXPECT_TRUE(first->DLC_canvas->activeSelf());
    ASSERT_TRUE(finish());
}

TEST_F(Download, ConfigurationComesFromTheDataFolder) {
    // With no downloads.json in the folder the configuration is simply empty.
    EXPECT_TRUE(AssetsLoadingScript::readConfig().assetBundleNames.empty());
    ASSERT_TRUE(eng::files::writeTextAtomic(data.path("downloads.json"), R"({
        "manifest": "https://cdn.example.com/manifest.bundle",
        "backupManifest": "https://backup.example.com/manifest.bundle",
        "bundles": [{"name": "restaurant3", "url": "https://cdn.example.com/restaurant3.bundle",
                     "backupUrl": "https://backup.example.com/restaurant3.bundle", "scene": "GamePlayBakery"}]})"));
    auto c = AssetsLoadingScript::readConfig();
    EXPECT_EQ(c.versionUrl, "https://cdn.example.com/manifest.bundle");
    ASSERT_EQ(c.assetBundleNames, std::vector<std::string>{"restaurant3"});
    EXPECT_EQ(c.backupUrl[0], "https://backup.example.com/restaurant3.bundle");
    EXPECT_EQ(c.sceneNamesToAsseign[0], "GamePlayBakery");

    // Well-formed JSON whose one entry has a path step in its name yields no bundles. The text
    // below that does not parse gives the same empty result, so a caller sees no difference
    // between the two.
    ASSERT_TRUE(eng::files::writeTextAtomic(data.path("downloads.json"), R"({"bundles": [{"name": "../x", "url": "u"}]})"));
    EXPECT_TRUE(AssetsLoadingScript::readConfig().assetBundleNames.empty());
    ASSERT_TRUE(eng::files::writeTextAtomic(data.path("downloads.json"), "{not json"));
    EXPECT_TRUE(AssetsLoadingScript::readConfig().assetBundleNames.empty());
}

} // namespace
