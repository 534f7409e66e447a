/*
 * Checks that rounding sends halves to the even neighbour, and that the integer form clamps to the
 * int range and turns NaN into 0.
 */
#include "engine/core/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(RoundingTest, HalvesGoToEven) {
    // The last value is 2^52 + 1, where doubles are 1 apart: adding 0.5 and taking the floor would
    // wrongly give 4503599627370498.
    const std::pair<double, double> cases[] = {
        {2.5, 2},  {3.5, 4},  {-2.5, -2}, {-3.5, -4}, {0.5, 0},       {1.5, 2},
        {2.49, 2}, {2.51, 3}, {-0.4, 0},  {7, 7},     {1e300, 1e300}, {4503599627370497.0, 4503599627370497.0}};
    for (const auto [value, expected] : cases) EXPECT_EQ(RoundHalfToEven(value), expected) << value;
    EXPECT_TRUE(std::isnan(RoundHalfToEven(NAN)));
    EXPECT_EQ(RoundHalfToEven(INFINITY), INFINITY);
}

TEST(RoundingTest, IntegerResultSaturates) {
    EXPECT_EQ(RoundHalfToEvenInt(2.5), 2);
    EXPECT_EQ(RoundHalfToEvenInt(-3.5), -4);
    EXPECT_EQ(RoundHalfToEvenInt(3e9), 2147483647);
    EXPECT_EQ(RoundHalfToEvenInt(-3e9), -2147483647 - 1);
    EXPECT_EQ(RoundHalfToEvenInt(NAN), 0);
}

}  // namespace
}  // namespace engine
