// Draws laid-out text from the atlas into a picture, as the UI renderer will, and checks what lands where.
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/vec3.hpp>

#include "engine/ScratchFolder.h"
#include "engine/render/Image.h"
#include "engine/ui/TextTestSupport.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {
namespace {

using testing::GameFont;

// Lays out five strings, blends their glyph quads from a shared atlas into a picture held in
// memory, and checks the result without a GPU. TextLayout::Build turns a text, its settings and
// its rect size into quads, and Canvas then copies their texels to the place the rect has in the
// picture. Layout space runs up from the rect's bottom while the picture runs down from its top,
// so drawing flips y. The last checks count colours inside the title's rect, so no other text may
// be placed there.
struct Placed {
    const char* Text;
    TextSettings Settings;
    glm::ivec2 Corner;  // The rect's top-left corner in the picture, pixels down from its top.
    glm::vec2 Size;
};

class Canvas {
public:
    // The buffer must have its full size before Put writes to it. Red climbs from 0.16 at the top
    // to just under 0.26 at the bottom, so row 330 of 660 gets 0.21. With green at 107 and blue at
    // 184, a bare background pixel counts neither as outline nor as white in the test.
    Canvas(int width, int height) {
        _image.Width = width;
        _image.Height = height;
        _image.Pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
        for (int i = 0; i < width * height; ++i) {
            const int y = i / width;
            Put(i % width, y, {0.16f + 0.1f * static_cast<float>(y) / static_cast<float>(height), 0.42f, 0.72f, 1.0f});
        }
    }

    // Draws one pixel outside the rect on each side, so the lines take no room from the text. For
    // the title they fall on rows 29 and 120 and columns 19 and 520, just beyond the area the test
    // counts.
    void Frame(const Placed& p) {
        const glm::vec4 grey{0.75f, 0.8f, 0.85f, 1.0f};
        for (int x = 0; x < static_cast<int>(p.Size.x); ++x) {
            Blend(p.Corner.x + x, p.Corner.y - 1, grey);
            Blend(p.Corner.x + x, p.Corner.y + static_cast<int>(p.Size.y), grey);
        }
        for (int y = 0; y < static_cast<int>(p.Size.y); ++y) {
            Blend(p.Corner.x - 1, p.Corner.y + y, grey);
            Blend(p.Corner.x + static_cast<int>(p.Size.x), p.Corner.y + y, grey);
        }
    }

    // Quads are whole pixels at one pixel a unit, so each texel lands on one pixel. Returns how many pixels had ink.
    int Draw(const LaidOutText& text, const Placed& p, const GlyphAtlas& atlas) {
        int inked = 0;
        for (const TextQuad& q : text.Quads) {
            const AtlasPage& page = atlas.Pages()[static_cast<std::size_t>(q.Page)];
            // Rounded, not truncated, because a UV times the page size can come out a hair under
            // the whole texel it stands for.
            const glm::ivec2 texel(std::lround(q.UvMin.x * static_cast<float>(page.Width)),
                                   std::lround(q.UvMin.y * static_cast<float>(page.Height)));
            const int width = static_cast<int>(std::lround(q.Max.x - q.Min.x));
            const int height = static_cast<int>(std::lround(q.Max.y - q.Min.y));
            const int left = p.Corner.x + static_cast<int>(std::lround(q.Min.x));
            // Flips y: in a rect 90 high with its corner at row 30, a quad whose top is at 70
            // starts at row 30 + (90 - 70) = 50.
            const int top = p.Corner.y + static_cast<int>(std::lround(p.Size.y - q.Max.y));
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const std::uint8_t coverage =
                        page.Pixels[static_cast<std::size_t>(texel.y + y) * page.Width + texel.x + x];
                    if (coverage == 0) continue;
                    // Counts texels with coverage before Blend's bounds check, so a spot covered
                    // by both an outline and its glyph counts twice.
                    ++inked;
                    // Coverage scales the colour's own alpha: an alpha of 0.5 at coverage 51
                    // blends at 0.1.
                    Blend(left + x, top + y, {q.Color.r, q.Color.g, q.Color.b, q.Color.a * coverage / 255.0f});
                }
            }
        }
        return inked;
    }

    const Image& Picture() const { return _image; }

private:
    // Does no bounds check, so callers must pass a pixel inside the picture. Clamping comes before
    // scaling, which keeps a value above 1 from wrapping round in a byte.
    void Put(int x, int y, glm::vec4 c) {
        std::uint8_t* px = &_image.Pixels[(static_cast<std::size_t>(y) * _image.Width + x) * 4];
        for (int i = 0; i < 4; ++i) px[i] = static_cast<std::uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255));
    }
    // Pixels outside the picture are dropped. The colour goes over what is already there and the
    // result is opaque, so the order of the quads decides what ends on top.
    void Blend(int x, int y, glm::vec4 c) {
        if (x < 0 || y < 0 || x >= _image.Width || y >= _image.Height) return;
        const glm::vec4 under = _image.ColorAt(x, y);
        Put(x, y, glm::vec4(glm::vec3(under) * (1.0f - c.a) + glm::vec3(c) * c.a, 1.0f));
    }

    Image _image;
};

