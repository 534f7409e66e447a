/*
 * Checks the text forms, parsing and ordering of Uuid, with Random supplying version 4
 * identifiers.
 */
#include "engine/core/Uuid.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(UuidTest, RandomIdentifiersCarryVersionFour) {
    Random random(8);
    for (int i = 0; i < 50; ++i) {
        const std::string text = random.NewId().ToString();
        ASSERT_EQ(text.size(), 36u);
        // In the 8-4-4-4-12 layout, index 14 is the first digit of the third group, which holds
        // the version. Index 19 starts the fourth group, whose top bits 10 allow only 8, 9, a or
        // b.
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string_view("89ab").find(text[19]), std::string_view::npos) << text;
    }
}

TEST(UuidTest, TextFormsRoundTrip) {
    const Uuid id(0x0123456789ABCDEFull, 0xFEDCBA9876543210ull);
    EXPECT_EQ(id.ToString(), "01234567-89ab-cdef-fedc-ba9876543210");
    EXPECT_EQ(id.ToHex(), "0123456789abcdeffedcba9876543210");
    EXPECT_EQ(Uuid::Parse(id.ToString()), id);
    EXPECT_EQ(Uuid::Parse("0123456789ABCDEFFEDCBA9876543210"), id);
    // Empty, one digit short, a wrong separator, and a last character that is not hexadecimal.
    for (const char* bad : {"", "01234567-89ab-cdef-fedc-ba987654321", "01234567x89ab-cdef-fedc-ba9876543210",
                            "0123456789abcdeffedcba987654321g"}) {
        EXPECT_EQ(Uuid::Parse(bad), std::nullopt) << bad;
    }
}

TEST(UuidTest, OrderFollowsText) {
    Random random(4);
    for (int i = 0; i < 100; ++i) {
        const Uuid a = random.NewId();
        const Uuid b = random.NewId();
        EXPECT_EQ(a < b, a.ToHex() < b.ToHex());
    }
    EXPECT_TRUE(Uuid().IsNil());
}

}  // namespace
}  // namespace engine
