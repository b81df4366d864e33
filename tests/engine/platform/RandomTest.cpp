#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "engine/platform/Random.h"

using eng::Random;

namespace {

TEST(RandomTest, BelowFollowsTheRawOutputOnEveryPlatform) {
    // The standard fixes the 10000th output of a default mt19937_64; an
    // accepted raw draw maps to its remainder, whatever the standard library.
    std::mt19937_64 engine;
    engine.discard(9999);
    EXPECT_EQ(Random::Below(engine, 1000), 9981545732273789042ULL % 1000);
}

TEST(RandomTest, BelowIsUnbiasedWhereAPlainModuloIsNot) {
    // With span 3 * 2^62, a plain modulo would land below 2^62 half the time.
    const std::uint64_t span = 3ULL << 62;
    std::mt19937_64 engine(7);
    int low = 0;
    constexpr int n = 3000;
    for (int i = 0; i < n; ++i) {
        std::uint64_t v = Random::Below(engine, span);
        ASSERT_LT(v, span);
        if (v < (1ULL << 62)) ++low;
    }
    EXPECT_NEAR(static_cast<double>(low) / n, 1.0 / 3, 0.04);
}

TEST(RandomTest, WholeRangesStayInsideAndEmptyOnesGiveTheirStart) {
    Random::Seed(3);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(5, 6), 5);
    bool seen[6] = {};
    for (int i = 0; i < 300; ++i) {
        int v = Random::Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        seen[v + 3] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s);
}

}  // namespace
