// The one-bundle button in a fixture scene: its two looks, the download and the switch.
#include <gtest/gtest.h>

#include "frontend/DLCButton.h"
#include "platform/BundleCache.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "tests/support/Downloads.h"
#include "tests/support/LoopbackServer.h"

using eng::world;

namespace {

// Fixture whose scene builds a new DLCButton each time it is loaded, so dlc points at the button
// of the latest open() and is not usable before the first.
class DLC : public ::testing::Test {
protected:
    krtest::DataFolder data;
    krtest::LoopbackServer server;
    DLCButton* dlc = nullptr;
    std::string url;

    void SetUp() override {
        world().reset();
        eng::Settings::openInMemory();
        // The bundle is held in a static and outlives the world. It is dropped before and after
        // each test, or a later test could start with a bundle it never loaded.
        DLCButton::assetBundle.reset();
        // The address carries a query on purpose. The saved name, as file() shows, has neither the
        // query nor the extension: dlc_pictures.bundle?v=2 is stored as DLC/dlc_pictures.
        url = server.url("/dlc/dlc_pictures.bundle?v=2");
        world().registerScene("DLCScene", 9, [] { eng::newObject("ExtraKitchen"); });
        // The builder runs at each load and not here, so it reads url at that moment and sets dlc
        // anew.
        world().registerScene("DLCFixture", 8, [this] {
            eng::Object* o = eng::newObject("DLCButton");
            o->addComponent<eng::Image>();
            o->addComponent<eng::Button>();
            dlc = o->addComponent<DLCButton>();
            dlc->availableImage = eng::Sprite{"dlc_play"};
            dlc->downloadImage = eng::Sprite{"dlc_download"};
            dlc->dlcUrl = url;
            dlc->sceneName = "DLCScene";
            dlc->loading = eng::newObject("loading", o);
            // Starts hidden, because an active loading object is what the tests take as a download
            // in progress.
            dlc->loading->setActive(false);
            dlc->progressSlider = eng::newObject("progress", o)->addComponent<eng::Slider>();
            dlc->dlcText = eng::newObject("text", o)->addComponent<eng::Text>();
        });
    }
    void TearDown() override {
        world().reset();
        DLCButton::assetBundle.reset();
    }
    // Carries out the scene load at once, then gives the button 0.1 s to start, look for its file
    // and choose a look. A file the test wants found must therefore be written before this call.
    void open() {
        world().loadScene("DLCFixture");
        world().flushSceneLoad();
        krtest::pumpFor(0.1);
    }
    std::string file() const { return data.root() + "/DLC/dlc_pictures"; }
    // Three signs have to agree: the button can be pressed, the play sprite is set and the text is
    // gone. The download look differs in the sprite and the text but must be pressable as well.
    bool playLook() const {
        return dlc->button->interactable && dlc->buttonImage->sprite.name == "dlc_play" && dlc->dlcText->text.empty();
    }
    bool downloadLook() const {
        return dlc->button->interactable && dlc->buttonImage->sprite.name == "dlc_download" &&
               dlc->dlcText->text == DLCButton::kDownloadText;
    }
};

TEST_F(DLC, FilePresentAtStartShowsThePlayLookAndOpensItsScene) {
    ASSERT_TRUE(eng::files::makeDirs(data.root() + "/DLC"));
    ASSERT_TRUE(eng::files::writeTextAtomic(file(), krtest::fixture("dlc_pictures.bundle")));
    open();
    EXPECT_TRUE(dlc->downloaded);
    EXPECT_TRUE(playLook());
    EXPECT_EQ(dlc->sceneNames, std::vector<std::string>{"DLCScene"});
    EXPECT_TRUE(eng::resources::mounted("dlc_badge.png"));
    EXPECT_FALSE(dlc->progressSlider->gameObject()->activeSelf());
    world().tap(dlc->gameObject());
    // The tap only asks for the other scene; the frames after it let the change happen before the
    // name is read.
    world().frame(1.0 / 60.0);
    world().frame(1.0 / 60.0);
    EXPECT_EQ(world().activeSceneName(), "DLCScene");
    EXPECT_EQ(server.totalHits(), 0);
}

TEST_F(DLC, DownloadSwitchesToThePlayLook) {
    // Sent in pieces so that the download is still under way when the loading state is checked
    // shortly after the tap.
    server.serve("/dlc/dlc_pictures.bundle?v=2", krtest::fixture("dlc_pictures.bundle"), krtest::LoopbackServer::Mode::Pieces);
    open();
    EXPECT_FALSE(dlc->downloaded);
    EXPECT_TRUE(downloadLook());
    world().tap(dlc->gameObject());
    krtest::pumpFor(0.05);
    EXPECT_TRUE(dlc->loading->activeSelf());
    EXPECT_FALSE(dlc->button->interactable);
    // Waits for both, since the play look checked next also needs a button that can be pressed
    // again.
    ASSERT_TRUE(krtest::pumpUntil([&] { return dlc->downloaded && dlc->button->interactable; }));
    EXPECT_TRUE(playLook());
    EXPECT_FALSE(dlc->loading->activeSelf());
    EXPECT_EQ(eng::files::readText(file()), krtest::fixture("dlc_pictures.bundle"));
    EXPECT_EQ(server.hits("/dlc/dlc_pictures.bundle?v=2"), 1);
}

TEST_F(DLC, FailuresLeaveTheDownloadLookAndAUsableButton) {
    struct Case { const char* name; int status; krtest::LoopbackServer::Mode mode; std::string body; };
    const Case cases[] = {
        {"not found", 404, krtest::LoopbackServer::Mode::Whole, "x"},
        {"truncated", 200, krtest::LoopbackServer::Mode::Truncate, krtest::fixture("dlc_pictures.bundle")},
        // Arrives whole but is no bundle: written, fails to load, deleted.
        {"not a bundle", 200, krtest::LoopbackServer::Mode::Whole, "<html>sorry</html>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        krtest::LoopbackServer::Route r;
        r.status = c.status;
        r.mode = c.mode;
        r.body = c.body;
        // Each pass sets the route again and reloads the scene, so it begins with a new button. No
        // file is carried over either, as the pass before has checked that none was left.
        server.route("/dlc/dlc_pictures.bundle?v=2", r);
        open();
        world().tap(dlc->gameObject());
        ASSERT_TRUE(krtest::pumpUntil([&] { return !dlc->loading->activeSelf() && dlc->button->interactable; }));
        // A little extra time, so that anything still happening after the button is back would
        // show in the checks below.
        krtest::pumpFor(0.1);
        EXPECT_TRUE(downloadLook());
        EXPECT_FALSE(eng::files::exists(file()));
    }
}

TEST_F(DLC, ABadFileAtStartIsDeleted) {
    ASSERT_TRUE(eng::files::makeDirs(data.root() + "/DLC"));
    // The file is there but cannot be loaded as a bundle. If it were kept, every later start would
    // find it again, so it is deleted and the button offers the download.
    ASSERT_TRUE(eng::files::writeTextAtomic(file(), "cut short"));
    open();
    EXPECT_FALSE(dlc->downloaded);
    EXPECT_TRUE(downloadLook());
    EXPECT_FALSE(eng::files::exists(file()));
}

TEST_F(DLC, OfflineTapDoesNothing) {
    eng::net::forceReachability(false);
    open();
    world().tap(dlc->gameObject());
    // Long enough for a delayed request to show up, and the server must still have seen none.
    krtest::pumpFor(2.5);
    EXPECT_TRUE(downloadLook());
    EXPECT_EQ(server.totalHits(), 0);
}

} // namespace
