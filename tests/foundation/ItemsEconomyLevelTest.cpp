// Loading jobs from the level table into the economy.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/ItemsEconomy.h"
#include "foundation/ProductsGame.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "tests/foundation/EconomyFixture.h"

namespace {

using Lists = std::vector<std::vector<std::string>>;

// Level 4: one plain job. Level 5: three jobs, two carrying the key, orders
// written out of order, and an empty job. Level 6: a job whose second customer
// lacks "Order 2". Level 7: no key job. Level 8: "Time" of the wrong kind.
const char* fixtureTable = R"([[
  [],
  [], [], [],
  [ [{"Time":90,"Dishes":4,"Thumbs Up":0,"Coins":100,"Key":1,"Customer Time":40,"Side Target Number":1,"GP_NO":0,
      "Unlock Items":[2,5],"Customers":[{"Order 1":"A1"},{"Order 1":"B1","Order 2":"D1"}]}] ],
  [ [{"Time":0,"Dishes":5,"Thumbs Up":0,"Coins":0,"Key":1,"Customer Time":50,"Side Target Number":0,"GP_NO":1,
      "Unlock Items":[],"Customers":[{"Order 2":"B2","Order 1":"A2"}]}],
    [{"Time":0,"Dishes":0,"Thumbs Up":3,"Coins":0,"Key":0,"Customer Time":50,"Side Target Number":2,"GP_NO":1,
      "Unlock Items":[],"Customers":[]}],
    [{"Time":120,"Dishes":0,"Thumbs Up":0,"Coins":300,"Key":1,"Customer Time":60,"Side Target Number":3,"GP_NO":1,
      "Unlock Items":[7],"Customers":[{"Order 1":"A3","Order 2":"B3","Order 3":"C1"},{"Order 1":"D1"}]}, "ignored"] ],
  [ [{"Time":30,"Dishes":1,"Thumbs Up":0,"Coins":0,"Key":0,"Customer Time":20,"Side Target Number":0,"GP_NO":2,
      "Unlock Items":[1],"Customers":[{"Order 1":"A1"},{"Order 1":"A2","Order 3":"A3"}]}] ],
  [ [{"Time":10,"Dishes":1,"Thumbs Up":0,"Coins":0,"Key":0,"Customer Time":20,"Side Target Number":0,"GP_NO":3,
      "Unlock Items":[],"Customers":[{"Order 1":"E1"}]}] ],
  [ [{"Time":"90","Dishes":1,"Thumbs Up":0,"Coins":0,"Key":0,"Customer Time":20,"Side Target Number":0,"GP_NO":3,
      "Unlock Items":[],"Customers":[{"Order 1":"E1"}]}] ]
]])";

// A job as the economy holds it once loaded.
struct Job {
    // Tests fill these ten numbers by position, so reordering them would still compile but compare
    // the wrong fields. The subLevel counts from 0, while initializeData takes job numbers from 1.
    int level, subLevel, time, dishes, thumbsUp, coins, keys, customerTime, side, gp;
    std::vector<int32_t> unlocks;
    Lists customers;
};

// Starts each test with a fresh economy. Tests that need known content load the small table above
// through useFixture; the others work with the shipped one or write their own.
class LevelLoad : public krtest::EconomyFixture {
protected:
    // A failed assertion here leaves only this helper; the calling test goes on and fails at its
    // first load.
    void useFixture() { ASSERT_TRUE(economy->loadLevelTable(fixtureTable)); }

    // Uses EXPECT throughout, so one run lists each field that differs. The customer count is
    // checked against the list, as the two must agree.
    void expectJob(const Job& j) const {
        EXPECT_EQ(economy->levelNumber, j.level);
        EXPECT_EQ(economy->subLevelNumber, j.subLevel);
        EXPECT_EQ(economy->targetTime, j.time);
        EXPECT_EQ(economy->targetDishes, j.dishes);
        EXPECT_EQ(economy->targetThumbsUp, j.thumbsUp);
        EXPECT_EQ(economy->targetCoins, j.coins);
        EXPECT_EQ(economy->targetKeys, j.keys);
        EXPECT_EQ(economy->targetCustomerTime, j.customerTime);
        EXPECT_EQ(economy->sideTarget, j.side);
        EXPECT_EQ(economy->gpNumber, j.gp);
        EXPECT_EQ(economy->unlockItemNumbers, j.unlocks);
        EXPECT_EQ(economy->levelDataList, j.customers);
        EXPECT_EQ(economy->totalCustomerOfLevel, static_cast<int>(j.customers.size()));
    }
};

} // namespace

