/*
 * Draws integers and floats from one lazily built generator, with an optional source() that
 * replaces the integer draws alone.
 */
#include "platform/Random.h"

#include <cmath>
#include <random>

namespace eng::random {
namespace {

std::mt19937& engine() {
    static std::mt19937 e{std::random_device{}()};
    return e;
}

std::function<int(int, int)>& source() {
    static std::function<int(int, int)> s;
    return s;
}

} // namespace

int range(int lo, int hi) {
    if (hi <= lo) return lo;
    if (source()) return source()(lo, hi);
    // The distribution includes both ends, hence hi - 1: range(0, 3) draws 0, 1 or 2.
    return std::uniform_int_distribution<int>(lo, hi - 1)(engine());
}

float range(float lo, float hi) {
    // Negated so that a NaN bound also returns lo.
    if (!(hi > lo)) return lo;
    const float v = std::uniform_real_distribution<float>(lo, hi)(engine());
    return v < hi ? v : std::nextafter(hi, lo);  // the float form may round up to hi
}

void seed(unsigned s) { engine().seed(s); }

void setSource(std::function<int(int lo, int hi)> src) { source() = std::move(src); }

} // namespace eng::random