// MILEPOST_TEXT_SAMPLE names a PNG to keep the picture in, to look at by eye.
TEST(TextRenderTest, AParagraphDrawsInsideItsRectsWithOutlinesUnderTheGlyphs) {
    TextSettings base;
    base.Font = GameFont();

    TextSettings title = base;
    title.FontSize = 64.0f;
    title.Horizontal = HorizontalAlignment::Center;
    title.Vertical = VerticalAlignment::Middle;
    title.OutlineWidth = 4.0f;
    title.OutlineColor = {0.08f, 0.1f, 0.2f, 1.0f};

    TextSettings paragraph = base;
    paragraph.FontSize = 26.0f;
    paragraph.LineSpacing = 1.1f;

    // Copied from the title, so it keeps the middle alignment and the outline colour, and
    // overrides the rest below.
    TextSettings counter = title;
    counter.AutoSize = true;
    counter.MinFontSize = 12.0f;
    counter.MaxFontSize = 80.0f;
    counter.Horizontal = HorizontalAlignment::Right;
    counter.OutlineWidth = 2.5f;
    counter.Color = {1.0f, 0.85f, 0.2f, 1.0f};

    TextSettings cut = base;
    cut.FontSize = 30.0f;
    cut.Wrap = false;
    cut.Overflow = TextOverflow::Ellipsis;

    TextSettings small = base;
    small.FontSize = 14.0f;
    small.Font = testing::SharedFonts().Get("Roboto:style=Bold");

    // A \x escape takes in every hex digit that follows it, so a text that goes on with 0-9 or A-F
    // right after one needs its literal split there.
    const Placed texts[] = {
        {"AVATAR Tokyo", title, {20, 30}, {500.0f, 90.0f}},
        {"Tap and hold to <color=#FFD21F>overtake</color> the traffic. Win <color=red>20 races</color> to unlock "
         "WAVY Tyres, the \"Fiery\" paint \xE2\x9C\x93 and a <color=#7CFC00AA>Legendary</color> chest. "
         "Missing: \xF4\x8F\xBF\xBD.",
         paragraph,
         {30, 150},
         {480.0f, 260.0f}},
        {"1,234,567 $", counter, {140, 440}, {360.0f, 70.0f}},
        {"Distance chest unlocked at 2,450 miles", cut, {30, 540}, {300.0f, 40.0f}},
        {"<color=yellow>\xE3\x80\x90WARNING\xE3\x80\x91: </color>Exit RaceEndState  00:00 11:11 47:59",
         small,
         {30, 610},
         {480.0f, 24.0f}},
    };

    // Build may add to the atlas and Draw reads the pages its quads index, so each text is laid
    // out before it is drawn.
    GlyphAtlas atlas;
    Canvas canvas(540, 660);
    for (const Placed& p : texts) {
        const LaidOutText text = TextLayout::Build(p.Text, p.Settings, p.Size, atlas);
        // Nothing falls outside its rect: no text is clipped.
        for (const TextQuad& q : text.Quads) {
            EXPECT_GE(q.Min.x, -1.0f) << p.Text;
            EXPECT_GE(q.Min.y, -1.0f) << p.Text;
            EXPECT_LE(q.Max.x, p.Size.x + 1.0f) << p.Text;
            EXPECT_LE(q.Max.y, p.Size.y + 1.0f) << p.Text;
        }
        canvas.Frame(p);
        EXPECT_GT(canvas.Draw(text, p, atlas), 100) << p.Text;
    }

    // The title's outline shows around its white glyphs.
    int outlinePixels = 0;
    int whitePixels = 0;
    for (int y = 30; y < 120; ++y) {
        for (int x = 20; x < 520; ++x) {
            const glm::u8vec4 c = canvas.Picture().At(x, y);
            // The outline colour is about (20, 26, 51) in bytes, well under these limits, so a
            // pixel that is mostly outline still counts.
            outlinePixels += c.r < 40 && c.g < 40 && c.b < 70;
            whitePixels += c.r > 245 && c.g > 245 && c.b > 245;
        }
    }
    EXPECT_GT(outlinePixels, 1000);
    EXPECT_GT(whitePixels, 1000);

    const testing::ScratchFolder folder;
    const char* keep = std::getenv("MILEPOST_TEXT_SAMPLE");
    const std::string path = keep ? keep : (folder.Path() / "text.png").string();
    EXPECT_TRUE(canvas.Picture().SavePng(path));
}

}  // namespace
}  // namespace engine
