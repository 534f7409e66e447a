/*
 * Checks the conversion between enumerators and their names, which rests on the Boost.Describe
 * lists below. The enums are awkward on purpose: negative, unordered and duplicate values, and one
 * that needs all 64 bits.
 */
#include "engine/core/EnumNames.h"

#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>

namespace engine {
namespace {

enum class Window { Unknown = 0, Offer = 5, NotEnoughMoney = -2, Shop = 2, Store = 2 };
BOOST_DESCRIBE_ENUM(Window, Unknown, Offer, NotEnoughMoney, Shop, Store)

enum class Flags : std::uint64_t { None = 0, Top = 1ull << 63 };
BOOST_DESCRIBE_ENUM(Flags, None, Top)

TEST(EnumNamesTest, NamesAsDeclaredAndNumbersOtherwise) {
    EXPECT_EQ(EnumName(Window::Offer), "Offer");
    EXPECT_EQ(EnumName(Window::NotEnoughMoney), "NotEnoughMoney");
    // Shop and Store share the value 2, so the value cannot tell them apart, and the name declared
    // first is given.
    EXPECT_EQ(EnumName(Window::Store), "Shop");
    EXPECT_EQ(EnumName(Window(42)), "42");
    EXPECT_EQ(EnumName(Window(-7)), "-7");
    EXPECT_EQ(EnumName(Flags(3)), "3");
    EXPECT_EQ(EnumName(Flags::Top), "Top");
    // Equal pointers show that the text made for an undeclared number is stored once and reused by
    // later calls.
    EXPECT_EQ(EnumName(Window(42)).data(), EnumName(Window(42)).data());
}

TEST(EnumNamesTest, ParseTakesExactNamesOnly) {
    EXPECT_EQ(ParseEnum<Window>("Offer"), Window::Offer);
    EXPECT_EQ(ParseEnum<Window>("Store"), Window::Shop);
    for (const char* text : {"offer", "5", "", "Offer "}) EXPECT_EQ(ParseEnum<Window>(text), std::nullopt) << text;
}

TEST(EnumNamesTest, ValuesInDeclarationOrder) {
    constexpr auto values = EnumValues<Window>();
    // The alias counts as its own entry: five names, though only four distinct values.
    static_assert(values.size() == 5);
    EXPECT_EQ(values[0], Window::Unknown);
    EXPECT_EQ(values[2], Window::NotEnoughMoney);
    static_assert(EnumDefined(Window(-2)));
    static_assert(!EnumDefined(Window(1)));
}

}  // namespace
}  // namespace engine
