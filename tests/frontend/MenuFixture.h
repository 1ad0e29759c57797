#pragma once
// The menu's panels built into a bare scene over the real services, on the
// hand-driven clock and a fixed wall clock.
#include <gtest/gtest.h>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "services/CustomAnalytics.h"
#include "tests/kitchen/KitchenServices.h"
#include "tests/support/Analytics.h"

namespace menutest {

// 2026-12-29 noon as local milliseconds since 0001-01-01.
inline constexpr int64_t kNoon = 63'902'390'400'000;

class MenuTest : public krtest::KitchenSceneTest {
protected:
    void SetUp() override {
        eng::clock::setFixedMillis(kNoon);
        startServices(5);
        krtest::recordAnalyticsInMemory();
    }
    // Names of the events sent so far, in order.
    static std::vector<std::string> events() {
        std::vector<std::string> out;
        for (const auto& e : eng::analytics::recorded()) out.push_back(e.name);
        return out;
    }
    void TearDown() override {
        eng::world().reset();
        eng::clock::setFixedMillis(0);
    }
    // Whole seconds of game time, in frames that add up exactly.
    static void seconds(double s) { eng::world().advance(s, 0.25); }
    static void away(int64_t ms) { eng::clock::advanceFixed(ms); }
    static int stored(const std::string& key, int def = 0) { return eng::Settings::getInt(key, def); }
    static void store(const std::string& key, int v) { eng::Settings::setInt(key, v); }
    static int gems() { return stored(GameConstants::totalGems); }
    static int coins() { return stored(GameConstants::totalCoins); }
    static int energy() { return stored(GameConstants::totalEnergy); }
};

} // namespace menutest
