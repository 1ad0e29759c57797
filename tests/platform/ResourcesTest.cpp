// Text resources by name from the resource folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "tests/platform/TempDir.h"

using namespace eng;

TEST(ResourcesTest, LoadsByNameWithJsonFirstAndRefusesTheRest) {
    krtest::TempDir tmp;
    files::writeTextAtomic(tmp / "GameData.json", "[1]");
    // Shares its base name with GameData.json, so the load below shows which extension is tried
    // first.
    files::writeTextAtomic(tmp / "GameData.txt", "not me");
    files::writeTextAtomic(tmp / "localizedText_en.txt", "en");
    files::writeTextAtomic(tmp / "plain", "p");
    // Lies one level above res, so "../secret" names a file that exists: a null result there means
    // the name was refused, not that nothing was found.
    files::writeTextAtomic(tmp / "secret.json", "outside");
    files::makeDirs(tmp / "res");
    files::writeTextAtomic(tmp / "res/Inside.json", "in");

    resources::setDir(tmp.path());
    EXPECT_EQ(resources::dir(), tmp.path());
    EXPECT_EQ(resources::loadText("GameData"), "[1]");
    EXPECT_EQ(resources::loadText("localizedText_en"), "en");
    EXPECT_EQ(resources::loadText("plain"), "p");
    {
        LogCapture logs;
        EXPECT_EQ(resources::loadText("CookingAchievements"), std::nullopt);
        EXPECT_TRUE(logs.contains("missing"));
    }

    resources::setDir(tmp / "res");
    EXPECT_EQ(resources::loadText("Inside"), "in");
    {
        LogCapture quiet;
        for (const char* bad : {"../secret", "/etc/passwd", "", "..", "a\\b"})
            EXPECT_EQ(resources::loadText(bad), std::nullopt) << bad;
    }

    // The flag wins over the environment, which wins over the rest.
    const char* old = std::getenv("KR_RESOURCES_DIR");
    // Copied because the setenv below may invalidate the pointer getenv returned.
    const std::string saved = old ? old : "";
    ::setenv("KR_RESOURCES_DIR", tmp.path().c_str(), 1);
    // The environment now names tmp, yet the folder given to setDir still wins.
    EXPECT_EQ(resources::dir(), tmp / "res");
    // An empty name drops the set folder, which lets the environment through.
    resources::setDir("");
    EXPECT_EQ(resources::dir(), tmp.path());
    // Restores the process-wide variable for the tests that follow.
    if (old) ::setenv("KR_RESOURCES_DIR", saved.c_str(), 1); else ::unsetenv("KR_RESOURCES_DIR");
    EXPECT_FALSE(resources::dir().empty());
}
