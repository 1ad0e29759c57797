#pragma once
// A real kitchen scene built from a small level table of the test's own: the
// long-lived services, player data in a scratch folder, the hand clock.
#include <string>

#include <gtest/gtest.h>

#include "foundation/ItemsEconomy.h"
#include "foundation/ProductsGame.h"
#include "foundation/achievementManager.h"
#include "kitchen/GameManager.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "scenes/KitchenScene.h"
#include "tests/platform/TempDir.h"

namespace stations_test {

class RealKitchenTest : public ::testing::Test {
protected:
    krtest::TempDir dataDir;
    GameManager* gm = nullptr;

    static constexpr double kStep = 1.0 / 60.0;

    explicit RealKitchenTest(const char* table) : table_(table) {}

    void SetUp() override {
        eng::world().reset();
        eng::Settings::openInMemory();
        eng::files::setDataDir(dataDir.path());
        {
            eng::BuildScope b;
            eng::Object* services = eng::newObject("Services");
            services->addComponent<ItemsEconomy>();
            services->addComponent<ProductsGame>();
            services->addComponent<achievementManager>();
        }
        eng::world().frame(kStep);   // the services start (the economy reads the shipped table)
    }
    void TearDown() override { eng::world().reset(); }

    // The level of the table in `scene`, run for `frames` frames.
    void play(const std::string& scene, int level, int frames = 1) {
        ASSERT_TRUE(ItemsEconomy::instance->loadLevelTable(table_));
        ASSERT_TRUE(ItemsEconomy::instance->initializeData(level, 1));
        {
            eng::BuildScope b;
            buildKitchenScene(scene);
        }
        for (int i = 0; i < frames; ++i) eng::world().frame(kStep);
        gm = GameManager::instance.get();
        ASSERT_NE(gm, nullptr);
    }

private:
    const char* table_ = nullptr;
};

} // namespace stations_test
