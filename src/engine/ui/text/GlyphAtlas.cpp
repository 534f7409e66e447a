/*
 * Rasterises glyphs on demand and packs their coverage into square pages, on shelves that fill
 * from left to right. Get rounds the request to a key, returns the stored placement if there is
 * one, and otherwise draws the glyph, lets Place find room and copies the pixels in. Each write
 * widens the page's dirty rect and raises its version, which tell a reader what to upload. When
 * the last allowed page is full everything is dropped and the generation rises, so placements
 * handed out earlier no longer hold.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/text/FontFace.h"

namespace engine {
namespace {

// A hollow rectangle for characters no font has; grown by `outline` all round for its outline.
GlyphBitmap DrawBox(int pixelSize, float outline) {
    // For 28 pixels and an outline of 2: grow 2, stroke 2 + 2 = 4, width 14 + 4 = 18, height 20 +
    // 4 = 24, left 1 - 2 = -1, top 24 - 2 = 22. The plain box stands on the baseline and the grown
    // one reaches 2 pixels below it.
    const int grow = static_cast<int>(std::lround(outline));
    const int stroke = std::max(1, static_cast<int>(std::lround(pixelSize / 14.0f))) + grow;
    GlyphBitmap box;
    box.Width = std::max(3, static_cast<int>(std::lround(0.5f * pixelSize))) + 2 * grow;
    box.Height = std::max(3, static_cast<int>(std::lround(0.7f * pixelSize))) + 2 * grow;
    box.Left = static_cast<int>(std::lround(0.05f * pixelSize)) - grow;
    box.Top = box.Height - grow;
    box.Coverage.assign(static_cast<std::size_t>(box.Width) * box.Height, 0);
    for (int y = 0; y < box.Height; ++y) {
        for (int x = 0; x < box.Width; ++x) {
            const bool edge = x < stroke || y < stroke || x >= box.Width - stroke || y >= box.Height - stroke;
            if (edge) box.Coverage[static_cast<std::size_t>(y) * box.Width + x] = 255;
        }
    }
    return box;
}

}  // namespace

PixelRect PixelRect::United(const PixelRect& other) const {
    // An empty rect is skipped, or its corner at 0, 0 would stretch the result to the page's
    // origin.
    if (other.Empty()) return *this;
    if (Empty()) return other;
    const int left = std::min(X, other.X);
    const int top = std::min(Y, other.Y);
    const int right = std::max(X + Width, other.X + other.Width);
    const int bottom = std::max(Y + Height, other.Y + other.Height);
    return {left, top, right - left, bottom - top};
}

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<int>{}(k.Face);
    h = h * 1000003u ^ std::hash<std::uint32_t>{}(k.Glyph);
    h = h * 1000003u ^ std::hash<int>{}(k.Size);
    return h * 1000003u ^ std::hash<int>{}(k.Outline);
}

// The lower bounds keep the clamp in Get valid and let Place open at least one page.
GlyphAtlas::GlyphAtlas(int pageSize, int maxPages)
    : _pageSize(std::max(64, pageSize)), _maxPages(std::max(1, maxPages)) {}

void GlyphAtlas::ClearDirty(int page) {
    if (page >= 0 && page < static_cast<int>(_pages.size())) _pages[static_cast<std::size_t>(page)].Dirty = {};
}

void GlyphAtlas::Clear() {
    _pages.clear();
    _shelves.clear();
    _pageBottom.clear();
    _glyphs.clear();
    // Anyone holding an AtlasGlyph must compare generations, as its page and rect may now belong
    // to another glyph.
    ++_generation;
}

AtlasGlyph GlyphAtlas::Get(const FontFace* face, std::uint32_t glyph, int pixelSize, float outlinePixels) {
    // Nothing larger than a page could be placed, so nothing larger is rasterised.
    pixelSize = std::clamp(pixelSize, 1, _pageSize);
    // Clamping leaves NaN as it is, and rounding it to an integer has no defined result, so
    // non-finite widths become 0.
    outlinePixels =
        std::isfinite(outlinePixels) ? std::clamp(outlinePixels, 0.0f, static_cast<float>(pixelSize)) : 0.0f;
    // Outlines are keyed in quarter pixels: 1.3 gives 5, drawn as 1.25. The width is rebuilt from
    // the key, so the bitmap does not depend on which request came first.
    const int outline = static_cast<int>(std::lround(outlinePixels * 4.0f));
    // Without a face the glyph is set to 0, so all missing characters of one size and outline
    // share a single box.
    const Key key{face ? face->Id() : 0, face ? glyph : 0, pixelSize, outline};
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    const float outlineWidth = static_cast<float>(outline) / 4.0f;
    const GlyphBitmap bitmap =
        face ? face->Rasterise(glyph, pixelSize, outlineWidth) : DrawBox(pixelSize, outlineWidth);
    AtlasGlyph placed;
    placed.Left = bitmap.Left;
    placed.Top = bitmap.Top;
    if (bitmap.Width > 0 && bitmap.Height > 0) {
        int page = 0;
        int x = 0;
        int y = 0;
        // Place may clear the whole atlas, `_glyphs` included, so the new entry is added only
        // afterwards.
        if (Place(bitmap.Width, bitmap.Height, page, x, y)) {
            AtlasPage& target = _pages[static_cast<std::size_t>(page)];
            for (int row = 0; row < bitmap.Height; ++row) {
                std::copy_n(bitmap.Coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.Width, bitmap.Width,
                            target.Pixels.begin() + static_cast<std::ptrdiff_t>(y + row) * target.Width + x);
            }
            placed.Page = page;
            placed.Rect = {x, y, bitmap.Width, bitmap.Height};
            target.Dirty = target.Dirty.United(placed.Rect);
            ++target.Version;
        } else {
            Log::Warning("Glyph {} of '{}' at {} pixels is larger than a {}-pixel atlas page; it is not drawn", glyph,
                         face ? face->Path() : std::string("the replacement box"), pixelSize, _pageSize);
        }
    }
    // Blank and oversized glyphs are stored as well, so they are not drawn, nor warned about, on
    // each request.
    _glyphs.emplace(key, placed);
    return placed;
}

bool GlyphAtlas::Place(int width, int height, int& page, int& x, int& y) {
    const int needWidth = width + Padding;
    const int needHeight = height + Padding;
    // Tested first, so that a glyph too large for any page cannot cause the atlas to be cleared.
    if (needWidth + Padding > _pageSize || needHeight + Padding > _pageSize) return false;

    // The lowest shelf that takes it without wasting more than a third of its height.
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        // A glyph needing 30 rows takes shelves of 30 to 30 + 10 + 2 = 42.
        if (shelf.Height < needHeight || shelf.Height > needHeight + needHeight / 3 + 2) continue;
        if (shelf.X + needWidth > _pageSize) continue;
        if (!best || shelf.Height < best->Height) best = &shelf;
    }
    if (!best) {
        int pageIndex = _pages.empty() ? -1 : static_cast<int>(_pages.size()) - 1;
        // New shelves open only on the last page; earlier pages still take glyphs on the shelves
        // they have.
        if (pageIndex < 0 || _pageBottom[static_cast<std::size_t>(pageIndex)] + needHeight > _pageSize) {
            if (static_cast<int>(_pages.size()) >= _maxPages) {
                Log::Warning("The glyph atlas filled {} pages of {} pixels; it starts again", _maxPages, _pageSize);
                Clear();
            }
            AtlasPage fresh;
            fresh.Width = _pageSize;
            fresh.Height = _pageSize;
            fresh.Pixels.assign(static_cast<std::size_t>(_pageSize) * _pageSize, 0);
            // The whole page starts dirty, so its zeroed pixels are uploaded too and not just the
            // glyphs.
            fresh.Dirty = {0, 0, _pageSize, _pageSize};
            fresh.Version = 1;
            _pages.push_back(std::move(fresh));
            _pageBottom.push_back(Padding);
            pageIndex = static_cast<int>(_pages.size()) - 1;
        }
        // Bound after the push_back above, which may move the vector's elements.
        int& bottom = _pageBottom[static_cast<std::size_t>(pageIndex)];
        _shelves.push_back({pageIndex, bottom, needHeight, Padding});
        bottom += needHeight;
        best = &_shelves.back();
    }
    page = best->Page;
    x = best->X;
    y = best->Y;
    best->X += needWidth;
    return true;
}

}  // namespace engine
