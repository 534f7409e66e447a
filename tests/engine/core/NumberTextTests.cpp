/*
 * Checks the exact text that NumberText::Format gives for a number and a format string. Tables
 * pair an input with its format and expected text, and one loop per table runs the rows, printing
 * the format of a row that fails. Separate tests cover the default text and the formats that must
 * be refused.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

struct Case {
    const char* Format;
    const char* Expected;
};

// Rounding works on the shortest decimal that reads back as the same float, not on the stored
// binary value. 2.675f is stored as about 2.67499995, which would round to 2.67, but its shortest
// text is 2.675, so it gives 2.68. A negative input that rounds to zero loses its sign.
TEST(NumberTextTest, FloatsRoundTheirShortestDecimalHalfAwayFromZero) {
    const std::pair<float, Case> cases[] = {
        {2.675f, {"0.##", "2.68"}},  {1.005f, {"0.##", "1.01"}},   {0.5f, {"0", "1"}},       {2.5f, {"0", "3"}},
        {-0.5f, {"0", "-1"}},        {-0.4f, {"0", "0"}},          {-0.001f, {"0.##", "0"}}, {2.5f, {"0.#", "2.5"}},
        {3.0f, {"0.#", "3"}},        {0.05f, {"0.#", "0.1"}},      {0.25f, {"0.#", "0.3"}},  {1.5f, {"0.00", "1.50"}},
        {0.0f, {"0.00", "0.00"}},    {7.25f, {"F1", "7.3"}},       {-0.04f, {"F1", "0.0"}},  {2.5f, {"F0", "3"}},
        {12.3456f, {"F2", "12.35"}}, {3.0f, {"F", "3.00"}},        {7.4f, {"00", "07"}},     {12.5f, {"00", "13"}},
        {0.5f, {"#.##", ".5"}},      {999.996f, {"0.##", "1000"}}, {0.001f, {"#.##", ""}},
    };
    for (const auto& [value, c] : cases) EXPECT_EQ(NumberText::Format(value, c.Format), c.Expected) << c.Format;
}

TEST(NumberTextTest, Doubles) {
    const std::pair<double, Case> cases[] = {
        {1500.0 / 1000, {"0.##", "1.5"}},  {1234.0 / 1000, {"0.##", "1.23"}},  {1005.0 / 1000, {"0.##", "1.01"}},
        {1536.0 / 1024, {"0.00", "1.50"}}, {1234567.891, {"N0", "1,234,568"}}, {1234567.891, {"N2", "1,234,567.89"}},
        {-1234.5, {"N", "-1,234.50"}},     {0.1 + 0.2, {"0.##", "0.3"}},       {-999.995, {"0.##", "-1000"}},
    };
    for (const auto& [value, c] : cases) EXPECT_EQ(NumberText::Format(value, c.Format), c.Expected) << c.Format;
}

// A comma just before the decimal point divides by 1000: 1550 with "0,.#K" becomes 1.55, then
// 1.6K. The suffix is fixed text, so 999999 gives 1000K, not 1M.
TEST(NumberTextTest, IntegersWithPaddingGroupsAndScaling) {
    const std::pair<long long, Case> cases[] = {
        {7, {"D3", "007"}},
        {1234, {"D3", "1234"}},
        {-5, {"D2", "-05"}},
        {0, {"D2", "00"}},
        {62, {"D2", "62"}},
        {1234, {"N0", "1,234"}},
        {1234567, {"#,0", "1,234,567"}},
        {12, {"#,0", "12"}},
        {0, {"#,0", "0"}},
        {1234567, {"#,##0.00", "1,234,567.00"}},
        {1550, {"0,.#K", "1.6K"}},
        {1250000, {"0,,.##M", "1.25M"}},
        {1234567890, {"0,,,.###B", "1.235B"}},
        {999999, {"0,.#K", "1000K"}},
        {-2000, {"0,.#K", "-2K"}},
        {1234567, {"#,##0,K", "1,235K"}},
        {-9223372036854775807LL - 1, {"", "-9223372036854775808"}},
        {3, {"0' mi'", "3 mi"}},
        {4, {"\\#0\"#\"", "#4#"}},
        {5, {"+0 Power", "+5 Power"}},
    };
    for (const auto& [value, c] : cases) EXPECT_EQ(NumberText::Format(value, c.Format), c.Expected) << c.Format;
    // Too large for the long long table above; it must not wrap round to -1.
    EXPECT_EQ(NumberText::Format(18446744073709551615ull), "18446744073709551615");
}

// The switch to exponent form depends on the type and the digits: float 1e7 uses it while 12345678
// does not, and double changes between 1e14 and 1e15. NaN and infinity ignore the format.
TEST(NumberTextTest, DefaultTextIsShortestRoundTrip) {
    EXPECT_EQ(NumberText::Format(1.25f), "1.25");
    EXPECT_EQ(NumberText::Format(0.33f), "0.33");
    EXPECT_EQ(NumberText::Format(100.0f), "100");
    EXPECT_EQ(NumberText::Format(12345678.0f), "12345678");
    EXPECT_EQ(NumberText::Format(1e7f), "1E+07");
    EXPECT_EQ(NumberText::Format(1.5e-7f), "1.5E-07");
    EXPECT_EQ(NumberText::Format(-0.0f), "0");
    EXPECT_EQ(NumberText::Format(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(NumberText::Format(1e14), "100000000000000");
    EXPECT_EQ(NumberText::Format(1e15), "1E+15");
    EXPECT_EQ(NumberText::Format(0.0001), "0.0001");
    EXPECT_EQ(NumberText::Format(0.00001, "G"), "1E-05");
    EXPECT_EQ(NumberText::Format(-42.5, "R"), "-42.5");
    EXPECT_EQ(NumberText::Format(std::numeric_limits<double>::quiet_NaN(), "0.##"), "NaN");
    EXPECT_EQ(NumberText::Format(-std::numeric_limits<float>::infinity(), "F1"), "-Infinity");
}

// Covers sections, percent, exponents, hexadecimal, a precision on G, text without a digit place,
// an unclosed quote and a trailing backslash.
TEST(NumberTextTest, UnsupportedFormatsThrow) {
    for (const char* format : {"0;0", "0%", "0.0E+0", "X2", "G5", "abc", "'0", "0\\"}) {
        EXPECT_THROW(NumberText::Format(1.5, format), std::invalid_argument) << format;
    }
    // D is for integers, so a float is refused even when its value is whole.
    EXPECT_THROW(NumberText::Format(2.0f, "D2"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