TEST_F(LevelLoad, JobFieldsAreCopiedWithTheJobCountedFromZero) {
    useFixture();
    // Leaves another job's values in the fields first, so one that the next load forgot to copy
    // would still show level 4's value.
    ASSERT_TRUE(economy->initializeData(4, 1));
    ASSERT_TRUE(economy->initializeData(5, 3));
    // Job 3 is held as 2. The text "ignored" that follows the job's object in the table has no
    // effect.
    expectJob({5, 2, 120, 0, 0, 300, 1, 60, 3, 1, {7}, {{"A3", "B3", "C1"}, {"D1"}}});
}

TEST_F(LevelLoad, OrdersAreTakenByNumberNotByWrittenOrder) {
    useFixture();
    ASSERT_TRUE(economy->initializeData(5, 1));
    // The table writes "Order 2" before "Order 1" for this customer, yet A2 comes out first.
    EXPECT_EQ(economy->levelDataList, (Lists{{"A2", "B2"}}));
}

TEST_F(LevelLoad, TheLastKeyJobWinsAndALevelWithoutOneKeepsThePrevious) {
    useFixture();
    ASSERT_TRUE(economy->initializeData(5, 1));
    // keyNumber is the zero-based place of the level's last job with a key, not of the loaded job:
    // level 5 has keys on jobs 1 and 3, so loading job 1 gives 2.
    EXPECT_EQ(economy->keyNumber, 2);
    ASSERT_TRUE(economy->initializeData(4, 1));
    EXPECT_EQ(economy->keyNumber, 0);
    // Job 2 carries no key itself, but loading it still moves keyNumber from 0 back to 2. Level 7
    // has no key at all and leaves that 2 standing.
    ASSERT_TRUE(economy->initializeData(5, 2));
    ASSERT_TRUE(economy->initializeData(7, 1));
    EXPECT_EQ(economy->keyNumber, 2);
}

TEST_F(LevelLoad, EmptyCustomersAndUnlocksGiveEmptyLists) {
    useFixture();
    // Fills both lists with two entries each, so the checks below show that the next load clears
    // them.
    ASSERT_TRUE(economy->initializeData(4, 1));
    ASSERT_TRUE(economy->initializeData(5, 2));
    EXPECT_TRUE(economy->levelDataList.empty());
    EXPECT_EQ(economy->totalCustomerOfLevel, 0);
    EXPECT_TRUE(economy->unlockItemNumbers.empty());
    EXPECT_EQ(economy->targetThumbsUp, 3);
}

TEST_F(LevelLoad, AListHeldBeforeALoadSeesTheNewContent) {
    useFixture();
    // Taken before any load: code that holds this reference relies on the list being refilled in
    // place.
    const Lists& held = economy->levelDataList;
    ASSERT_TRUE(economy->initializeData(4, 1));
    EXPECT_EQ(held.size(), 2u);
    ASSERT_TRUE(economy->initializeData(5, 3));
    EXPECT_EQ(&held, &economy->levelDataList);
    EXPECT_EQ(held.front(), (std::vector<std::string>{"A3", "B3", "C1"}));
}

