/*
 * Checks that seconds are printed as minutes and seconds with fractions cut off and no hours part:
 * 3725 = 62 × 60 + 5 gives 62:05.
 */
#include <gtest/gtest.h>

#include "common/extensions/CommonExtensions.h"

namespace common {
namespace {

TEST(CommonExtensionsTest, ClockTimeTruncatesBothPartsAndLetsTheMinutesGrow) {
    const struct {
        float Seconds;
        const char* Text;
    } cases[] = {{0.4f, "00:00"}, {59.9f, "00:59"}, {60, "01:00"}, {65.7f, "01:05"}, {3725, "62:05"}, {6000, "100:00"}};
    for (const auto& c : cases) EXPECT_EQ(CommonExtensions::AsClockTime(c.Seconds), c.Text) << c.Seconds;
}

}  // namespace
}  // namespace common
