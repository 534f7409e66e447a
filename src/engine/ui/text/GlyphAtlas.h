// Rasterised glyphs packed into pages of coverage pixels that the renderer uploads as textures.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FontFace;

/// A rectangle of pixels; y counts rows from the top.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool Empty() const { return Width <= 0 || Height <= 0; }
    /// The smallest rectangle holding both; an empty one adds nothing.
    PixelRect United(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// One page of the atlas. The renderer keeps the version it uploaded: when it differs it uploads `Dirty` (or the whole
/// page) and calls GlyphAtlas::ClearDirty. Pixels already written never change until the atlas is cleared, so the
/// texture coordinates of glyphs drawn earlier stay valid.
struct AtlasPage {
    int Width = 0;
    int Height = 0;
    /// One byte a pixel, the glyphs' coverage (0 none, 255 full); rows from the top. Sample it as alpha or red.
    std::vector<std::uint8_t> Pixels;
    /// Goes up whenever pixels change.
    std::uint32_t Version = 0;
    /// What changed since the last ClearDirty; empty when nothing did.
    PixelRect Dirty;
};

/// Where one rasterised glyph is.
struct AtlasGlyph {
    int Page = -1;  ///< -1 for a glyph with nothing to draw, such as a space.
    PixelRect Rect;
    int Left = 0;  ///< Pixels from the pen position to the bitmap's left edge.
    int Top = 0;   ///< Pixels from the baseline up to the bitmap's top row.
};

/// Glyphs are cached by (face, glyph, pixel size, outline width in quarter pixels) and packed on shelves with a gap of
/// Padding pixels, so that smooth sampling never reads a neighbour. When a page is full another one is opened; past
/// `maxPages` the atlas clears itself, logs a warning and raises Generation, which tells every text built on it to
/// build again. Not thread-safe.
class GlyphAtlas final {
public:
    static constexpr int Padding = 2;

    /// Pages are `pageSize` pixels square; a glyph larger than a page draws nothing.
    explicit GlyphAtlas(int pageSize = 1024, int maxPages = 8);

    /// Rasterises the glyph on first use. A null `face` gives the replacement box drawn for characters no font has.
    /// `outlinePixels` above 0 gives the glyph grown by that much, drawn under the plain one as its outline. The pixel
    /// size is held to 1..page size and the outline to 0..pixel size.
    AtlasGlyph Get(const FontFace* face, std::uint32_t glyph, int pixelSize, float outlinePixels = 0.0f);

    const std::vector<AtlasPage>& Pages() const { return _pages; }
    int PageSize() const { return _pageSize; }
    void ClearDirty(int page);
    /// Goes up each time the atlas is cleared; every AtlasGlyph handed out before is then void.
    std::uint32_t Generation() const { return _generation; }
    void Clear();

    /// The replacement box's extent at a pixel size, in pixels: its advance, and its ink from the pen position.
    static float BoxAdvance(float pixelSize) { return 0.6f * pixelSize; }

private:
    struct Key {
        int Face;
        std::uint32_t Glyph;
        int Size;
        int Outline;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Shelf {
        int Page;
        int Y;
        int Height;
        int X;  // Where the next glyph goes.
    };

    // Where a width x height bitmap goes; false when it is larger than a page.
    bool Place(int width, int height, int& page, int& x, int& y);

    int _pageSize;
    int _maxPages;
    std::uint32_t _generation = 0;
    std::vector<AtlasPage> _pages;
    std::vector<Shelf> _shelves;
    std::vector<int> _pageBottom;  // The first row of each page below its shelves.
    std::unordered_map<Key, AtlasGlyph, KeyHash> _glyphs;
};

}  // namespace engine
