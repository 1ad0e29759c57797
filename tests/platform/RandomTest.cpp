// Seeded random draws with an excluded upper bound.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Random.h"

using namespace eng;

TEST(RandomTest, UpperBoundIsExcludedAndEveryValueComes) {
    random::seed(7);
    // With 20000 draws over 40 values each is expected about 500 times, so a zero count means a
    // value that cannot be drawn.
    std::vector<int> seen(40, 0);
    for (int i = 0; i < 20000; ++i) {
        const int v = random::range(0, 40);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 40);
        ++seen[static_cast<size_t>(v)];
    }
    for (int n : seen) EXPECT_GT(n, 0);
    EXPECT_EQ(random::range(5, 5), 5);
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(random::range(5, 3), 5);
    EXPECT_EQ(random::range(-3, -2), -3);
    for (int i = 0; i < 1000; ++i) {
        // Floats just above 0.5 lie 2^-24 apart, so this range holds only two values, and a draw
        // rounded up would land on the excluded bound.
        const float f = random::range(0.5f, 0.5000001f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LT(f, 0.5000001f);
    }
    EXPECT_EQ(random::range(2.f, 2.f), 2.f);
}

TEST(RandomTest, SeedRepeatsAndSourceOverrides) {
    random::seed(42);
    std::vector<int> a;
    for (int i = 0; i < 20; ++i) a.push_back(random::range(0, 1000));
    random::seed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(random::range(0, 1000), a[static_cast<size_t>(i)]);

    std::vector<std::pair<int, int>> asked;
    random::setSource([&](int lo, int hi) { asked.push_back({lo, hi}); return hi - 1; });
    EXPECT_EQ(random::range(3, 9), 8);
    EXPECT_EQ(random::range(4, 4), 4);  // an empty range never asks
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{3, 9}}));
    // Removes the source, which refers to the local asked, and returns to generated draws.
    random::setSource({});
    EXPECT_LT(random::range(0, 2), 2);
}
