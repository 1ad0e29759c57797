// The currency and boost store: adding setters, subtractors, reports, limits.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/achievementManager.h"
#include "platform/Analytics.h"
#include "platform/Settings.h"
#include "services/CustomAnalytics.h"
#include "tests/foundation/FoundationFixture.h"

namespace {

using eng::analytics::Event;
using eng::Settings;

// The achievement record is built before the economy, and both live in the world that the base
// fixture resets around each test.
class CurrencyStore : public krtest::FoundationFixture {
protected:
    // The base SetUp has to come first: it opens the in-memory settings store that the consent
    // value is then written to.
    void SetUp() override {
        FoundationFixture::SetUp();
        Settings::setInt(CustomAnalytics::consentKey, 2);
        record = build<achievementManager>("achievementManager");
        economy = build<ItemsEconomy>("ItemsEconomy");
        // Drops whatever building the two objects recorded, so a test compares only the events of
        // its own calls.
        eng::analytics::clearRecorded();
    }
    static Event spend(const char* currency, int64_t v) { return {"spend_virtual_currency", currency, v}; }
    static Event earn(const char* currency, int64_t v) { return {"earn_virtual_currency", currency, v}; }

    // Borrowed from the world, so they are good only until TearDown resets it.
    achievementManager* record = nullptr;
    ItemsEconomy* economy = nullptr;
};

// One row of the table. A key not named in before is absent when act runs. The reports are
// compared as a whole list, in order, so an empty list also demands that nothing was reported.
struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> before;  // stored keys
    std::function<void(ItemsEconomy&)> act;
    std::vector<std::pair<std::string, int>> after;   // stored keys that must hold these values
    std::vector<Event> reports;
};

} // namespace

TEST_F(CurrencyStore, OperationsAsATable) {
    using G = GameConstants;
    // Each row starts from its own stored values. The energy row, for example, goes 2 + 5 - 3 = 4
    // while both of its reports carry 1.
    const std::vector<Case> cases = {
        {"coins add to the total and the earned total",
         {{G::totalCoins, 100}, {G::totalEarnedCoins, 1000}},
         [](ItemsEconomy& e) { e.SET_GET_TOTAL_COINS_OF_GAME(250); },
         {{G::totalCoins, 350}, {G::totalEarnedCoins, 1250}}, {}},
        {"a coin spend lowers coins, raises the spent total, leaves earned",
         {{G::totalCoins, 300}, {G::totalEarnedCoins, 1000}},
         [](ItemsEconomy& e) { e.SUBTRACT_TOTAL_COINS_OF_GAME(250); },
         {{G::totalCoins, 50}, {G::SpentTotalCoins, 250}, {G::totalEarnedCoins, 1000}},
         {spend("coins", 250)}},
        {"gems add and are reported",
         {{G::totalGems, 10}},
         [](ItemsEconomy& e) { e.SET_GET_TOTAL_GEMS_OF_GAME(7); },
         {{G::totalGems, 17}}, {earn("gems", 7)}},
        {"gems go below zero",
         {{G::totalGems, 10}},
         [](ItemsEconomy& e) { e.SUBTRACT_TOTAL_GEMS_OF_GAME(15); },
         {{G::totalGems, -5}}, {spend("gems", 15)}},
        {"energy is reported as 1 whatever the amount",
         {{G::totalEnergy, 2}},
         [](ItemsEconomy& e) { e.SET_GET_TOTAL_ENERGY_OF_GAME(5); e.SUBTRACT_TOTAL_ENERGY_OF_GAME(3); },
         {{G::totalEnergy, 4}}, {earn("energy", 1), spend("energy", 1)}},
        {"cupcakes add and subtract silently",
         {{G::totalCupCakes, 1}},
         [](ItemsEconomy& e) { e.SET_GET_TOTAL_CUPCAKE_OF_GAME(5); e.SUBTRACT_TOTAL_CUPCAKE_OF_GAME(2); },
         {{G::totalCupCakes, 4}}, {}},
        {"energy minutes and seconds are assigned",
         {{G::minSavedForEnergy, 30}, {G::secSavedForEnergy, 59}},
         [](ItemsEconomy& e) { e.SET_GET_TOTAL_MINUTES_OF_GAME_ENERGY(7); e.SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY(0); },
         {{G::minSavedForEnergy, 7}, {G::secSavedForEnergy, 0}}, {}},
        {"keys and the earned total cannot be written",
         {{G::keyValue, 3}, {G::totalEarnedCoins, 40}},
         [](ItemsEconomy& e) { e.GET_KEYS(10); e.SET_GET_TOTAL_EARNED_COINS_OF_GAME(99); },
         {{G::keyValue, 3}, {G::totalEarnedCoins, 40}}, {}},
        {"boosts add and subtract silently, each under its own key",
         {{G::numberOfNoBurnBoosts, 1}},
         [](ItemsEconomy& e) {
             // The no-burn count goes 1 + 2 - 1 = 2. The other boosts have no stored key and count
             // from 0. Each amount differs, so a setter that wrote under another boost's key would
             // show up as a wrong number.
             e.SET_GET_TOTAL_BOOST_NO_BURN(2);
             e.SET_GET_TOTAL_BOOST_INSTANT_COOK(3);
             e.SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(4);
             e.SET_GET_TOTAL_BOOST_DOUBLE_COINS(5);
             e.SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(6);
             e.SUBTRACT_TOTAL_BOOST_NO_BURN(1);
             // 5 - 6 leaves -1: a boost count is not held at zero.
             e.SUBTRACT_TOTAL_BOOST_DOUBLE_COINS(6);
         },
         {{G::numberOfNoBurnBoosts, 2}, {G::numberOfInstantCookBoosts, 3}, {G::numberOfCustomerBoosts, 4},
          {G::numberOfDoubleCoinsBoosts, -1}, {G::numberOfAutoServeCustomerBoosts, 6}},
         {}},
        {"totals stop at the 32-bit limits",
         {{G::totalCoins, INT_MAX - 5}, {G::totalEarnedCoins, INT_MAX}, {G::totalGems, INT_MIN + 1},
          {G::totalCupCakes, INT_MIN}},
         [](ItemsEconomy& e) {
             // INT_MAX - 5 + 100 does not fit in 32 bits, so the total stops at INT_MAX; the
             // earned total is already there and must not wrap round.
             e.SET_GET_TOTAL_COINS_OF_GAME(100);
             // Only 1 can be taken before the limit, yet the report carries the 10 that was asked
             // for.
             e.SUBTRACT_TOTAL_GEMS_OF_GAME(10);
             // INT_MIN - INT_MIN is 0. Negating the amount first would overflow, and capping that
             // at INT_MAX would leave -1 instead.
             e.SUBTRACT_TOTAL_CUPCAKE_OF_GAME(INT_MIN);  // minus the minimum
         },
         {{G::totalCoins, INT_MAX}, {G::totalEarnedCoins, INT_MAX}, {G::totalGems, INT_MIN},
          {G::totalCupCakes, 0}},
         {spend("gems", 10)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wiping the store also removes the consent that SetUp wrote, so it is written again for
        // each row. The economy object itself is shared by the rows, which works because its
        // totals come from the store.
        Settings::deleteAll();
        Settings::setInt(CustomAnalytics::consentKey, 2);
        for (const auto& [k, v] : c.before) Settings::setInt(k, v);
        eng::analytics::clearRecorded();
        c.act(*economy);
        // The default is a number that no row expects, so a key that was never written fails here
        // even where the row wants 0.
        for (const auto& [k, v] : c.after) EXPECT_EQ(Settings::getInt(k, 12345), v) << k;
        EXPECT_EQ(eng::analytics::recorded(), c.reports);
    }
}

// The economy also keeps totals in plain fields. Changing a key behind its back shows which of the
// two a read uses; a setter called without an amount serves as the read.
TEST_F(CurrencyStore, ReadsComeFromTheStoreNotTheMirrors) {
    economy->SET_GET_TOTAL_COINS_OF_GAME(10);
    EXPECT_EQ(economy->totalCoinsOfGame, 10);
    Settings::setInt(GameConstants::totalCoins, 77);
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 77);
    Settings::setInt(GameConstants::numberOfInstantCookBoosts, 4);
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_INSTANT_COOK(), 4);
    // Neither key has been written in this test, so both reads fall back to 0.
    EXPECT_EQ(economy->GET_SPENT_COINS(), 0);
    EXPECT_EQ(economy->GET_KEYS(), 0);
}

