/*
 * Covers the small helpers: weighted choice, lazy shuffling, vector and range maths, and type
 * names. The random tests depend on the global generator, so they seed it just before the draw
 * they examine and then compare exact results.
 */
#include <gtest/gtest.h>

#include <set>

#include "Code/Extensions/IEnumerableExtensions.h"
#include "Code/Extensions/TypeExtensions.h"
#include "Code/Utility/MathUtility.h"
#include "Code/Utility/WeightedRandom.h"

using namespace Velmora;
using Engine::Random;

namespace {
// Finds a seed whose first Value() is at or past `at` (the generator's own mapping, so tests stay exact).
float SeedFor(float lo, float hi) {
    // Tries seeds from 1 upward until the first draw lands in [lo, hi], so the range must be one
    // that Value() can hit. The second Seed call is needed because the trial draw has already
    // moved the generator on.
    for (std::uint64_t s = 1;; ++s) {
        Random::Seed(s);
        float v = Random::Value();
        if (v >= lo && v <= hi) {
            Random::Seed(s);
            return v;
        }
    }
}
template <class T, class U>
struct Two {};
} // namespace

TEST(WeightedRandom, WalksAscendingWeightsAndFallsBackToTheFirst) {
    using W = WeightedRandom::RandomWeight<char>;
    // B holds 1 of 4 parts and is walked first, being lighter, so a draw just under 0.25 picks it
    // although A is listed first. The draw near 0.3 below passes B and picks A.
    SeedFor(0.15f, 0.25f);
    EXPECT_EQ(WeightedRandom::Choose<char>({W('A', 3), W('B', 1)}), 'B');
    SeedFor(0.28f, 0.32f);
    EXPECT_EQ(WeightedRandom::Choose<char>({W('A', 3), W('B', 1)}), 'A');
    for (int i = 0; i < 100; ++i) EXPECT_EQ(WeightedRandom::Choose<char>({W('x', 0), W('y', 0), W('z', 5)}), 'z');
    EXPECT_EQ(W('n', -2).Weight, 0);
    EXPECT_THROW(WeightedRandom::Choose<char>({W('x', 0)}), std::runtime_error);
    EXPECT_THROW(WeightedRandom::Choose<char>({}), std::runtime_error);
}

TEST(Shuffle, IsLazyAndAPermutation) {
    Random::Seed(3);
    auto empty = IEnumerableExtensions::Shuffle(std::vector<int>{});
    int v;
    EXPECT_FALSE(empty.Next(v));
    auto s = IEnumerableExtensions::Shuffle(std::vector<int>{1, 2, 3, 4, 5, 6});
    auto all = s.ToVector();
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{1, 2, 3, 4, 5, 6}));
    // Taking one element draws exactly one number.
    Random::Seed(9);
    auto one = IEnumerableExtensions::Shuffle(std::vector<int>{1, 2, 3});
    one.Next(v);
    std::uint32_t afterOne = Random::NextUInt();
    Random::Seed(9);
    (void)Random::Range(0, 3);
    // Both runs start from seed 9, so the next raw numbers agree only if Next() advanced the
    // generator exactly as far as one Range call.
    EXPECT_EQ(Random::NextUInt(), afterOne);
}

TEST(MathUtility, BezierRotateRemapAndExtensions) {
    // At t = 0.5 the points weigh 1/4, 1/2 and 1/4, so x = 0.5 + 0.5 and y = 1/2 * 2.
    auto p = MathUtility::PointOnBezier({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f);
    EXPECT_FLOAT_EQ(p.x, 1);
    EXPECT_FLOAT_EQ(p.y, 1);
    auto r = MathUtility::RotateVector2({1, 0, 5}, {0, 0, 2}, 90);
    EXPECT_NEAR(r.x, 0, 1e-5);
    EXPECT_NEAR(r.y, 1, 1e-5);
    // The z comes from the second argument, the pivot, and not from the rotated point's 5.
    EXPECT_FLOAT_EQ(r.z, 2);
    EXPECT_FLOAT_EQ(MathUtility::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_THROW(MathUtility::Max({}), std::out_of_range);
    EXPECT_EQ(RectExtensions::Expand({0, 0, 2, 2}, 1), (Engine::Rect{0, 0, 3, 3}));
    EXPECT_EQ((TypeExtensions::ToPrettyType<Two<int, float>>()), "Two<Int32,Single>");
}
