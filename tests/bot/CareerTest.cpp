// Every job of the shipped level table, played by the bot in one career from
// a fresh install, and again with no input at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/bot/Career.h"
#include "tests/bot/ExpectedFailures.h"
#include "tests/bot/QuietLog.h"
#include "platform/Log.h"
#include "tests/bot/ScratchDir.h"

namespace {

using bot::Career;
using bot::JobReport;

// The game's own log lines would drown the report.
std::string reportPath(const char* name) {
    if (const char* p = std::getenv("KR_BOT_REPORT"); p && *p) return p;
    return krtest::testTmpRoot() + "/" + name;
}

TEST(PlayerBotCareer, EveryShippedJobIsWonExceptTheListedOnes) {
    krtest::QuietLog quiet;
    krtest::ScratchDir data;   // one player data folder for the whole career
    Career career(data.path());
    const bot::JobFilter filter = bot::JobFilter::fromEnvironment();
    std::vector<JobReport> played;
    const auto jobs = career.jobs();
    for (const auto& j : jobs) {
        if (filter.keeps(j)) {
            played.push_back(career.play(j.level, j.job, true));
        } else if (filter.leadsTo(j, jobs)) {
            career.play(j.level, j.job, true);   // what the player did before: unlocks, hints shown
        }
    }
    ASSERT_FALSE(played.empty());
    if (const char* v = std::getenv("KR_BOT_VERBOSE"); v && *v == '1')
        for (const auto& r : played) std::printf("%s\n", r.describe().c_str());
    EXPECT_TRUE(bot::writeReport(reportPath("bot-report.csv"), played));
    for (const auto& fault : bot::careerFaults(played, {}, bot::expectedFailures())) ADD_FAILURE() << fault;
}

// No job may be won by waiting: played untouched in chunks of levels, each
// from a fresh install, so the chunks run side by side.
class PlayerBotIdle : public ::testing::TestWithParam<int> {};

constexpr int kIdleChunk = 20;
constexpr int kIdleChunks = 8;

TEST_P(PlayerBotIdle, NoJobIsWonWithNoInput) {
    krtest::QuietLog quiet;
    krtest::ScratchDir data;
    Career career(data.path());
    const bot::JobFilter filter = bot::JobFilter::fromEnvironment();
    const int first = GetParam() * kIdleChunk + 1;
    const bool lastChunk = GetParam() == kIdleChunks - 1;   // takes the bonus level too
    std::vector<JobReport> idle;
    for (const auto& j : career.jobs()) {
        if (j.level < first || (!lastChunk && j.level >= first + kIdleChunk) || !filter.keeps(j)) continue;
        idle.push_back(career.play(j.level, j.job, false));
    }
    for (const auto& fault : bot::careerFaults({}, idle, {})) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayerBotIdle, ::testing::Range(0, kIdleChunks), [](const auto& info) {
    const int first = info.param * kIdleChunk + 1;
    if (info.param == kIdleChunks - 1) return "From" + std::to_string(first) + "On";
    return "From" + std::to_string(first) + "To" + std::to_string(first + kIdleChunk - 1);
});

} // namespace