TEST_F(CurrencyStore, GemsCountInTheStatisticsAndAreSaved) {
    record->data.statistics.gems_earned = 3;
    economy->SET_GET_TOTAL_GEMS_OF_GAME(5);
    EXPECT_EQ(record->data.statistics.gems_earned, 8);
    // Reads the saved record back: 3 + 5 = 8 survives only if adding the gems also saved it.
    record->getLatestData();
    EXPECT_EQ(record->data.statistics.gems_earned, 8) << "saved with the gems";
}

TEST_F(CurrencyStore, SpendingEightyThousandCoinsGivesFiveGemsOnce) {
    const std::string& flag = GameConstants::achievment80000CoinsSpent;
    Settings::setInt(GameConstants::SpentTotalCoins, 79000);
    // One coin short of the threshold: no gems, and the flag stays 0.
    economy->SUBTRACT_TOTAL_COINS_OF_GAME(999);  // 79999
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 0);
    EXPECT_EQ(Settings::getInt(flag, 0), 0);

    // Moves only the spent total; the coin balance stays at -999. The next spend then lands
    // exactly on 80000, which already counts.
    Settings::setInt(GameConstants::SpentTotalCoins, 79900);
    eng::analytics::clearRecorded();
    economy->SUBTRACT_TOTAL_COINS_OF_GAME(100);  // 80000
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 5);
    EXPECT_EQ(Settings::getInt(flag, 0), 1);
    EXPECT_EQ(record->data.statistics.gems_earned, 5);
    // The gems are reported before the spend that earned them, and the comparison fixes that
    // order.
    EXPECT_EQ(eng::analytics::recorded(), (std::vector<Event>{earn("gems", 5), spend("coins", 100)}));

    // The spent total is still above the threshold, but the flag is already 1, so the gems stay at
    // 5.
    economy->SUBTRACT_TOTAL_COINS_OF_GAME(5000);
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 5) << "given once";
    EXPECT_EQ(economy->GET_SPENT_COINS(), 85000);
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), -(999 + 100 + 5000)) << "no lower bound";
}

TEST(CoinsForWatchVideo, OfferForALevelsCoins) {
    // The pairs sit on both sides of each step. Up to 500 the offer is a flat 2 and above 2000 a
    // flat 100. Between them it fills up to the next multiple of 500: 998 gets 2, 1001 gets 499,
    // and 1000 itself gets 0.
    const std::vector<std::pair<int32_t, int32_t>> cases = {
        {INT_MIN, 2}, {-5, 2}, {0, 2}, {500, 2},   {501, 499},  {998, 2},  {1000, 0},     {1001, 499},
        {1498, 2},    {1500, 0}, {1501, 499}, {1998, 2}, {2000, 0}, {2001, 100}, {INT_MAX, 100},
    };
    for (auto [coins, offer] : cases) EXPECT_EQ(ItemsEconomy::coinsForWatchVideo(coins), offer) << coins;
}
