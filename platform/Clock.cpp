/*
 * Gives local time as milliseconds since year 1, from the system clock or a fixed value, and
 * formats its date. Ticks and dates both go through nowMillis, so fixing the clock moves them
 * together.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace eng::clock {
namespace {

constexpr int64_t kMsPerDay = 86400000;
constexpr int64_t kUnixEpochMs = 62135596800000;  // 1970-01-01 in ms since 0001-01-01
// Zero means the real clock is in use.
int64_t g_fixed = 0;

int64_t realLocalMillis() {
    using namespace std::chrono;
    const int64_t unixMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const std::time_t secs = static_cast<std::time_t>(unixMs / 1000);
    std::tm tm {};
    localtime_r(&secs, &tm);
    // tm_gmtoff is in seconds east of UTC, so a zone two hours ahead adds 7200000 ms.
    return unixMs + static_cast<int64_t>(tm.tm_gmtoff) * 1000 + kUnixEpochMs;
}

// Rounds down where plain division rounds toward zero: -1 ms over a day gives -1, so a time just
// before 1970 falls on the previous day.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Civil date of a day count from 1970-01-01 (proleptic Gregorian).
void civilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    // Counts from 1 March of year 0, which puts the leap day at the end of each counted year. Day
    // 0 becomes 719468: era 4, year 369 of it, day 306, hence 1 January, and the last line raises
    // 1969 to 1970.
    z += 719468;
    const int64_t era = floorDiv(z, 146097);
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

} // namespace

int64_t nowMillis() { return g_fixed != 0 ? g_fixed : realLocalMillis(); }

int64_t nowTicks() { return nowMillis() * 10000; }

std::string todayUs() {
    const int64_t days = floorDiv(nowMillis() - kUnixEpochMs, kMsPerDay);
    int64_t y = 0;
    unsigned m = 0, d = 0;
    civilFromDays(days, y, m, d);
    char buf[32] = {};
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04lld", m, d, static_cast<long long>(y));
    return buf;
}

void setFixedMillis(int64_t ms) { g_fixed = ms; }

// With the real clock running, this freezes it at the present time plus ms.
void advanceFixed(int64_t ms) { g_fixed = nowMillis() + ms; }

} // namespace eng::clock
