/*
 * Rasterises glyphs into atlas pages and checks where they land, what is cached and what is marked
 * for upload. A request returns a page number, a rectangle on that page and the offsets for
 * drawing, and a helper copies that rectangle out for comparison. Small page sizes force the atlas
 * to open further pages or, at its limit, to start again under a new generation number.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "engine/ui/TextTestSupport.h"

namespace engine {
namespace {

using testing::GameFont;

// Copies a glyph's rectangle out row by row, one byte per pixel. The glyph must have a page: the
// -1 of an empty glyph would turn into a huge index here.
std::vector<std::uint8_t> Pixels(const GlyphAtlas& atlas, const AtlasGlyph& glyph) {
    const AtlasPage& page = atlas.Pages()[static_cast<std::size_t>(glyph.Page)];
    std::vector<std::uint8_t> out;
    for (int y = glyph.Rect.Y; y < glyph.Rect.Y + glyph.Rect.Height; ++y) {
        // Rows are a full page width apart, not a glyph width: on a 128-pixel page, row 3 starts
        // at byte 384.
        const auto row = page.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * page.Width;
        out.insert(out.end(), row + glyph.Rect.X, row + glyph.Rect.X + glyph.Rect.Width);
    }
    return out;
}

TEST(GlyphAtlasTest, CachesByFaceGlyphSizeAndOutline) {
    GlyphAtlas atlas;
    FontFace* face = GameFont()->Primary();
    const std::uint32_t a = face->GlyphIndex('A');
    const AtlasGlyph plain = atlas.Get(face, a, 40);
    ASSERT_GE(plain.Page, 0);
    EXPECT_EQ(atlas.Get(face, a, 40).Rect, plain.Rect);

    const AtlasGlyph larger = atlas.Get(face, a, 80);
    EXPECT_NEAR(larger.Rect.Height, 2 * plain.Rect.Height, 2);

    // The outline is the glyph grown by its width on every side.
    const AtlasGlyph outlined = atlas.Get(face, a, 40, 3.0f);
    EXPECT_NE(outlined.Rect, plain.Rect);
    // An outline of 3 adds 3 pixels on both sides, so 6 in each dimension. Top rises by 3 and Left
    // moves 3 outward; the tolerance of 1 allows for rounding to whole pixels.
    EXPECT_NEAR(outlined.Rect.Width, plain.Rect.Width + 6, 1);
    EXPECT_NEAR(outlined.Rect.Height, plain.Rect.Height + 6, 1);
    EXPECT_NEAR(outlined.Top, plain.Top + 3, 1);
    EXPECT_NEAR(outlined.Left, plain.Left - 3, 1);

    // A space has nothing to draw.
    EXPECT_EQ(atlas.Get(face, face->GlyphIndex(' '), 40).Page, -1);
}

TEST(GlyphAtlasTest, ReportsWhatChangedForUploadAndNeverMovesAGlyph) {
    GlyphAtlas atlas(128, 8);
    FontFace* face = GameFont()->Primary();
    const AtlasGlyph first = atlas.Get(face, face->GlyphIndex('W'), 30);
    ASSERT_EQ(first.Page, 0);
    const std::vector<std::uint8_t> firstPixels = Pixels(atlas, first);
    // Proves that the glyph left real ink, so the comparison at the end is not between two blank
    // copies.
    EXPECT_GT(*std::max_element(firstPixels.begin(), firstPixels.end()), 200);

    // Cleared first, so that the dirty area afterwards covers the second glyph and nothing of the
    // first.
    atlas.ClearDirty(0);
    const std::uint32_t version = atlas.Pages()[0].Version;
    const AtlasGlyph second = atlas.Get(face, face->GlyphIndex('M'), 30);
    ASSERT_EQ(second.Page, 0);
    EXPECT_GT(atlas.Pages()[0].Version, version);
    EXPECT_EQ(atlas.Pages()[0].Dirty, second.Rect);

    // Enough glyphs to open more 128-pixel pages; the first glyph keeps its place and pixels.
    for (char32_t c = 'a'; c <= 'z'; ++c) {
        const AtlasGlyph g = atlas.Get(face, face->GlyphIndex(c), 40);
        EXPECT_GE(g.Page, 0);
        EXPECT_LE(g.Rect.X + g.Rect.Width + GlyphAtlas::Padding, 128);
        EXPECT_LE(g.Rect.Y + g.Rect.Height + GlyphAtlas::Padding, 128);
    }
    EXPECT_GT(atlas.Pages().size(), 1u);
    // Generation 0 means the atlas has not started again, so rectangles handed out earlier still
    // hold.
    EXPECT_EQ(atlas.Generation(), 0u);
    EXPECT_EQ(Pixels(atlas, atlas.Get(face, face->GlyphIndex('W'), 30)), firstPixels);
}

TEST(GlyphAtlasTest, PastItsLastPageTheAtlasStartsAgainWithANewGeneration) {
    const testing::LoggedLines log;
    GlyphAtlas atlas(64, 1);
    FontFace* face = GameFont()->Primary();
    // The whole alphabet cannot fit on one 64-pixel page at this size, yet each request must still
    // return a drawable glyph.
    for (char32_t c = 'A'; c <= 'Z'; ++c) EXPECT_GE(atlas.Get(face, face->GlyphIndex(c), 24).Page, 0);
    EXPECT_GT(atlas.Generation(), 0u);
    EXPECT_EQ(atlas.Pages().size(), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "glyph atlas"));
}

TEST(GlyphAtlasTest, TheReplacementBoxIsAHollowRectangle) {
    GlyphAtlas atlas;
    const AtlasGlyph box = atlas.Get(nullptr, 0, 40);
    ASSERT_GE(box.Page, 0);
    const std::vector<std::uint8_t> pixels = Pixels(atlas, box);
    // The copy is tightly packed, so its row length is the glyph's width and not the page's.
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * box.Rect.Width + x)]; };
    EXPECT_EQ(at(0, 0), 255);
    EXPECT_EQ(at(box.Rect.Width - 1, box.Rect.Height - 1), 255);
    EXPECT_EQ(at(box.Rect.Width / 2, box.Rect.Height / 2), 0);
    EXPECT_EQ(box.Top, box.Rect.Height);  // It stands on the baseline.
}

}  // namespace
}  // namespace engine
