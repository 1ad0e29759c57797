/*
 * Gives each test an empty world, an in-memory settings store, cleared analytics and a scratch
 * folder named by KR_DATA_DIR; TearDown resets the world and puts the variable back. A derived
 * fixture calls this SetUp first, then adds its objects through build.
 */
#pragma once
// A fresh world and settings store with the data folder in a scratch directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Analytics.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "tests/platform/TempDir.h"

namespace krtest {

class FoundationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("KR_DATA_DIR")) oldDataDir = old;
        ::setenv("KR_DATA_DIR", dir.path().c_str(), 1);
        eng::world().reset();
        eng::Settings::openInMemory();
        eng::analytics::setFileOutput(false);
        eng::analytics::clearRecorded();
    }
    void TearDown() override {
        eng::world().reset();
        eng::analytics::setFileOutput(true);
        eng::analytics::clearRecorded();
        if (oldDataDir) ::setenv("KR_DATA_DIR", oldDataDir->c_str(), 1);
        else ::unsetenv("KR_DATA_DIR");
    }
    template <class T> T* build(const std::string& name) {
        eng::BuildScope b;
        return eng::world().createObject(name)->addComponent<T>();
    }

    TempDir dir;
    // Empty when the variable was not set, so that TearDown unsets it rather than leaving a blank
    // value.
    std::optional<std::string> oldDataDir;
};

} // namespace krtest
