/*
 * Checks the conversions between enums and integers, the ordered value list and the random choice
 * with exclusions. An integer that matches no enumerator becomes the zero value, and so does a
 * choice from which everything is excluded, even where the enum, like Lane, declares no zero.
 */
#include "common/extensions/EnumExtensions.h"

#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>

#include "common/SeededRandom.h"

namespace common {
namespace {

using testing::SeededRandom;

// Store repeats the number of Offer and must be listed once. Sorted as unsigned, -2 is 0xFFFFFFFE
// and comes before -1, 0xFFFFFFFF, both after 2.
enum class Window { Unknown = 0, Garage = 1, Offer = 2, NoAds = -1, NoMoney = -2, Store = 2 };
BOOST_DESCRIBE_ENUM(Window, Unknown, Garage, Offer, NoAds, NoMoney, Store)

enum class Lane { Left = 1, Right = 2 };
BOOST_DESCRIBE_ENUM(Lane, Left, Right)

enum class Wide : std::int64_t { Small = 1, Huge = std::int64_t{1} << 40 };

TEST(EnumExtensionsTest, ValuesAscendAsUnsignedNumbers) {
    EXPECT_EQ(EnumExtensions::GetValues<Window>(),
              (std::vector<Window>{Window::Unknown, Window::Garage, Window::Offer, Window::NoMoney, Window::NoAds}));
}

TEST(EnumExtensionsTest, NumbersBothWays) {
    EXPECT_EQ(EnumExtensions::ToInt(Window::NoMoney), -2);
    EXPECT_EQ(EnumExtensions::ToInt(Wide::Small), 1);
    EXPECT_THROW(EnumExtensions::ToInt(Wide::Huge), std::overflow_error);
    EXPECT_EQ(EnumExtensions::ToEnum<Window>(-1), Window::NoAds);
    EXPECT_EQ(EnumExtensions::ToEnum<Window>(7), Window::Unknown);
    EXPECT_EQ(EnumExtensions::ToEnum<Lane>(9), Lane(0));
}

TEST(EnumExtensionsTest, RandomValueSkipsTheExcludedOnes) {
    const SeededRandom seeded;
    for (int i = 0; i < 30; ++i) {
        // The copy predicts the pick: one draw over the three values left, taken in ascending
        // unsigned order.
        engine::Random expected = SeededRandom::Copy();
        const Window picked = EnumExtensions::GetRandomEnumValueExclude({Window::Garage, Window::NoMoney});
        const Window order[] = {Window::Unknown, Window::Offer, Window::NoAds};
        EXPECT_EQ(picked, order[expected.Range(0, 3)]);
        EXPECT_TRUE(SeededRandom::SameState(expected));
    }
    const engine::Random before = SeededRandom::Copy();
    EXPECT_EQ(EnumExtensions::GetRandomEnumValueExclude({Lane::Left, Lane::Right}), Lane(0));
    EXPECT_TRUE(SeededRandom::SameState(before));
}

}  // namespace
}  // namespace common
