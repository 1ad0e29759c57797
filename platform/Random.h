#pragma once
// Random integers in [lo, hi) from one seedable source (tests inject a seed or a script).
#include <functional>

namespace eng::random {
int range(int lo, int hi);             // hi excluded; lo when hi <= lo
float range(float lo, float hi);
void seed(unsigned s);
// Tests: every integer draw comes from this function until reset with an empty
// one (float draws stay on the seeded generator).
void setSource(std::function<int(int lo, int hi)> src);
} // namespace eng::random
