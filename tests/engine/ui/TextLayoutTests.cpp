/*
 * Checks how text becomes glyph quads in a rect: where lines break, how a block is aligned, what
 * happens when it does not fit, and when a finished layout is reused. Most tests fill in a
 * TextSettings, take sizes from TextLayout::Measure and quads from TextLayout::Build, and compare
 * bounds and glyph counts, so that few expectations rest on fixed coordinates. Tests that build
 * make their own GlyphAtlas, and glyphs are compared only between quads built through the same
 * one. TextBlock comes last and adds the question of when a rebuild is due.
 */
#include "engine/ui/text/TextLayout.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>

#include "engine/ui/TextTestSupport.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {
namespace {

using testing::GameFont;

constexpr float Pixel = 1.01f;  // What rounding to whole pixels may move a glyph by.

TextSettings Settings(float size = 30.0f) {
    TextSettings settings;
    settings.Font = GameFont();
    settings.FontSize = size;
    return settings;
}

struct Box {
    // The corners start inside out, so the first quad sets both. Without quads the box stays that
    // way and its width is negative.
    glm::vec2 Min{1e9f};
    glm::vec2 Max{-1e9f};
    float Width() const { return Max.x - Min.x; }
};

Box BoundsOf(const std::vector<TextQuad>& quads) {
    Box box;
    for (const TextQuad& q : quads) {
        box.Min = glm::min(box.Min, q.Min);
        box.Max = glm::max(box.Max, q.Max);
    }
    return box;
}

// How many glyphs each line has, top line first, telling lines apart by the quads' tops.
std::vector<int> GlyphsPerLine(const std::vector<TextQuad>& quads, float fontSize) {
    std::vector<int> lines;
    float lineTop = 1e9f;
    for (const TextQuad& q : quads) {
        // y points up, and lineTop stays at the top of the line's first glyph. At size 30 a quad
        // must lie more than 18 units lower to open a new line, so the step from a capital to a
        // small letter does not. The quads must come in reading order.
        if (lines.empty() || q.Max.y < lineTop - 0.6f * fontSize) {
            lines.push_back(0);
            lineTop = q.Max.y;
        }
        ++lines.back();
    }
    return lines;
}

// True when two quads sample the same atlas glyph.
bool SameGlyph(const TextQuad& a, const TextQuad& b) {
    return a.Page == b.Page && a.UvMin == b.UvMin && a.UvMax == b.UvMax;
}

TEST(TextLayoutTest, WrapsBetweenWordsWithinTheWidth) {
    GlyphAtlas atlas;
    const TextSettings settings = Settings();
    // The width holds the first two words with half a unit to spare, which forces the break before
    // "reward".
    const float width = TextLayout::Measure("Collect your", settings).Size.x + 0.5f;
    const LaidOutText text = TextLayout::Build("Collect your reward", settings, {width, 200.0f}, atlas);
    // Spaces get no quads: "Collect" and "your" give 7 + 4 = 11, and "reward" gives 6.
    EXPECT_EQ(GlyphsPerLine(text.Quads, 30.0f), (std::vector<int>{11, 6}));
    EXPECT_EQ(text.Metrics.LineCount, 2);
    EXPECT_TRUE(text.Metrics.Fits);

    // At every width that holds the longest word the lines stay inside it, and fewer lines come as it widens.
    int previousLines = 100;
    const float longestWord = TextLayout::Measure("overtake", settings).Size.x;
    // Starting below the longest word would force breaks inside it, and then Fits could not be
    // expected to hold.
    for (float w = longestWord + 0.5f; w < 700.0f; w += 23.0f) {
        const LaidOutText laid =
            TextLayout::Build("Tap and hold to overtake the traffic ahead", settings, {w, 400.0f}, atlas);
        const Box box = BoundsOf(laid.Quads);
        EXPECT_GE(box.Min.x, -Pixel) << w;
        EXPECT_LE(box.Max.x, w + Pixel) << w;
        EXPECT_LE(laid.Metrics.LineCount, previousLines) << w;
        EXPECT_TRUE(laid.Metrics.Fits) << w;
        previousLines = laid.Metrics.LineCount;
    }
    // The last width tried is at least 677, where the whole sentence must stand on one line.
    EXPECT_EQ(previousLines, 1);
}

TEST(TextLayoutTest, BreaksAWordTooLongForTheWidthBetweenCharacters) {
    GlyphAtlas atlas;
    const LaidOutText text = TextLayout::Build("Turbocharger", Settings(), {80.0f, 400.0f}, atlas);
    EXPECT_GT(text.Metrics.LineCount, 1);
    // A word that had to be split counts as not fitting, although all twelve glyphs are laid out
    // within the width.
    EXPECT_FALSE(text.Metrics.Fits);
    EXPECT_EQ(text.Quads.size(), 12u);
    EXPECT_LE(BoundsOf(text.Quads).Max.x, 80.0f + Pixel);
}

TEST(TextLayoutTest, AlignmentOffsetsWithinTheRect) {
    GlyphAtlas atlas;
    const glm::vec2 rect{300.0f, 200.0f};
    TextSettings settings = Settings(40.0f);
    const glm::vec2 size = TextLayout::Measure("Race 7", settings).Size;
    // The top left layout is the reference, and the nine alignments are checked as shifts from it.
    const Box topLeft = BoundsOf(TextLayout::Build("Race 7", settings, rect, atlas).Quads);

    const HorizontalAlignment horizontal[] = {HorizontalAlignment::Left, HorizontalAlignment::Center,
                                              HorizontalAlignment::Right};
    const VerticalAlignment vertical[] = {VerticalAlignment::Top, VerticalAlignment::Middle, VerticalAlignment::Bottom};
    for (int h = 0; h < 3; ++h) {
        for (int v = 0; v < 3; ++v) {
            settings.Horizontal = horizontal[h];
            settings.Vertical = vertical[v];
            const Box box = BoundsOf(TextLayout::Build("Race 7", settings, rect, atlas).Quads);
            // The index 0, 1 or 2 times half the free space gives no shift, the middle or the far
            // edge. The vertical shift is negative because y points up.
            const glm::vec2 expected = topLeft.Min + glm::vec2(static_cast<float>(h) * (rect.x - size.x) / 2.0f,
                                                               -static_cast<float>(v) * (rect.y - size.y) / 2.0f);
            EXPECT_NEAR(box.Min.x, expected.x, Pixel) << h << v;
            EXPECT_NEAR(box.Min.y, expected.y, Pixel) << h << v;
        }
    }
    // Top means the block's top at the rect's: the ascender line, not the ink, touches it.
    EXPECT_LE(topLeft.Max.y, rect.y);
    // The gap between the ascender line and the ink may be at most 0.3 of the size, here 12 units.
    EXPECT_GT(topLeft.Max.y, rect.y - 0.3f * 40.0f);
}

TEST(TextLayoutTest, LineSpacingScalesTheDistanceBetweenBaselines) {
    GlyphAtlas atlas;
    TextSettings settings = Settings();
    const auto gap = [&](float spacing) {
        settings.LineSpacing = spacing;
        const LaidOutText text = TextLayout::Build("x\nx", settings, {200.0f, 300.0f}, atlas);
        EXPECT_EQ(text.Quads.size(), 2u);
        // Both lines hold the same letter, so the distance between the quads' bottoms equals that
        // between the baselines.
        return text.Quads[0].Min.y - text.Quads[1].Min.y;
    };
    const float single = gap(1.0f);
    const FontFace& face = *GameFont()->Primary();
    // Font units become layout units by size over units per em; spacing 1 must give the face's own
    // line height.
    EXPECT_NEAR(single, 30.0f * static_cast<float>(face.LineHeight()) / static_cast<float>(face.UnitsPerEm()), Pixel);
    EXPECT_NEAR(gap(2.0f), 2.0f * single, Pixel);
}

TEST(TextLayoutTest, OverflowModesForALineTooLong) {
    GlyphAtlas atlas;
    const std::string line = "Distance chest unlocked";
    TextSettings settings = Settings();
    settings.Wrap = false;
    const glm::vec2 rect{150.0f, 50.0f};
    // Built alone to learn where the ellipsis lies in the atlas, so that SameGlyph can recognise
    // it below.
    const TextQuad ellipsis = TextLayout::Build("\u2026", settings, rect, atlas).Quads.at(0);

    settings.Overflow = TextOverflow::Overflow;
    const LaidOutText overflowing = TextLayout::Build(line, settings, rect, atlas);
    EXPECT_GT(BoundsOf(overflowing.Quads).Max.x, rect.x);
    // 8 + 5 + 8 letters; the two spaces have no quads. Nothing is dropped in this mode, even past
    // the edge.
    EXPECT_EQ(overflowing.Quads.size(), 21u);
    EXPECT_FALSE(overflowing.Metrics.Fits);

    settings.Overflow = TextOverflow::Truncate;
    const LaidOutText truncated = TextLayout::Build(line, settings, rect, atlas);
    EXPECT_LE(BoundsOf(truncated.Quads).Max.x, rect.x + Pixel);
    EXPECT_LT(truncated.Quads.size(), 21u);
    EXPECT_FALSE(SameGlyph(truncated.Quads.back(), ellipsis));

    settings.Overflow = TextOverflow::Ellipsis;
    const LaidOutText ellipsised = TextLayout::Build(line, settings, rect, atlas);
    EXPECT_LE(BoundsOf(ellipsised.Quads).Max.x, rect.x + Pixel);
    ASSERT_GE(ellipsised.Quads.size(), 2u);
    EXPECT_TRUE(SameGlyph(ellipsised.Quads.back(), ellipsis));
    // The ellipsis takes its room from the letters, so the line can gain at most that one quad
    // over the truncated one.
    EXPECT_LE(ellipsised.Quads.size(), truncated.Quads.size() + 1);
    EXPECT_LE(ellipsised.Metrics.Size.x, rect.x + Pixel);
}

TEST(TextLayoutTest, EllipsisEndsTheLastLineThatFitsTheHeight) {
    GlyphAtlas atlas;
    TextSettings settings = Settings(24.0f);
    settings.Overflow = TextOverflow::Ellipsis;
    const FontFace& face = *GameFont()->Primary();
    const float em = static_cast<float>(face.UnitsPerEm());
    // Two lines need the ascender of the first, one line height down to the second baseline, and
    // the descender below it, which is negative and so is subtracted. The 2 units added to the
    // rect are too few for a third line.
    const float twoLines = 24.0f * static_cast<float>(face.Ascender() - face.Descender() + face.LineHeight()) / em;
    const glm::vec2 rect{200.0f, twoLines + 2.0f};
    const LaidOutText text = TextLayout::Build(
        "Win the race before the timer runs out to earn a chest and a new detail", settings, rect, atlas);
    // LineCount tells the lines that are shown, while Fits still reports that text was left out.
    EXPECT_EQ(text.Metrics.LineCount, 2);
    EXPECT_FALSE(text.Metrics.Fits);
    const Box box = BoundsOf(text.Quads);
    EXPECT_GE(box.Min.y, -Pixel);
    EXPECT_LE(box.Max.y, rect.y + Pixel);
    EXPECT_LE(box.Max.x, rect.x + Pixel);
    EXPECT_TRUE(SameGlyph(text.Quads.back(), TextLayout::Build("\u2026", settings, rect, atlas).Quads.at(0)));
}

TEST(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits) {
    const struct {
        const char* Text;
        glm::vec2 Rect;
        bool Wrap;
        float PixelsPerUnit;
    } cases[] = {
        {"1,234,567 $", {200.0f, 50.0f}, false, 1.0f},
        {"1,234,567 $", {200.0f, 50.0f}, false, 2.0f},
        {"Tap to speed up and overtake", {300.0f, 120.0f}, true, 1.0f},
        {"Tap to speed up and overtake", {300.0f, 120.0f}, true, 1.5f},
        {"GO", {400.0f, 400.0f}, true, 1.0f},
    };
    GlyphAtlas atlas;
    // Each case is proved from both sides: the chosen size fits when set by hand, and the next
    // size up does not.
    for (const auto& c : cases) {
        TextSettings settings = Settings();
        settings.Wrap = c.Wrap;
        settings.PixelsPerUnit = c.PixelsPerUnit;
        settings.AutoSize = true;
        settings.MinFontSize = 8.0f;
        settings.MaxFontSize = 90.0f;
        const LaidOutText text = TextLayout::Build(c.Text, settings, c.Rect, atlas);
        const float chosen = text.Metrics.FontSize;
        EXPECT_TRUE(text.Metrics.Fits) << c.Text;
        EXPECT_LE(BoundsOf(text.Quads).Max.x, c.Rect.x + Pixel) << c.Text;

        settings.AutoSize = false;
        // Sizes go in steps of one drawable pixel, so at 1.5 pixels per unit the next size is two
        // thirds of a unit larger.
        const float step = 1.0f / c.PixelsPerUnit;
        settings.FontSize = chosen;
        EXPECT_TRUE(TextLayout::Measure(c.Text, settings, c.Rect).Fits) << c.Text;
        // At the upper limit a larger size might still fit, so there is nothing to disprove.
        if (chosen < settings.MaxFontSize) {
            settings.FontSize = chosen + step;
            EXPECT_FALSE(TextLayout::Measure(c.Text, settings, c.Rect).Fits) << c.Text << " at " << chosen;
        }
    }
}

TEST(TextLayoutTest, AutoSizeFallsToTheSmallestSizeWhenNothingFits) {
    TextSettings settings = Settings();
    settings.AutoSize = true;
    settings.MinFontSize = 12.0f;
    const TextMetrics metrics = TextLayout::Measure("Supercharger", settings, {30.0f, 10.0f});
    // The search ends exactly at the minimum and still reports that the text does not fit.
    EXPECT_EQ(metrics.FontSize, 12.0f);
    EXPECT_FALSE(metrics.Fits);
}

TEST(TextLayoutTest, CountersKeepTheirWidthAsTheyCount) {
    const TextSettings settings = Settings(40.0f);
    // The digits must all advance equally, or a running clock would change its width with every 1.
    const float width = TextLayout::Measure("00:00", settings).Size.x;
    for (const char* text : {"11:11", "47:59", "88:88", "17:71"})
        EXPECT_NEAR(TextLayout::Measure(text, settings).Size.x, width, 0.01f) << text;
}

TEST(TextLayoutTest, KerningPullsPairsTogether) {
    TextSettings settings = Settings(60.0f);
    const float kerned = TextLayout::Measure("AVATAR", settings).Size.x;
    settings.Kerning = false;
    // At size 60 kerning has to save more than 5 units over the word, which rules out a mere
    // rounding difference.
    EXPECT_LT(kerned, TextLayout::Measure("AVATAR", settings).Size.x - 5.0f);
}

TEST(TextLayoutTest, EveryShownCharacterGetsAQuadBoxesIncluded) {
    GlyphAtlas atlas;
    TextSettings settings = Settings();
    settings.Font =
        std::make_shared<Font>("Roboto only", std::vector<std::shared_ptr<FontFace>>{GameFont()->Faces().front()});
    // The literal is split before the B because B is a hex digit and would otherwise be read as
    // part of the \xFF escape.
    const LaidOutText text = TextLayout::Build(
        "A\U0010FFFD\xFF"
        "B",
        settings, {300.0f, 100.0f}, atlas);
    // A, a box for the code point this face lacks, U+FFFD for the stray byte, and B.
    ASSERT_EQ(text.Quads.size(), 4u);
    // Asking the atlas for a glyph without a face gives the box, here at 30 pixels to match the
    // font size.
    const AtlasGlyph box = atlas.Get(nullptr, 0, 30);
    EXPECT_EQ(text.Quads[1].Max - text.Quads[1].Min, glm::vec2(box.Rect.Width, box.Rect.Height));
    const TextQuad replacement = TextLayout::Build("\uFFFD", settings, {300.0f, 100.0f}, atlas).Quads.at(0);
    EXPECT_TRUE(SameGlyph(text.Quads[2], replacement));

    // No font at all: boxes, never a crash.
    settings.Font = std::make_shared<Font>("none", std::vector<std::shared_ptr<FontFace>>{});
    const LaidOutText boxes = TextLayout::Build("Hi 5\n$", settings, {300.0f, 100.0f}, atlas);
    // H, i, 5 and $ each get a box. The space and the line break get none, though the break still
    // starts a second line.
    ASSERT_EQ(boxes.Quads.size(), 4u);
    for (const TextQuad& q : boxes.Quads) EXPECT_TRUE(SameGlyph(q, boxes.Quads[0]));
    EXPECT_EQ(boxes.Metrics.LineCount, 2);
}

TEST(TextLayoutTest, AnyCutOfATaggedLogLineLaysOutEveryShownCharacter) {
    // The console drops the head of its text by characters, so it can start inside a tag or a character.
    const std::string log =
        "<color=yellow>\xE3\x80\x90WARNING\xE3\x80\x91: Sound missing</color>\n<color=#dbfc03>Same Project</color> "
        "ok\n";
    GlyphAtlas atlas;
    TextSettings settings = Settings(16.0f);
    // The cuts fall on every byte, both ends included, so empty text and split characters are
    // covered as well.
    for (std::size_t cut = 0; cut <= log.size(); ++cut) {
        for (const std::string& part : {log.substr(cut), log.substr(0, cut)}) {
            std::size_t shown = 0;
            // The parser decides what is shown, and Build must agree with it: one quad for each
            // character except spaces and line breaks.
            for (const StyledCharacter& c : RichText::Parse(part, settings.Color))
                shown += c.CodePoint != ' ' && c.CodePoint != '\n';
            EXPECT_EQ(TextLayout::Build(part, settings, {400.0f, 200.0f}, atlas).Quads.size(), shown) << part;
        }
    }
}

TEST(TextLayoutTest, MeasureAgreesWithBuildAndGivesPreferredSizes) {
    GlyphAtlas atlas;
    const TextSettings settings = Settings();
    const std::string text = "Open the garage to fit new wheels";
    const TextMetrics natural = TextLayout::Measure(text, settings);
    EXPECT_EQ(natural.LineCount, 1);
    const TextMetrics atWidth = TextLayout::Measure(text, settings, {200.0f, TextLayout::Unbounded});
    EXPECT_GT(atWidth.LineCount, 1);
    EXPECT_LE(atWidth.Size.x, 200.0f);
    // The measured height is passed on with no slack, so the slightest disagreement between
    // Measure and Build would make the text not fit.
    const LaidOutText built = TextLayout::Build(text, settings, {200.0f, atWidth.Size.y}, atlas);
    EXPECT_EQ(built.Metrics.Size, atWidth.Size);
    EXPECT_TRUE(built.Metrics.Fits);
    EXPECT_EQ(TextLayout::Measure("", settings).Size, glm::vec2(0.0f));
}

TEST(TextLayoutTest, RasterisesAtTheDrawablePixelSize) {
    GlyphAtlas atlas;
    TextSettings settings = Settings(20.0f);
    const LaidOutText logical = TextLayout::Build("Hd", settings, {200.0f, 100.0f}, atlas);
    settings.PixelsPerUnit = 2.0f;
    const LaidOutText sharp = TextLayout::Build("Hd", settings, {200.0f, 100.0f}, atlas);
    ASSERT_EQ(sharp.Quads.size(), 2u);
    // The same place in units, from glyphs of twice the pixels.
    EXPECT_NEAR(BoundsOf(sharp.Quads).Width(), BoundsOf(logical.Quads).Width(), 1.0f);
    // The UV span times the page's height gives the glyph's height in atlas pixels, which must be
    // twice the quad's height in units.
    const float pixelHeight =
        (sharp.Quads[0].UvMax.y - sharp.Quads[0].UvMin.y) * static_cast<float>(atlas.Pages()[0].Height);
    EXPECT_NEAR(pixelHeight, 2.0f * (sharp.Quads[0].Max.y - sharp.Quads[0].Min.y), 0.01f);
}

TEST(TextLayoutTest, OutlinesComeFirstInTheirColourAndInsideTheRect) {
    GlyphAtlas atlas;
    TextSettings settings = Settings(40.0f);
    settings.OutlineWidth = 3.0f;
    settings.OutlineColor = {0.1f, 0.2f, 0.3f, 1.0f};
    settings.Color = {1.0f, 1.0f, 1.0f, 0.5f};
    // Measured after the outline is set, so the rect has to leave room for it; otherwise the
    // bounds below would be broken.
    const glm::vec2 rect = TextLayout::Measure("Nitro", settings).Size;
    const LaidOutText text = TextLayout::Build("Nitro", settings, rect, atlas);
    // Five letters twice over: quads 0 to 4 are the outlines and 5 to 9 the letters, so i + 5 is
    // the same letter's fill. With outlines first, the letters are drawn on top.
    ASSERT_EQ(text.Quads.size(), 10u);
    for (std::size_t i = 0; i < 5; ++i) {
        // The outline keeps its own colour, but its alpha is multiplied by the text's: 1 * 0.5.
        EXPECT_EQ(text.Quads[i].Color, glm::vec4(0.1f, 0.2f, 0.3f, 0.5f));
        EXPECT_GT(text.Quads[i].Max.x - text.Quads[i].Min.x, text.Quads[i + 5].Max.x - text.Quads[i + 5].Min.x);
    }
    const Box box = BoundsOf(text.Quads);
    EXPECT_GE(box.Min.x, -Pixel);
    EXPECT_LE(box.Max.x, rect.x + Pixel);
    EXPECT_GE(box.Min.y, -Pixel);
    EXPECT_LE(box.Max.y, rect.y + Pixel);
}

TEST(TextBlockTest, BuildsAgainOnlyWhenSomethingItDependsOnChanged) {
    GlyphAtlas atlas;
    TextBlock block;
    TextSettings settings = Settings();
    block.Update("12", settings, {100.0f, 40.0f}, atlas);
    EXPECT_TRUE(block.Rebuilt());
    block.Update("12", settings, {100.0f, 40.0f}, atlas);
    EXPECT_FALSE(block.Rebuilt());

    // True only if the change causes a rebuild and an identical second update does not, so a block
    // that always rebuilds fails too.
    const auto rebuilds = [&](auto change) {
        change();
        block.Update("13", settings, {100.0f, 40.0f}, atlas);
        const bool rebuilt = block.Rebuilt();
        block.Update("13", settings, {100.0f, 40.0f}, atlas);
        return rebuilt && !block.Rebuilt();
    };
    EXPECT_TRUE(rebuilds([] {}));  // The text changed to "13".
    EXPECT_TRUE(rebuilds([&] { settings.Color = {1, 0, 0, 1}; }));
    // Clearing the atlas makes the stored UVs stale although text and settings are the same; the
    // generation number is what reveals it.
    EXPECT_TRUE(rebuilds([&] { atlas.Clear(); }));
    EXPECT_EQ(block.Result().AtlasGeneration, atlas.Generation());
    // Only the width differs, from 100 to 120, and that alone must cause a rebuild.
    const auto quads = block.Update("13", settings, {120.0f, 40.0f}, atlas).Quads;
    EXPECT_TRUE(block.Rebuilt());
    EXPECT_EQ(quads.size(), 2u);
}

}  // namespace
}  // namespace engine