TEST_F(LevelLoad, AFailedLoadKeepsThePreviousLevelWholeAndLogsWhere) {
    useFixture();
    ASSERT_TRUE(economy->initializeData(4, 1));
    // Each pair fails at a different point, from a missing level or job down to a fault inside a
    // customer.
    const std::vector<std::pair<int, int>> broken = {
        {6, 1},   // customer with orders 1 and 3
        {8, 1},   // "Time" written as a text
        {5, 4},   // no such job
        {0, 1},   // placeholder level without jobs
        {99, 1},  // beyond the table
        {4, 0},   // job numbers start at 1
    };
    for (auto [level, job] : broken) {
        // A new capture for each pair, so that a message from an earlier failure cannot satisfy
        // the check.
        eng::LogCapture log;
        EXPECT_FALSE(economy->initializeData(level, job)) << level << "/" << job;
        EXPECT_TRUE(log.contains("GameData")) << level << "/" << job;
        // The whole of level 4 job 1 must still be there. A load that copied fields before it had
        // checked the rest would leave, say, level 6's time of 30 here.
        expectJob({4, 0, 90, 4, 0, 100, 1, 40, 1, 0, {2, 5}, {{"A1"}, {"B1", "D1"}}});
    }
    eng::LogCapture log;
    // The second customer has two members, so orders 1 and 2 are looked for; it holds 1 and 3, and
    // the missing 2 is what the log names.
    economy->initializeData(6, 1);
    EXPECT_TRUE(log.contains("\"Order 2\"")) << "the fault's path is logged";
}

TEST_F(LevelLoad, StartReadsTheShippedTableAndLoadsLevel82Job1) {
    // No table is loaded by hand in this test; advancing the world lets the economy start and read
    // its own.
    eng::world().advance(0.1);
    ASSERT_TRUE(economy->orderData.has_value());
    EXPECT_FALSE(economy->readerJsonData.empty());
    EXPECT_EQ(economy->levelNumber, 82);
    EXPECT_EQ(economy->subLevelNumber, 0);
    EXPECT_EQ(economy->gpNumber, 1);
    EXPECT_GT(economy->totalCustomerOfLevel, 0);
}

TEST_F(LevelLoad, ALaterCopyRemovesItselfAndTheFirstSurvivesASceneChange) {
    ItemsEconomy* copy = nullptr;
    {
        eng::BuildScope b;
        copy = eng::world().createObject("ItemsEconomy copy")->addComponent<ItemsEconomy>();
    }
    // The fixture's economy was built first and stays the shared instance.
    EXPECT_EQ(ItemsEconomy::instance.get(), economy);
    EXPECT_TRUE(copy->gameObject()->isDestroyed());
    EXPECT_TRUE(economy->gameObject()->dontDestroyOnLoad());
}

// Every level and job of the shipped table loads and is playable content.
TEST_F(LevelLoad, EveryShippedJobLoads) {
    auto text = eng::resources::loadText("GameData");
    ASSERT_TRUE(text.has_value());
    ASSERT_TRUE(economy->loadLevelTable(*text));
    const auto& ids = ProductsGame::orderIds();
    const std::set<std::string> known(ids.begin(), ids.end());
    // The table is wrapped in one outer array, and its first element is the list of levels.
    const eng::JsonNode levels = (*economy->orderData)[0];
    // Index 0 counts too, so 161 entries are needed to reach level 160.
    ASSERT_GE(levels.count(), 161);
    bool allA1Job = false;
    for (int level = 0; level < levels.count(); ++level) {
        const int jobs = levels[level].count();
        ASSERT_GE(jobs, 1) << "level " << level;
        // Sums the Key values of the level's jobs, to be checked once the level is done.
        int keyJobs = 0;
        for (int job = 1; job <= jobs; ++job) {
            ASSERT_TRUE(economy->initializeData(level, job)) << level << "/" << job;
            keyJobs += economy->targetKeys;
            EXPECT_GT(economy->totalCustomerOfLevel, 0) << level << "/" << job;
            EXPECT_GT(economy->targetCustomerTime, 0) << level << "/" << job;
            // A job must set at least one goal: coins, dishes or thumbs up.
            EXPECT_TRUE(economy->targetCoins > 0 || economy->targetDishes > 0 || economy->targetThumbsUp > 0)
                << level << "/" << job;
            EXPECT_GE(economy->sideTarget, 0);
            EXPECT_LE(economy->sideTarget, 3);
            EXPECT_GE(economy->gpNumber, 0);
            EXPECT_LE(economy->gpNumber, 3);
            // Would stay true for a job without customers, but the customer count above already
            // fails such a job.
            bool onlyA1 = true;
            for (const auto& list : economy->levelDataList) {
                EXPECT_GE(list.size(), 1u);
                EXPECT_LE(list.size(), 3u);
                for (const auto& id : list) {
                    EXPECT_TRUE(known.count(id)) << "unknown order " << id << " at " << level << "/" << job;
                    onlyA1 = onlyA1 && id == "A1";
                }
            }
            if (level >= 1 && level <= 20) {
                EXPECT_EQ(economy->gpNumber, 0) << level;
                // Looks for a job past the first, within levels 1 to 20, where each order is A1;
                // one such job is enough.
                if (job > 1 && onlyA1) allA1Job = true;
            }
        }
        // The map's 160 levels carry a key each; the bonus level after them none.
        if (level >= 1) {
            EXPECT_EQ(keyJobs, level <= 160 ? 1 : 0) << "key jobs on level " << level;
        }
    }
    EXPECT_TRUE(allA1Job) << "a non-tutorial job of burgers only";
    // Samples of level and expected gpNumber. From 141 to 144 the number changes with each level,
    // where earlier samples a whole stretch apart can share one.
    const std::vector<std::pair<int, int>> kitchenOf = {{1, 0},   {20, 0},  {21, 2},  {41, 3},  {61, 3},
                                                        {81, 1},  {82, 1},  {101, 2}, {121, 1}, {141, 0},
                                                        {142, 1}, {143, 2}, {144, 3}, {160, 3}};
    for (auto [level, gp] : kitchenOf) {
        ASSERT_TRUE(economy->initializeData(level, 1));
        EXPECT_EQ(economy->gpNumber, gp) << "level " << level;
    }
}

