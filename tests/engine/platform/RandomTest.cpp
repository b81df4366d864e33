#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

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

// An identifier is the two raw draws in hexadecimal, and a shuffle orders by
// them exactly as sorting on the identifiers' texts would.
TEST(RandomTest, IdentifiersAreTheRawDrawsAndShufflesSortAsTheirTexts) {
    eng::Random::Seed(11);
    std::mt19937_64 raw(11);
    uint64_t a = raw(), b = raw();
    char want[40];
    std::snprintf(want, sizeof want, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xffff),
                  static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xffffffffffffULL));
    EXPECT_EQ(eng::Random::NewGuid(), want);

    for (uint64_t seed : {1, 2, 3}) {
        std::vector<int> items(64);
        for (size_t i = 0; i < items.size(); ++i) items[i] = static_cast<int>(i);
        eng::Random::Seed(seed);
        std::vector<std::pair<std::string, int>> byText;
        for (int i : items) byText.emplace_back(eng::Random::NewGuid(), i);
        std::sort(byText.begin(), byText.end());
        eng::Random::Seed(seed);
        eng::Random::Shuffle(items);
        for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i], byText[i].second) << seed << " " << i;
    }
}
