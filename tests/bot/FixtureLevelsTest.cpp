// The bot against a small level table of its own: the faults it exists to
// catch are caught.
#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "tests/bot/Career.h"
#include "tests/bot/QuietLog.h"
#include "tests/bot/ScratchDir.h"

namespace {

using bot::Career;
using bot::JobReport;

// Builds one record as `Career::jobs` reads it, an object inside its own array. `customers` is a
// comma-separated run of JSON objects without the outer brackets.
std::string job(int time, int dishes, int coins, const std::string& customers) {
    return "[{\"Time\": " + std::to_string(time) + ", \"Dishes\": " + std::to_string(dishes) +
           ", \"Thumbs Up\": 0, \"Coins\": " + std::to_string(coins) +
           ", \"Key\": 1, \"Customer Time\": 90, \"Side Target Number\": 0, \"GP_NO\": 0, \"Unlock Items\": [], "
           "\"Customers\": [" + customers + "]}]";
}

// 1 two burgers; 2 a shashlik the burger kitchen has no station for;
// 3 burgers against a five-second clock; 4 no target at all.
std::string table() {
    // The first entry is a filler for index 0, which `Career::jobs` skips, so five entries give
    // four playable levels.
    const std::string burger = "{\"Order 1\": \"A1\"}";
    return "[[[" + job(0, 1, 0, burger) + "], [" + job(0, 2, 0, burger + ", " + burger) + "], [" +
           job(0, 1, 0, "{\"Order 1\": \"A1_0\"}") + "], [" + job(5, 0, 10, burger + ", " + burger) + "], [" +
           job(0, 0, 0, burger + ", " + burger) + "]]]";
}

// Each test gets its own data folder, and the Career inside the test body is gone before the
// folder is.
struct BotOwnLevels : ::testing::Test {
    krtest::QuietLog quiet;
    krtest::ScratchDir data;
};

TEST_F(BotOwnLevels, TheBotWinsABurgerJobAndLosesWhatNoPlayerCouldWin) {
    Career career(data.path(), table());
    ASSERT_EQ(career.jobs().size(), 4u);
    const JobReport burgers = career.play(1, 1, true);
    EXPECT_TRUE(burgers.won) << burgers.describe();
    EXPECT_EQ(burgers.reached, 2);

    const JobReport shashlik = career.play(2, 1, true);
    EXPECT_FALSE(shashlik.won);
    ASSERT_EQ(shashlik.unmade.count("A1_0"), 1u) << shashlik.describe();
    EXPECT_NE(shashlik.unmade.at("A1_0").find("ShashlikPlate"), std::string::npos);

    const JobReport shortClock = career.play(3, 1, true);
    EXPECT_FALSE(shortClock.won) << shortClock.describe();
    // No unmade dish means the clock lost this job, not the kitchen. The short time below rules
    // out the "stuck" ending, whose limit has 120 seconds built in.
    EXPECT_TRUE(shortClock.unmade.empty());
    EXPECT_LT(shortClock.seconds, 30);
}

TEST_F(BotOwnLevels, TheTableAndTheIdleRunFlagWhatIsNotTrue) {
    Career career(data.path(), table());
    const std::vector<JobReport> played = {career.play(1, 1, true), career.play(2, 1, true), career.play(3, 1, true)};
    const std::vector<JobReport> idle = {career.play(1, 1, false), career.play(4, 1, false)};
    // Level 4 has no target, so it wins untouched. The expected lists below all count on that
    // fault.
    ASSERT_TRUE(idle[1].won) << idle[1].describe();
    EXPECT_FALSE(idle[0].won);

    struct Case {
        const char* what;
        std::vector<bot::ExpectedFailure> table;
        std::vector<std::string> faultsStartWith;
    };
    // Expected faults stand in the order `careerFaults` adds them: played jobs first, then idle
    // ones. With all three jobs listed, level 1 is flagged as won, level 2 passes because A1_0 is
    // unmade, and level 3 is flagged because A1 can be made.
    const Case cases[] = {
        {"the shashlik listed", {{2, 1, "A1_0"}}, {"not won: level 3", "won with no input: level 4"}},
        {"nothing listed", {}, {"not won: level 2", "not won: level 3", "won with no input: level 4"}},
        {"a won job listed", {{1, 1, "A1"}, {2, 1, "A1_0"}, {3, 1, "A1"}},
         {"won, but listed", "listed as blocked by A1", "won with no input: level 4"}},
        {"the wrong dish listed", {{2, 1, "B1"}, {3, 1, "A1"}},
         {"listed as blocked by B1", "listed as blocked by A1", "won with no input: level 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto faults = bot::careerFaults(played, idle, c.table);
        // Must stop on a mismatch, since the loop indexes both lists together.
        ASSERT_EQ(faults.size(), c.faultsStartWith.size());
        // `rfind` from position 0 can match only at the start, so this is a prefix test.
        for (size_t i = 0; i < faults.size(); ++i)
            EXPECT_EQ(faults[i].rfind(c.faultsStartWith[i], 0), 0u) << faults[i];
    }
}

} // namespace
