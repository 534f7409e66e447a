/*
 * Pins down how amounts, speeds and road distances are turned into the numbers and texts the
 * player sees. The price tests cover two separate shortening rules, one for big integers and one
 * for small numbers, along with multiplication and rounding to steps. The speed test switches a
 * unit setting that is shared through static calls, while the distance tests check plain
 * conversions.
 */
#include <gtest/gtest.h>

#include "game/shared/formatting/PriceValidator.h"
#include "game/shared/formatting/SpeedUnitViewProvider.h"
#include "game/shared/formatting/WorldUnitValidator.h"

namespace game::shared {
namespace {

using boost::multiprecision::cpp_int;

TEST(PriceValidatorTest, BigAmountsTakeTheirMagnitudeLetter) {
    struct Case {
        const char* Amount;
        const char* Text;
    };
    // Two decimals are kept and trailing zeros dropped. The letter is chosen before rounding:
    // 999999 is 999.999 thousand, which rounds to 1000K and does not move up to 1M. T is the last
    // letter, so larger amounts just grow in front of it.
    for (const Case& c : {Case{"999", "999"}, Case{"1000", "1K"}, Case{"1500", "1.5K"}, Case{"1234", "1.23K"},
                          Case{"999999", "1000K"}, Case{"2500000", "2.5M"}, Case{"1000000000000", "1T"},
                          Case{"-1500", "-1.5K"}, Case{"2345678901234567", "2345.68T"}, Case{"-42", "-42"}}) {
        EXPECT_EQ(PriceValidator::AsInGamePrice(cpp_int(c.Amount)), c.Text) << c.Amount;
    }
}

TEST(PriceValidatorTest, SmallNumbersRoundDownThenShorten) {
    struct Case {
        float Value;
        const char* Text;
    };
    // Decimals grow with the letter: one for K, two for M, three for B. The fraction goes first,
    // by rounding down, which is why -0.5 becomes -1.
    for (const Case& c : {Case{999.9f, "999"}, Case{1550, "1.6K"}, Case{1250000, "1.25M"}, Case{999999, "1000K"},
                          Case{1234567890.0f, "1.235B"}, Case{-2000, "-2K"}, Case{-0.5f, "-1"}}) {
        EXPECT_EQ(PriceValidator::ToKMB(c.Value), c.Text) << c.Value;
    }
    // The 32-bit overload follows the one-decimal rule, unlike the big integer one above.
    EXPECT_EQ(PriceValidator::AsInGamePrice(std::int32_t(1550)), "1.6K");
}

TEST(PriceValidatorTest, MultipliesWithSixDecimalsAndRoundsToSteps) {
    EXPECT_EQ(PriceValidator::Multiply(7, 0.5f), 3);
    // 1.15f is stored slightly below 1.15, so its exact product cut to a whole would be 114.
    // Rounding the factor to six decimals first gives 115.
    EXPECT_EQ(PriceValidator::Multiply(100, 1.15f), 115);
    EXPECT_EQ(PriceValidator::Multiply(0, 123.0f), 0);
    // The seventh decimal is cut before the product: 1.0000004 counts as 1.
    EXPECT_EQ(PriceValidator::Multiply(cpp_int("10000000"), 1.0000004f), cpp_int("10000000"));
    EXPECT_EQ(PriceValidator::Multiply(cpp_int("100000000000000000000"), 2.5f), cpp_int("250000000000000000000"));

    struct Case {
        int Value, Step, Result;
    };
    // A half goes up, as 15 to step 10 gives 20. Step 0 returns the value unchanged, where a
    // division would fail.
    for (const Case& c : {Case{12, 5, 10}, Case{13, 5, 15}, Case{15, 10, 20}, Case{14, 10, 10}, Case{17, 0, 17}}) {
        EXPECT_EQ(PriceValidator::RoundToNearest(c.Value, c.Step), c.Result) << c.Value << " to " << c.Step;
    }
}

TEST(SpeedUnitViewProviderTest, ShowsWholeNumbersInTheChosenUnit) {
    ASSERT_TRUE(SpeedUnitViewProvider::IsKMPHEnabled());
    // At 1.717477 km/h per unit, 10 is about 17.17 and shows as 17.
    EXPECT_EQ(SpeedUnitViewProvider::GetSpeedViewValue(10), 17);
    EXPECT_EQ(SpeedUnitViewProvider::GetSpeedUnitMeasurement(), "km/h");
    SpeedUnitViewProvider::EnableIsKMPHEnabled(false);
    EXPECT_EQ(SpeedUnitViewProvider::GetSpeedViewValue(10), 11);
    EXPECT_EQ(SpeedUnitViewProvider::GetSpeedUnitMeasurement(), "mph");
    // The setting is static and outlives this test, so the default is put back for the others.
    SpeedUnitViewProvider::EnableIsKMPHEnabled(true);
}

TEST(WorldUnitValidatorTest, ConvertsRoadUnits) {
    EXPECT_FLOAT_EQ(WorldUnitValidator::ToMiles(1000), 1.067779f);
    EXPECT_FLOAT_EQ(WorldUnitValidator::ToKM(1000), 1.717477f);
    EXPECT_FLOAT_EQ(WorldUnitValidator::ToUnitSpeedFromKM(60), 60 / 1.717477f);
    EXPECT_FLOAT_EQ(WorldUnitValidator::ToUnitSpeedFromMPH(WorldUnitValidator::ToMPHSpeed(33)), 33);
}

}  // namespace
}  // namespace game::shared
