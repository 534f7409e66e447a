// One font file loaded through FreeType: its glyphs, metrics and kerning, and their rasterising at a pixel size.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/text/KerningTable.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

/// A glyph's horizontal extent, in font units from the pen position.
struct GlyphMetrics {
    int Advance = 0;
    int InkLeft = 0;   ///< Left edge of the drawn shape; below 0 when it leans back over the pen.
    int InkRight = 0;  ///< Right edge; may pass the advance, as italics do.
};

/// A glyph's coverage bitmap: one byte a pixel, 255 fully covered, rows from the top.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int Left = 0;  ///< Pixels from the pen position to the bitmap's left edge.
    int Top = 0;   ///< Pixels from the baseline up to the bitmap's top row.
    std::vector<std::uint8_t> Coverage;
};

/// Shared by the fonts whose chains use it; keeps FreeType alive as long as it lives. Not thread-safe.
class FontFace final {
public:
    using LibraryHandle = std::shared_ptr<FT_LibraryRec_>;

    /// Null, with a logged error naming the file, when it is missing, unreadable or not a scalable font. `index` picks
    /// a face in a collection file.
    static std::shared_ptr<FontFace> Load(const LibraryHandle& library, const std::string& path, int index = 0);

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    /// Unique in the run, never 0; the glyph atlas keys its entries by it.
    int Id() const { return _id; }
    const std::string& Path() const { return _path; }
    const std::string& Family() const { return _family; }
    const std::string& Style() const { return _style; }

    /// 0 when the face has no glyph for the code point.
    std::uint32_t GlyphIndex(char32_t codePoint) const;

    /// Font units in an em; a pixel size of N maps this many units to N pixels.
    int UnitsPerEm() const { return _unitsPerEm; }
    /// Font units above the baseline (positive) and below it (negative), and from one baseline to the next.
    int Ascender() const { return _ascender; }
    int Descender() const { return _descender; }
    int LineHeight() const { return _lineHeight; }

    const GlyphMetrics& Metrics(std::uint32_t glyph) const;
    /// Font units to add to the advance of `left` when `right` follows it.
    int Kerning(std::uint32_t left, std::uint32_t right) const;

    /// The glyph's shape at `pixelSize` pixels to the em, unhinted; with `outlinePixels` above 0 the shape grown by
    /// that much all round, to draw under the plain glyph as its outline. An empty bitmap for a blank glyph or one
    /// FreeType cannot draw.
    GlyphBitmap Rasterise(std::uint32_t glyph, int pixelSize, float outlinePixels) const;

private:
    FontFace(LibraryHandle library, FT_FaceRec_* face, std::string path);

    LibraryHandle _library;
    FT_FaceRec_* _face;  // Owned; released with FT_Done_Face before `_library`.
    std::string _path;
    std::string _family;
    std::string _style;
    int _id;
    int _unitsPerEm = 1000;
    int _ascender = 0;
    int _descender = 0;
    int _lineHeight = 0;
    bool _legacyKerning = false;  // Kerning from the old "kern" table when positioning has none.
    KerningTable _kerning;
    mutable std::unordered_map<std::uint32_t, GlyphMetrics> _metrics;
};

}  // namespace engine
