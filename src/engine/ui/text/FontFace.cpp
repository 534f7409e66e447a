/*
 * Opens a scalable font file with FreeType, reads its line metrics and kerning once, then answers
 * glyph queries in font units or as coverage bitmaps. Load makes the checks and hands the open
 * handle to the private constructor, and the object owns it from then on. Metrics and Rasterise
 * both load into the face's one glyph slot, so each copies out what it needs before returning.
 * Metrics are cached by glyph; bitmaps are drawn afresh on each call.
 */
#include "engine/ui/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <atomic>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Starts at 1 because the glyph atlas keys its replacement box with face id 0.
std::atomic<int> NextId{1};

std::string ErrorText(FT_Error error) {
    // FreeType gives null here when it was built without error texts, hence the numbered message.
    if (const char* text = FT_Error_String(error)) return text;
    return fmt::format("FreeType error {}", error);
}

std::vector<std::uint8_t> LoadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    // With a null buffer FreeType reports only the table's length; the second call copies the
    // bytes. A missing or empty table gives an empty vector.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0) return {};
    std::vector<std::uint8_t> bytes(length);
    if (FT_Load_Sfnt_Table(face, tag, 0, bytes.data(), &length) != 0) return {};
    return bytes;
}

void CopyBitmap(const FT_Bitmap& bitmap, int left, int top, GlyphBitmap& out) {
    out.Width = static_cast<int>(bitmap.width);
    out.Height = static_cast<int>(bitmap.rows);
    out.Left = left;
    out.Top = top;
    out.Coverage.assign(static_cast<std::size_t>(out.Width) * out.Height, 0);
    for (int y = 0; y < out.Height; ++y) {
        // Source rows are `pitch` bytes apart, which may be more than the width; the target rows
        // are packed tight.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::uint8_t* target = out.Coverage.data() + static_cast<std::size_t>(y) * out.Width;
        for (int x = 0; x < out.Width; ++x) {
            switch (bitmap.pixel_mode) {
                case FT_PIXEL_MODE_GRAY:
                    target[x] = row[x];
                    break;
                case FT_PIXEL_MODE_MONO:
                    // One bit a pixel, the leftmost in the high bit: x = 10 tests byte 1 with the
                    // mask 0x80 >> 2 = 0x20.
                    target[x] = (row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
                    break;
                case FT_PIXEL_MODE_BGRA:
                    // Colour pixels take four bytes, with alpha last; alpha alone serves as
                    // coverage.
                    target[x] = row[4 * x + 3];
                    break;
                default:
                    break;
            }
        }
    }
}

}  // namespace

std::shared_ptr<FontFace> FontFace::Load(const LibraryHandle& library, const std::string& path, int index) {
    if (!library) {
        Log::Error("Font file '{}' cannot be loaded: FreeType did not start", path);
        return nullptr;
    }
    // The overload with an error code does not throw; a path that cannot be queried counts as
    // missing.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        Log::Error("Font file '{}' is missing", path);
        return nullptr;
    }
    FT_Face face = nullptr;
    if (const FT_Error error = FT_New_Face(library.get(), path.c_str(), index, &face); error != 0) {
        Log::Error("Font file '{}' cannot be read: {}", path, ErrorText(error));
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face)) {
        // No FontFace owns the handle yet, so it is closed here.
        FT_Done_Face(face);
        Log::Error("Font file '{}' has no scalable outlines", path);
        return nullptr;
    }
    return std::shared_ptr<FontFace>(new FontFace(library, face, path));
}

FontFace::FontFace(LibraryHandle library, FT_FaceRec_* face, std::string path)
    : _library(std::move(library)), _face(face), _path(std::move(path)), _id(NextId++) {
    _family = face->family_name ? face->family_name : "";
    _style = face->style_name ? face->style_name : "";
    _unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 1000;
    _ascender = face->ascender;
    _descender = face->descender;
    // A line is never less than the full ascent plus descent: 1900 and -500 with a stated height
    // of 2000 give 2400.
    _lineHeight = std::max<int>(face->height, _ascender - _descender);
    if (_ascender <= 0) {
        // Some fonts leave the vertical metrics empty; fall back to proportions that suit most Latin faces.
        _ascender = _unitsPerEm * 4 / 5;
        // For an em of 1000 the three values become 800, -200 and 1200.
        _descender = -_unitsPerEm / 5;
        _lineHeight = _unitsPerEm * 6 / 5;
    }
    _kerning = KerningTable(LoadTable(face, TTAG_GPOS));
    // The old table is used only when GPOS yields no pairs, so the two are never added together.
    _legacyKerning = _kerning.Empty() && FT_HAS_KERNING(face);
}

FontFace::~FontFace() {
    // Members are destroyed after this body, so `_library` still keeps FreeType running here.
    FT_Done_Face(_face);
}

std::uint32_t FontFace::GlyphIndex(char32_t codePoint) const {
    return FT_Get_Char_Index(_face, codePoint);
}

const GlyphMetrics& FontFace::Metrics(std::uint32_t glyph) const {
    if (const auto found = _metrics.find(glyph); found != _metrics.end()) return found->second;
    GlyphMetrics metrics;
    // Unscaled loading gives font units, whatever pixel size Rasterise last set on the face.
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        const FT_Glyph_Metrics& m = _face->glyph->metrics;
        metrics.Advance = static_cast<int>(m.horiAdvance);
        metrics.InkLeft = static_cast<int>(m.horiBearingX);
        metrics.InkRight = static_cast<int>(m.horiBearingX + m.width);
    }
    // A glyph that fails to load is stored with zero metrics and not tried again. The returned
    // reference survives later insertions, as unordered_map does not move its elements.
    return _metrics.emplace(glyph, metrics).first->second;
}

int FontFace::Kerning(std::uint32_t left, std::uint32_t right) const {
    if (!_kerning.Empty()) return _kerning.Adjustment(left, right);
    if (!_legacyKerning) return 0;
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(_face, left, right, FT_KERNING_UNSCALED, &delta) != 0) return 0;
    return static_cast<int>(delta.x);
}

GlyphBitmap FontFace::Rasterise(std::uint32_t glyph, int pixelSize, float outlinePixels) const {
    GlyphBitmap out;
    // The size is state of the shared face, so it is set on each call before the glyph is loaded.
    if (pixelSize <= 0 || FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return out;
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return out;
    FT_GlyphSlot slot = _face->glyph;

    if (outlinePixels <= 0.0f || slot->format != FT_GLYPH_FORMAT_OUTLINE) {
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0)
            CopyBitmap(slot->bitmap, slot->bitmap_left, slot->bitmap_top, out);
        return out;
    }

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(slot, &shape) != 0) return out;
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(_library.get(), &stroker) == 0) {
        // The stroker takes its radius in 64ths of a pixel: 1.5 pixels become 96.
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(std::lround(outlinePixels * 64.0f)), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border alone, filled, is the glyph grown all round: no seam where the fill meets it.
        if (FT_Glyph_StrokeBorder(&shape, stroker, false, true) == 0 &&
            FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            // The conversion has replaced `shape` with a bitmap glyph and freed the outline, so
            // the cast holds and the FT_Done_Glyph below frees whichever glyph is left.
            const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(shape);
            CopyBitmap(bitmap->bitmap, bitmap->left, bitmap->top, out);
        }
        FT_Stroker_Done(stroker);
    }
    FT_Done_Glyph(shape);
    return out;
}

}  // namespace engine
