/*
 * Checks how tagged text turns into coloured characters, and which tags stay visible as text. The
 * tests pass UTF-8 and a base colour to RichText::Parse, then compare code points, gathered by
 * Shown, or the colour of each character. ParseColor is tried separately on the values a colour
 * tag may hold.
 */
#include "engine/ui/text/RichText.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

const glm::vec4 Base{0.5f, 0.5f, 0.5f, 0.8f};
// A tag replaces red, green and blue, but its alpha is multiplied by the base's: 1 * 0.8 = 0.8.
const glm::vec4 Red{1.0f, 0.0f, 0.0f, 0.8f};

std::u32string Shown(const std::vector<StyledCharacter>& characters) {
    std::u32string out;
    for (const StyledCharacter& c : characters) out += c.CodePoint;
    return out;
}

TEST(RichTextTest, ColourTagsNestAndReturnToTheOuterColour) {
    // Tag names ignore case. The third closing tag has nothing left to close: it is dropped, and
    // "f" keeps the base colour.
    const auto characters = RichText::Parse("a<color=red>b<COLOR=#00FF0080>c</color>d</color>e</color>f", Base);
    ASSERT_EQ(Shown(characters), U"abcdef");
    const glm::vec4 expected[] = {Base, Red, {0.0f, 1.0f, 0.0f, 128.0f / 255.0f * 0.8f}, Red, Base, Base};
    for (std::size_t i = 0; i < characters.size(); ++i) {
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(characters[i].Color[channel], expected[i][channel], 1e-6f) << "character " << i;
    }
}

// An opening tag must be whole and valid to vanish, while a closing tag vanishes even without its
// opener. In the last row the two bytes of a cut character become a single U+FFFD.
TEST(RichTextTest, WhatIsNotAWholeKnownTagIsShownAsText) {
    const struct {
        const char* Text;
        std::u32string Shown;
    } cases[] = {
        {"x<color=#FF00", U"x<color=#FF00"},        // Cut by the end, as when an old log is trimmed.
        {"x<colo", U"x<colo"},                      //
        {"r=#FF0000>y</color>", U"r=#FF0000>y"},    // The tag's head cut away: the closing tag still goes.
        {"<color=#GG0000>z", U"<color=#GG0000>z"},  // Not a colour.
        {"<color=#12345>z", U"<color=#12345>z"},    // Five digits.
        {"<colour=red>z", U"<colour=red>z"},        // Unknown name.
        {"<b>bold</b>", U"<b>bold</b>"},            // Not a tag this game uses.
        {"1 < 2 > 0", U"1 < 2 > 0"},                //
        {"<<color=red>>", U"<>"},                   // The first '<' opens nothing.
        {"<color=\"yellow\">q", U"q"},              // Quoted values are fine.
        {"<color=red", U"<color=red"},              //
        {"\xE3\x80\x90<color=#dbfc03>\xE2\x82", U"\u3010\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(RichText::Parse(c.Text, Base)), c.Shown) << c.Text;
}

TEST(RichTextTest, MarkupOffShowsTags) {
    EXPECT_EQ(Shown(RichText::Parse("<color=red>a</color>", Base, false)), U"<color=red>a</color>");
}

// Short forms double each digit, so the 8 in #0F08 is hex 88, or 136 of 255.
TEST(RichTextTest, ColourValues) {
    const struct {
        const char* Text;
        std::optional<glm::vec4> Color;
    } cases[] = {
        {"#FF0000", glm::vec4(1, 0, 0, 1)},
        {"#ff000080", glm::vec4(1, 0, 0, 128.0f / 255.0f)},
        {"#F00", glm::vec4(1, 0, 0, 1)},
        {"#0F08", glm::vec4(0, 1, 0, 136.0f / 255.0f)},
        {"White", glm::vec4(1, 1, 1, 1)},
        {"yellow", glm::vec4(1, 1, 0, 1)},
        {"'red'", glm::vec4(1, 0, 0, 1)},
        {"#FF00000", std::nullopt},
        {"FF0000", std::nullopt},
        {"reddish", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<glm::vec4> parsed = RichText::ParseColor(c.Text);
        ASSERT_EQ(parsed.has_value(), c.Color.has_value()) << c.Text;
        if (parsed) {
            for (int channel = 0; channel < 4; ++channel)
                EXPECT_NEAR((*parsed)[channel], (*c.Color)[channel], 1e-6f) << c.Text;
        }
    }
}

}  // namespace
}  // namespace engine