TEST_F(LevelLoad, ALongOrderListWrittenBackwardsLoadsInNumberOrder) {
    // Names that only look like an order number are not orders.
    std::string customer = "{\"Order 01\": \"X\", \"Orders 1\": \"X\", ";
    // Written backwards, order 1 stands last. Searching from the front for each number in turn
    // would take about 12.5 million steps for 5000 orders.
    const int n = 5000;
    for (int i = n; i >= 1; --i) customer += "\"Order " + std::to_string(i) + "\": \"D" + std::to_string(i) + "\", ";
    customer += "\"Order 0\": \"X\"}";
    // Orders 1 to n and three more members: a count of n + 3 asks for orders up to n + 3.
    ASSERT_TRUE(economy->loadLevelTable(R"([[ [], [ [{"Time":0,"Dishes":0,"Thumbs Up":0,"Coins":10,"Key":0,
        "Customer Time":60,"Side Target Number":0,"GP_NO":0,"Unlock Items":[],"Customers":[)" + customer +
                                        R"(]}] ] ]])"));
    eng::LogCapture log;
    // The customer has 5003 members but orders only up to 5000, so the load fails at 5001, the
    // first number not found.
    EXPECT_FALSE(economy->initializeData(1, 1));
    EXPECT_TRUE(log.contains("\"Order " + std::to_string(n + 1) + "\"")) << "the first missing number is named";

    // The same orders without the three extra members: now the count of 5000 matches the highest
    // number and the load succeeds.
    std::string whole = "{";
    // The last entry written, order 1, closes the object instead of adding a comma.
    for (int i = n; i >= 1; --i) whole += "\"Order " + std::to_string(i) + "\": \"D" + std::to_string(i) + "\"" + (i > 1 ? ", " : "}");
    ASSERT_TRUE(economy->loadLevelTable(R"([[ [], [ [{"Time":0,"Dishes":0,"Thumbs Up":0,"Coins":10,"Key":0,
        "Customer Time":60,"Side Target Number":0,"GP_NO":0,"Unlock Items":[],"Customers":[)" + whole + R"(]}] ] ]])"));
    ASSERT_TRUE(economy->initializeData(1, 1));
    ASSERT_EQ(economy->levelDataList.size(), 1u);
    const auto& list = economy->levelDataList[0];
    ASSERT_EQ(list.size(), static_cast<size_t>(n));
    // Index 0 holds order 1, so entry i must be D(i + 1). ASSERT stops at the first wrong entry
    // instead of reporting thousands.
    for (int i = 0; i < n; ++i) ASSERT_EQ(list[static_cast<size_t>(i)], "D" + std::to_string(i + 1));
}
