/*
 * Pins down the arithmetic of the two ranges and the axis locks with exact expected values,
 * covering empty, reversed and extreme bounds. Two of the random tests copy the shared source's
 * state before drawing and repeat the draw on the copy, which checks both the value and how far
 * the source advanced. Each test builds its own ranges and passes nothing on to the next.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "common/SeededRandom.h"
#include "common/extra/FloatRange.h"
#include "common/extra/IntRange.h"
#include "common/extra/VectorConstraints.h"

namespace common {
namespace {

using testing::SeededRandom;

TEST(FloatRangeTest, EmptyRange) {
    // With no width there is nothing to divide by, and the two queries differ: InverseLerp answers
    // 0 and GetDelta answers 1, whether the value lies below, on or above the bound.
    const FloatRange range(3, 3);
    for (const float x : {-1.0f, 3.0f, 8.0f}) {
        EXPECT_EQ(range.InverseLerp(x), 0);
        EXPECT_EQ(range.GetDelta(x), 1);
        EXPECT_EQ(range.Lerp(x), 3);
    }
    EXPECT_EQ(range.GetDistance(), 0);
    EXPECT_TRUE(range.Contains(3));
}

TEST(FloatRangeTest, ClampsToTheBounds) {
    const FloatRange range(0, 10);
    EXPECT_EQ(range.Lerp(-1), 0);
    EXPECT_EQ(range.Lerp(0.25f), 2.5f);
    EXPECT_EQ(range.Lerp(2), 10);
    EXPECT_EQ(range.InverseLerp(15), 1);
    EXPECT_EQ(range.InverseLerp(-5), 0);
    EXPECT_EQ(range.InverseLerp(4), 0.4f);
    EXPECT_EQ(range.GetDelta(4), 0.4f);
    EXPECT_EQ(range.GetDelta(40), 1);
    EXPECT_TRUE(range.Contains(10));
    EXPECT_TRUE(range.Contains(0));
    EXPECT_FALSE(range.Contains(10.001f));
}

TEST(FloatRangeTest, ReversedBounds) {
    const FloatRange range(10, 0);
    EXPECT_EQ(range.GetDistance(), 10);
    for (const float x : {-5.0f, 0.0f, 5.0f, 10.0f, 15.0f}) EXPECT_EQ(range.GetDelta(x), 0) << x;
    // Lerp still runs from the first bound to the second: 10 + 0.25 * (0 - 10) = 7.5.
    EXPECT_EQ(range.Lerp(0.25f), 7.5f);
}

TEST(FloatRangeTest, RandomDrawsOnceFromTheSharedSource) {
    const SeededRandom seeded(5);
    const FloatRange range(-2, 2);
    // The copy has to be taken before the draw, or it would start one step ahead.
    engine::Random expected = SeededRandom::Copy();
    EXPECT_EQ(range.GetRandom(), expected.Range(-2.0f, 2.0f));
    EXPECT_TRUE(SeededRandom::SameState(expected));
}

TEST(IntRangeTest, LerpRoundsHalfToEven) {
    struct Case {
        int Min, Max;
        float Delta;
        int Expected;
    };
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. A delta outside
    // 0..1 is clamped, so 1.7 ends at 9 and -1 at 2.
    for (const Case c : {Case{0, 5, 0.5f, 2},
                         {0, 7, 0.5f, 4},
                         {2, 9, 1.7f, 9},
                         {2, 9, -1, 2},
                         {-5, 0, 0.5f, -2},
                         {0, 10, 0.25f, 2},
                         {0, 10, 0.35f, 4}}) {
        EXPECT_EQ(IntRange(c.Min, c.Max).Lerp(c.Delta), c.Expected) << c.Min << ".." << c.Max << " at " << c.Delta;
    }
}

TEST(IntRangeTest, RandomReachesBothBounds) {
    const SeededRandom seeded;
    for (int i = 0; i < 50; ++i) ASSERT_EQ(IntRange(4, 4).GetRandom(), 4);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(IntRange(0, 3).GetRandom());
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    for (int i = 0; i < 100; ++i) {
        // Adding 1 to this upper bound in int arithmetic, to include it in the draw, would
        // overflow.
        ASSERT_GE(IntRange(INT_MAX - 1, INT_MAX).GetRandom(), INT_MAX - 1);
        const int reversed = IntRange(3, 0).GetRandom();
        ASSERT_TRUE(reversed >= 0 && reversed <= 3);
    }
}

TEST(IntRangeTest, RandomIsOneIntegerDrawWithTheUpperBoundIncluded) {
    const SeededRandom seeded(9);
    engine::Random expected = SeededRandom::Copy();
    EXPECT_EQ(IntRange(-3, 12).GetRandom(), expected.Range(-3, 13));
    EXPECT_TRUE(SeededRandom::SameState(expected));
}

TEST(IntRangeTest, DistanceSaturates) {
    EXPECT_EQ(IntRange(-5, 5).GetDistance(), 10);
    EXPECT_EQ(IntRange(5, -5).GetDistance(), 10);
    // The true distance, 4294967295, does not fit an int.
    EXPECT_EQ(IntRange(INT_MIN, INT_MAX).GetDistance(), INT_MAX);
}

TEST(VectorConstraintsTest, LockedAxesKeepTheirValue) {
    // A locked axis takes its component from the first argument, a free one from the second.
    EXPECT_EQ(VectorConstraints(true, false, true).Apply({1, 2, 3}, {7, 8, 9}), glm::vec3(1, 8, 3));
    EXPECT_EQ(VectorConstraints().Apply({1, 2, 3}, {7, 8, 9}), glm::vec3(7, 8, 9));
}

}  // namespace
}  // namespace common
