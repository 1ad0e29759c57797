// The download panel in a real window, mid-transfer: the bundle's server
// stalls after half of it, so the bar stands part-way while the screenshot is taken.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "frontend/AssetsLoadingScript.h"
#include "platform/Settings.h"
#include "platform/desktop/DesktopApp.h"
#include "tests/desktop/AppRunner.h"
#include "tests/support/Downloads.h"
#include "tests/support/LoopbackServer.h"

namespace {

TEST(DesktopDownload, PanelMidTransfer) {
    const std::string display = krtest::XDisplay::name();
    if (display.empty()) GTEST_SKIP() << "no X display and no Xvfb";
    ::setenv("DISPLAY", display.c_str(), 1);
    krtest::DataFolder data;
    krtest::LoopbackServer server;
    server.serve("/v/manifest.bundle", krtest::fixture("manifest.bundle"));
    server.serve("/b/restaurant2.bundle", krtest::fixture("restaurant2.bundle"), krtest::LoopbackServer::Mode::Stall);

    const std::string shot = krtest::shotPath("download-panel.png");
    std::filesystem::remove(shot);
    eng::desktop::Options o;
    o.windowW = 960;
    o.windowH = 540;
    o.mute = true;
    o.screenshot = shot;
    o.after = 2.0;
    eng::world().reset();
    eng::Settings::openInMemory();
    AssetsLoadingScript::instance = nullptr;
    AssetsLoadingScript* s = nullptr;
    // The window's system libraries (display, GL driver, bus) keep allocations
    // for the life of the process; the game's own code is leak-checked in krtests.
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
    {
        eng::desktop::App app(o, "download");
        ASSERT_TRUE(app.init());
        // The game's flat colours for the panel's pictures (the app's sprite table is not linked here).
        app.setEmojiLookup([](const std::string& sprite) -> std::string {
            if (sprite == "panel_dim") return "#000000a0";
            if (sprite == "panel_dialogue") return "#fff4dc";
            if (sprite == "panel_barback") return "#5a4638";
            if (sprite == "bar_fill") return "#ffc83a";
            return "";
        });
        AssetsLoadingScript::Config c;
        c.versionUrl = server.url("/v/manifest.bundle");
        c.backupVersionUrl = c.versionUrl;
        c.assetBundleNames = {"restaurant2"};
        c.urls = {server.url("/b/restaurant2.bundle")};
        c.backupUrl = c.urls;
        c.sceneNamesToAsseign = {"GamePlay (TableSecond)"};
        s = AssetsLoadingScript::create(c);
        s->LoadDLCButton();
        app.run();
        EXPECT_TRUE(app.screenshotWritten());
        EXPECT_GT(s->progressSlider->fillAmount, 0.0f);
        EXPECT_LT(s->progressSlider->fillAmount, 1.0f);
        EXPECT_TRUE(s->downloadingPanel->activeInHierarchy());
        EXPECT_FALSE(s->isDone);
    }
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    krtest::Shot png(shot);
    ASSERT_TRUE(png.ok());
    EXPECT_GE(png.colours(0, 0, png.w, png.h, 0.002), 3);
    eng::world().reset();
    AssetsLoadingScript::instance = nullptr;
}

} // namespace
