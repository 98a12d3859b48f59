/*
 * Checks the random generator in two ways: exact properties such as replay from a seed or a saved
 * state, range limits and float end points, and statistical ones such as even spread. The
 * generator is one shared state behind static calls, so each test that draws seeds it first and
 * does not depend on what ran before. UnitFromBits and Interpolate take no draw and are tested
 * directly, because random draws would hardly ever hit their extreme inputs.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <vector>

namespace {
// Mixes the three kinds of draw, 150 values in all, so that a replay also shows that each kind
// advances the state in the same way. Integers up to 1000 are exact as floats, so the cast loses
// nothing.
std::vector<float> Draws(uint64_t seed) {
    Random::Seed(seed);
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(Random::Value());
        draws.push_back(static_cast<float>(Random::Range(-1000, 1000)));
        draws.push_back(Random::Range(-5.0f, 5.0f));
    }
    return draws;
}
}  // namespace

TEST(Random, SameSeedReplaysTheSameSequence) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
}

TEST(Random, SavedStateResumesTheSequence) {
    Random::Seed(7);
    // One draw moves the generator off its freshly seeded state, so the state saved next lies
    // inside the sequence.
    Random::Range(0, 100);
    uint64_t saved = Random::State();
    std::array<int, 5> first{};
    for (int& v : first) v = Random::Range(0, 1 << 30);
    Random::SetState(saved);
    for (int v : first) EXPECT_EQ(Random::Range(0, 1 << 30), v);
}

// Replays depend on the sequence never changing between builds or standard libraries.
TEST(Random, SequenceForAKnownSeedIsFixed) {
    Random::Seed(12345);
    std::array<int, 8> draws{};
    for (int& v : draws) v = Random::Range(0, 1000);
    // Any change to the generator, or to how a draw is mapped to a range, alters these numbers.
    EXPECT_EQ(draws, (std::array<int, 8>{578, 585, 4, 850, 514, 95, 67, 17}));
}

TEST(Random, IntRangeStaysInsideAndExcludesTheTop) {
    struct Case {
        int a, b;
    };
    // The last case spans 2^32 - 1 values, so b - a overflows an int. {0, 1} leaves 0 as the only
    // legal result.
    const Case cases[] = {
        {0, 1}, {-3, 3}, {10, 12}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MAX}};
    Random::Seed(1);
    for (const Case& c : cases) {
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(c.a, c.b);
            ASSERT_GE(v, c.a) << c.a << ".." << c.b;
            ASSERT_LT(v, c.b) << c.a << ".." << c.b;
        }
    }
}

TEST(Random, IntRangeGivesTheLowEndWhenEmpty) {
    Random::Seed(1);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
    // The widest reversed range: a span computed by wrapping would look positive here.
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(Random, FloatMappingReachesBothEnds) {
    EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFF), 1.0f);
    struct Case {
        float a, b;
    };
    // {-FLT_MAX, FLT_MAX} makes b - a infinite, so a + (b - a) * t would fail. With {0.1f, 0.7f},
    // rounding could miss the exact end point.
    const Case cases[] = {{0, 1}, {-5, 5}, {0.1f, 0.7f}, {3, -2}, {-FLT_MAX, FLT_MAX}, {1e-30f, 1e30f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Random::Interpolate(c.a, c.b, 0), c.a);
        EXPECT_EQ(Random::Interpolate(c.a, c.b, 1), c.b);
        float middle = Random::Interpolate(c.a, c.b, 0.5f);
        EXPECT_GE(middle, std::min(c.a, c.b));
        EXPECT_LE(middle, std::max(c.a, c.b));
    }
}

TEST(Random, FloatRangeStaysBetweenItsEndsInEitherOrder) {
    Random::Seed(3);
    // Equal ends must give back exactly that value, with no rounding error.
    for (float x : {0.0f, -1.5f, 0.1f, 1e20f}) EXPECT_EQ(Random::Range(x, x), x);
    for (int i = 0; i < 5000; ++i) {
        float forward = Random::Range(0.25f, 0.75f);
        ASSERT_GE(forward, 0.25f);
        ASSERT_LE(forward, 0.75f);
        float backward = Random::Range(2.0f, -2.0f);
        ASSERT_GE(backward, -2.0f);
        ASSERT_LE(backward, 2.0f);
        float unit = Random::Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
}

// Loose bounds: the seed is fixed, so these never flake, yet a biased or broken mapping fails them.
TEST(Random, DrawsAreRoughlyUniform) {
    constexpr int kBuckets = 10, kDraws = 100000;
    std::array<int, kBuckets> ints{}, floats{};
    Random::Seed(99);
    for (int i = 0; i < kDraws; ++i) {
        ++ints[static_cast<size_t>(Random::Range(0, kBuckets))];
        // Value() can return exactly 1, which would give bucket 10; the minimum puts it into
        // bucket 9.
        int bucket = std::min(static_cast<int>(Random::Value() * kBuckets), kBuckets - 1);
        ++floats[static_cast<size_t>(bucket)];
    }
    auto chiSquare = [](const std::array<int, kBuckets>& counts) {
        double expected = static_cast<double>(kDraws) / kBuckets, sum = 0;
        // Each bucket expects 10000 draws, so one with 10300 adds 300 * 300 / 10000 = 9 to the
        // sum.
        for (int n : counts) sum += (n - expected) * (n - expected) / expected;
        return sum;
    };
    // 9 degrees of freedom: 40 is far beyond any fair outcome (p < 1e-5).
    EXPECT_LT(chiSquare(ints), 40.0);
    EXPECT_LT(chiSquare(floats), 40.0);
}

TEST(Random, WideIntRangeHasNoModuloBias) {
    // A span of 3 * 2^30: reducing 32 random bits modulo the span would put half the draws in the
    // lowest third.
    constexpr int kLow = INT_MIN, kThird = 1 << 30;
    // Computed in 64 bits because 3 * 2^30 does not fit in an int; the result, 2^30, does.
    constexpr int high = static_cast<int>(static_cast<int64_t>(kLow) + 3LL * kThird);
    Random::Seed(5);
    int lowThird = 0, draws = 30000;
    for (int i = 0; i < draws; ++i) lowThird += Random::Range(kLow, high) < kLow + kThird ? 1 : 0;
    // The standard error of this share is about 0.0027, so 0.02 is wide for a fair generator,
    // while the biased share of one half would miss by far.
    EXPECT_NEAR(static_cast<double>(lowThird) / draws, 1.0 / 3.0, 0.02);
}
