// Local wall clock in milliseconds since 0001-01-01 and US dates.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/Clock.h"

using namespace eng;

namespace {
// Day 739251 counted from 0001-01-01, which is 62135596800000 for 1970-01-01 plus 1735689600000
// for the time from there to 2025.
constexpr int64_t kNewYear2025 = 63871286400000;
constexpr int64_t kDay = 86400000;
}

TEST(ClockTest, FixedClockDatesAndTicks) {
    // The offsets cross calendar edges: 59 days on is 31 + 28, so March 1 of a common year, and
    // 307 days back lands on day 59 of leap year 2024, February 29. Zero is left out because
    // setFixedMillis(0) hands the clock back to real time.
    const struct { int64_t ms; const char* date; } cases[] = {
        {kNewYear2025, "01/01/2025"},
        {kNewYear2025 - 1, "12/31/2024"},
        {kNewYear2025 + 59 * kDay, "03/01/2025"},
        {kNewYear2025 - 307 * kDay, "02/29/2024"},
        {62135596800000, "01/01/1970"},
        {kDay, "01/02/0001"},
    };
    for (const auto& c : cases) {
        clock::setFixedMillis(c.ms);
        EXPECT_EQ(clock::todayUs(), c.date) << c.ms;
        EXPECT_EQ(clock::nowMillis(), c.ms);
        EXPECT_EQ(clock::nowTicks(), c.ms * 10000);
    }
    clock::setFixedMillis(kNewYear2025);
    clock::advanceFixed(kDay);
    EXPECT_EQ(clock::todayUs(), "01/02/2025");
    clock::advanceFixed(-2 * kDay);  // the clock may go backwards
    EXPECT_EQ(clock::todayUs(), "12/31/2024");
    clock::setFixedMillis(0);
}

TEST(ClockTest, RealClockIsLocalTime) {
    clock::setFixedMillis(0);
    const std::time_t now = std::time(nullptr);
    std::tm tm {};
    localtime_r(&now, &tm);
    // Local seconds since 0001-01-01 from the broken-down local time.
    std::tm asUtc = tm;
    // timegm reads the local fields as if they were UTC, so the zone offset stays in the result.
    // The constant is 719162 days of 86400 seconds, from year 1 to 1970.
    const int64_t localSecs = static_cast<int64_t>(timegm(&asUtc)) + 62135596800;
    EXPECT_NEAR(static_cast<double>(clock::nowMillis() / 1000), static_cast<double>(localSecs), 2.0);
    char buf[16] = {};
    std::strftime(buf, sizeof buf, "%m/%d/%Y", &tm);
    EXPECT_EQ(clock::todayUs(), buf);
}
