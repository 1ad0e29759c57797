#pragma once
// Wall clock and dates, injectable for tests.
#include <cstdint>
#include <string>

namespace eng::clock {
// Local wall clock in milliseconds since 0001-01-01 00:00 (100-ns ticks / 10000).
int64_t nowMillis();
// Local ticks of 100 ns since 0001-01-01.
int64_t nowTicks();
// "MM/dd/yyyy" of the local date.
std::string todayUs();
// Tests: fix the clock (millis since 0001-01-01); 0 returns to the real clock.
void setFixedMillis(int64_t ms);
void advanceFixed(int64_t ms);
} // namespace eng::clock
