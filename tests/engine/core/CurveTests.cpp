/*
 * Checks how a curve turns a time into a value, from no keys at all to keys that share a time.
 * Each test builds its own curve, from raw keys or a helper, and evaluates it at chosen times. Raw
 * keys read as time, value, slope in, slope out.
 */
#include "engine/core/Curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(CurveTest, EmptyAndSingleKey) {
    EXPECT_EQ(Curve{}.Evaluate(3), 0);
    const Curve single{{{2, 7, 1, 1}}};
    for (const float t : {-5.0f, 2.0f, 9.0f}) EXPECT_EQ(single.Evaluate(t), 7);
}

TEST(CurveTest, ClampsOutsideTheKeys) {
    const Curve line = Curve::Linear(1, 10, 3, 20);
    EXPECT_EQ(line.Evaluate(-100), 10);
    EXPECT_EQ(line.Evaluate(1), 10);
    EXPECT_EQ(line.Evaluate(3), 20);
    EXPECT_EQ(line.Evaluate(100), 20);
    // NaN compares false with every key time, yet it must still end at the first key's value.
    EXPECT_EQ(line.Evaluate(std::numeric_limits<float>::quiet_NaN()), 10);
}

TEST(CurveTest, HelpersShapeTheSegment) {
    const Curve line = Curve::Linear(0, 0, 4, 8);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(3), 6);
    const Curve ease = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // The ease is flat at both ends: a cubic with zero slopes gives 3 × 0.01 - 2 × 0.001 = 0.028
    // at 0.1.
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    EXPECT_GT(ease.Evaluate(0.9f), 0.9f);
    for (const float t : {0.0f, 0.3f, 1.0f}) EXPECT_EQ(Curve::Constant(0, 1, 4).Evaluate(t), 4);
}

TEST(CurveTest, HermiteUsesTangentsScaledBySegmentLength) {
    // Out slope 2 at the first key, flat arrival: the midpoint is 2 × 0.125 × span + 0.5 × 1.
    const Curve unit{{{0, 0, 0, 2}, {1, 1, 0, 0}}};
    EXPECT_FLOAT_EQ(unit.Evaluate(0.5f), 0.75f);
    // The span is now 2, so the slope term doubles: 2 × 0.125 × 2 + 0.5 × 1 = 1.
    const Curve stretched{{{0, 0, 0, 2}, {2, 1, 0, 0}}};
    EXPECT_FLOAT_EQ(stretched.Evaluate(1), 1.0f);
}

TEST(CurveTest, InfiniteTangentHoldsTheValue) {
    const float infinity = std::numeric_limits<float>::infinity();
    const Curve stepped{{{0, 1, 0, infinity}, {1, 5, 0, 0}, {2, 9, 0, 0}}};
    EXPECT_EQ(stepped.Evaluate(0.99f), 1);
    EXPECT_EQ(stepped.Evaluate(1), 5);
}

TEST(CurveTest, KeysAtTheSameTimeGiveNoNan) {
    // The middle segment has zero length, so dividing by it would give NaN. At time 1 the later
    // key wins.
    const Curve jump{{{0, 0, 0, 0}, {1, 5, 0, 0}, {1, 9, 0, 0}, {2, 9, 0, 0}}};
    for (const float t : {0.5f, 1.0f, 1.5f}) EXPECT_FALSE(std::isnan(jump.Evaluate(t))) << t;
    EXPECT_EQ(jump.Evaluate(1), 9);
}

}  // namespace
}  // namespace engine
