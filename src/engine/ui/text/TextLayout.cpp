/*
 * Lays text out in three scales: characters are measured in ems, lines in whole-number font
 * pixels, and quads come out in UI units. Build and Measure first sanitise the settings, then make
 * a Setter, which reads the text into items once. Its Lay breaks those items into a Block at one
 * pixel size, and auto-size calls it repeatedly to find the size. Build then has Quads fetch the
 * glyphs from the atlas, while Measure stops at the metrics and needs no atlas.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/RichText.h"

namespace engine {
namespace {

constexpr float Tolerance = 0.01f;  // Pixels, so that float sums never make a text that fits look too wide.
// A tab is as wide as this many spaces wherever it stands; there are no tab stops.
constexpr float TabSpaces = 4.0f;
constexpr int LargestPixelSize = 1024;

// Proportions used when no font could be loaded at all.
constexpr float BoxAscender = 0.8f;
// Negative because it lies below the baseline: a line of boxes is 0.8 - (-0.2) = 1 em high.
constexpr float BoxDescender = -0.2f;
constexpr float BoxLineHeight = 1.2f;
// Less than the box's advance of 0.6 em, so the advance decides how much room a box takes.
constexpr float BoxInkRight = 0.55f;

// One character, measured in ems so that one list serves every size that auto-size tries.
struct Item {
    // A null Face stands for the replacement box.
    ResolvedGlyph Glyph;
    glm::vec4 Color{1.0f};
    float Advance = 0.0f;
    float InkRight = 0.0f;
    float KernBefore = 0.0f;  // Against the item before it, applied when both are on one line.
    // Takes up room but is never drawn; a line may wrap after it.
    bool Space = false;
    // Ends a line and belongs to none, so its index lies outside every Line's range.
    bool NewLine = false;
};

// A run of items from First up to End. The ellipsis is not an item, so it has its own position and
// colour here.
struct Line {
    int First = 0;
    int End = 0;         // One past the last item drawn; trailing spaces are left out.
    float Width = 0.0f;  // Pixels.
    bool Ellipsis = false;
    float EllipsisX = 0.0f;
    glm::vec4 EllipsisColor{1.0f};
};

// Lines at one pixel size, in pixels.
struct Block {
    std::vector<Line> Lines;
    std::vector<float> PenX;  // Each item's pen position from its line's start.
    int PixelSize = 1;
    // Width and Height leave the outline out; Metrics adds Inset on both sides.
    float Width = 0.0f;
    float Height = 0.0f;
    float Ascender = 0.0f;
    float Step = 0.0f;   // Baseline to baseline.
    float Inset = 0.0f;  // The outline's width.
    // Judged before anything is cut, so a text shortened by its overflow mode reports false.
    bool Fits = true;
};

// Control characters and zero-width marks, which have nothing to show. Dropping '\r' makes "\r\n"
// a single line break.
bool IsDropped(char32_t c) {
    return c == '\r' || (c < 0x20 && c != '\t' && c != '\n') || (c >= 0x7F && c < 0xA0) ||
           (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF;
}
bool IsNewLine(char32_t c) {
    return c == '\n' || c == 0x2028 || c == 0x2029;
}
// The no-break space U+00A0 is not among them: it is laid out like a letter, so the words it joins
// wrap as one.
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200A);
}

// Font units as a share of the em: 512 units in a face of 2048 give 0.25.
float Em(int units, const FontFace& face) {
    return static_cast<float>(units) / static_cast<float>(face.UnitsPerEm());
}

// Everything about one text that does not depend on the size, so that Lay can run for many sizes
// without reading the text again. A Block holds indices into this object's items: pass it only to
// the Setter that laid it.
class Setter {
public:
    // Keeps a reference to `settings`, which must outlive the Setter. Without a primary face the
    // box proportions stay in force.
    Setter(std::string_view text, const TextSettings& settings) : _settings(settings) {
        if (const FontFace* face = settings.Font ? settings.Font->Primary() : nullptr) {
            _ascender = Em(face->Ascender(), *face);
            _descender = Em(face->Descender(), *face);
            _lineHeight = Em(face->LineHeight(), *face);
        }
        _inset = std::max(0.0f, settings.OutlineWidth * settings.PixelsPerUnit);
        ReadItems(text);
        // Measured once in the base colour; the line it ends up on supplies the colour it is drawn
        // in.
        _ellipsis = Describe(U'\u2026', settings.Color);
    }

    // Rounds to whole pixels and never gives 0: a size of 13.5 at 1.5 pixels per unit is 20.25 and
    // becomes 20.
    int FixedPixelSize(float fontSize) const {
        return std::clamp(static_cast<int>(std::lround(fontSize * _settings.PixelsPerUnit)), 1, LargestPixelSize);
    }

    // Auto-size: the largest whole pixel size whose lines fit, or the smallest size tried.
    int FittingPixelSize(glm::vec2 bounds) const {
        const int smallest = FixedPixelSize(_settings.MinFontSize);
        // A maximum below the minimum leaves the minimum as the only size.
        const int largest = std::max(smallest, FixedPixelSize(_settings.MaxFontSize));
        // `cut` is off while searching, since only Fits is wanted and cutting does not change it.
        if (Lay(largest, bounds, false).Fits) return largest;
        int best = smallest;
        int low = smallest;
        int high = largest - 1;
        // Halving takes it that sizes below a fitting one fit too. `best` is the largest size seen
        // to fit, or still the smallest size, which may not fit and is then left to the overflow
        // mode. A broken word counts as not fitting, so text shrinks before its words are split.
        while (low <= high) {
            const int middle = (low + high) / 2;
            if (Lay(middle, bounds, false).Fits) {
                best = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        return best;
    }

    // `bounds` in pixels, the outline's inset included; `cut` applies the overflow mode.
    Block Lay(int pixelSize, glm::vec2 bounds, bool cut) const {
        Block block;
        block.PixelSize = pixelSize;
        block.Inset = _inset;
        const float size = static_cast<float>(pixelSize);
        block.Ascender = _ascender * size;
        block.Step = _lineHeight * size * _settings.LineSpacing;
        // The outline sticks out on both sides: 200 pixels with an inset of 3 leave 194 for the
        // glyphs.
        const float maxWidth = bounds.x - 2.0f * _inset;
        const float maxHeight = bounds.y - 2.0f * _inset;
        const bool brokeWord = Break(block, size, _settings.Wrap ? maxWidth : TextLayout::Unbounded);

        // The first line takes ascender to descender, each further one a step. At 20 pixels with
        // the box proportions and a spacing of 1, one line is 20 high and three are 20 + 2 * 24 =
        // 68. Zero is handled apart because `lines - 1` is unsigned.
        const auto height = [&](std::size_t lines) {
            return lines == 0 ? 0.0f : (_ascender - _descender) * size + static_cast<float>(lines - 1) * block.Step;
        };
        bool tooWide = false;
        for (const Line& line : block.Lines) tooWide = tooWide || line.Width > maxWidth + Tolerance;
        const bool tooTall = height(block.Lines.size()) > maxHeight + Tolerance;
        block.Fits = !tooWide && !tooTall && !brokeWord;

        if (cut && _settings.Overflow != TextOverflow::Overflow && (tooWide || tooTall)) {
            const bool ellipsis = _settings.Overflow == TextOverflow::Ellipsis;
            if (tooTall) {
                // The first line stays even when it is too tall by itself.
                std::size_t keep = 1;
                while (keep < block.Lines.size() && height(keep + 1) <= maxHeight + Tolerance) ++keep;
                block.Lines.resize(keep);
                // Marks the lines dropped below, even when this line had room to spare.
                if (ellipsis) AddEllipsis(block, block.Lines.back(), size, maxWidth);
            }
            // Width comes after height, so lines already dropped cost nothing. A last line that
            // has its ellipsis is cut again only if the ellipsis alone is too wide, and that
            // changes nothing.
            for (Line& line : block.Lines) {
                if (line.Width <= maxWidth + Tolerance) continue;
                if (ellipsis) {
                    AddEllipsis(block, line, size, maxWidth);
                } else {
                    // Without an ellipsis whole characters are dropped, never parts of one; the
                    // spaces this uncovers go as well.
                    while (line.End > line.First && Extent(block, line.End - 1, size) > maxWidth + Tolerance)
                        --line.End;
                    TrimSpaces(line);
                    line.Width = line.End > line.First ? Extent(block, line.End - 1, size) : 0.0f;
                }
            }
        }

        // Measured after cutting, so that the metrics and vertical alignment follow what is drawn.
        for (const Line& line : block.Lines) block.Width = std::max(block.Width, line.Width);
        block.Height = height(block.Lines.size());
        return block;
    }

    TextMetrics Metrics(const Block& block) const {
        const float units = 1.0f / _settings.PixelsPerUnit;
        TextMetrics metrics;
        metrics.LineCount = static_cast<int>(block.Lines.size());
        // A text without lines has size zero, not twice the outline.
        if (!block.Lines.empty()) metrics.Size = glm::vec2(block.Width, block.Height) + 2.0f * _inset;
        metrics.Size *= units;
        // The size after rounding to pixels: 13.5 asked for at 1.5 pixels per unit is laid at 20
        // pixels and reported as about 13.33.
        metrics.FontSize = static_cast<float>(block.PixelSize) * units;
        metrics.Fits = block.Fits;
        return metrics;
    }

    // Quads for a block laid in a rect of `rect` pixels.
    std::vector<TextQuad> Quads(const Block& block, glm::vec2 rect, GlyphAtlas& atlas) const {
        // Collected apart so that every outline lies beneath every glyph; otherwise a letter's
        // outline would cover the edge of the one before it.
        std::vector<TextQuad> outlines;
        std::vector<TextQuad> glyphs;
        // The block's top edge with y up. For Middle, a rect of 100 and a block of 40 give 70,
        // leaving 30 above and below.
        const float top = _settings.Vertical == VerticalAlignment::Top      ? rect.y - _inset
                          : _settings.Vertical == VerticalAlignment::Middle ? (rect.y + block.Height) / 2.0f
                                                                            : _inset + block.Height;
        const float units = 1.0f / _settings.PixelsPerUnit;
        glm::vec4 outlineColor = _settings.OutlineColor;
        // The outline fades with the text's base colour; colours set by tags do not touch it.
        outlineColor.a *= _settings.Color.a;

        const auto emit = [&](const Item& item, float penX, float baseline) {
            if (_inset > 0.0f)
                Emit(atlas, item, block.PixelSize, _inset, penX, baseline, outlineColor, units, outlines);
            Emit(atlas, item, block.PixelSize, 0.0f, penX, baseline, item.Color, units, glyphs);
        };
        for (std::size_t l = 0; l < block.Lines.size(); ++l) {
            const Line& line = block.Lines[l];
            // Each baseline is rounded from its exact position, so errors do not pile up: with a
            // step of 22.4, lines from 100 fall on 100, 78 and 55.
            const float baseline = std::round(top - block.Ascender - static_cast<float>(l) * block.Step);
            const float left =
                std::round(_settings.Horizontal == HorizontalAlignment::Left     ? _inset
                           : _settings.Horizontal == HorizontalAlignment::Center ? (rect.x - line.Width) / 2.0f
                                                                                 : rect.x - _inset - line.Width);
            for (int i = line.First; i < line.End; ++i) {
                const Item& item = _items[static_cast<std::size_t>(i)];
                // The line's start and the pen are rounded separately, so the gaps between glyphs
                // do not depend on where alignment puts the line.
                if (!item.Space) emit(item, left + std::round(block.PenX[static_cast<std::size_t>(i)]), baseline);
            }
            if (line.Ellipsis) {
                Item ellipsis = _ellipsis;
                ellipsis.Color = line.EllipsisColor;
                emit(ellipsis, left + std::round(line.EllipsisX), baseline);
            }
        }
        outlines.insert(outlines.end(), glyphs.begin(), glyphs.end());
        return outlines;
    }

private:
    void ReadItems(std::string_view text) {
        const std::vector<StyledCharacter> characters = RichText::Parse(text, _settings.Color, _settings.RichText);
        _items.reserve(characters.size());
        for (const StyledCharacter& c : characters) {
            // Skipped before an item is made, so the characters on either side become neighbours
            // and can be kerned.
            if (IsDropped(c.CodePoint)) continue;
            Item item;
            if (IsNewLine(c.CodePoint)) {
                item.NewLine = true;
            } else if (IsSpace(c.CodePoint)) {
                item.Space = true;
                // Every kind of space gets the width of the plain one, whatever its code point.
                item.Advance = SpaceAdvance() * (c.CodePoint == '\t' ? TabSpaces : 1.0f);
            } else {
                item = Describe(c.CodePoint, c.Color);
                // Has to run before the push below, while the last item is still the left
                // neighbour.
                if (!_items.empty()) item.KernBefore = Kerning(_items.back(), item);
            }
            item.Color = c.Color;
            _items.push_back(item);
        }
    }

    Item Describe(char32_t codePoint, glm::vec4 color) {
        Item item;
        item.Color = color;
        item.Glyph = _settings.Font ? _settings.Font->Resolve(codePoint) : ResolvedGlyph{};
        // No font, or no face for this character: the box's measures are used, and the null face
        // later makes the atlas give its box.
        if (!item.Glyph.Face) {
            item.Advance = GlyphAtlas::BoxAdvance(1.0f);
            item.InkRight = BoxInkRight;
            return item;
        }
        const FontFace& face = *item.Glyph.Face;
        const GlyphMetrics& metrics = face.Metrics(item.Glyph.Index);
        item.Advance = Em(metrics.Advance, face);
        item.InkRight = Em(metrics.InkRight, face);
        return item;
    }

    // Zero beside spaces, line breaks and boxes, and between two faces, since glyph indices and
    // font units belong to one face.
    float Kerning(const Item& left, const Item& right) const {
        if (!_settings.Kerning || left.Space || left.NewLine) return 0.0f;
        if (!left.Glyph.Face || left.Glyph.Face != right.Glyph.Face) return 0.0f;
        return Em(right.Glyph.Face->Kerning(left.Glyph.Index, right.Glyph.Index), *right.Glyph.Face);
    }

    // Looked up on first use; a negative value means not yet. Without a face for the space it is a
    // quarter em.
    float SpaceAdvance() {
        if (_spaceAdvance < 0.0f) {
            _spaceAdvance = 0.25f;
            if (const ResolvedGlyph space = _settings.Font ? _settings.Font->Resolve(' ') : ResolvedGlyph{}; space.Face)
                _spaceAdvance = Em(space.Face->Metrics(space.Index).Advance, *space.Face);
        }
        return _spaceAdvance;
    }

    // The right edge of an item's ink or advance, whichever is further, from its line's start.
    float Extent(const Block& block, int i, float size) const {
        // Ink can reach past the advance, as in slanted letters, and would cross the edge if the
        // advance alone were tested.
        const Item& item = _items[static_cast<std::size_t>(i)];
        return block.PenX[static_cast<std::size_t>(i)] + std::max(item.Advance, item.InkRight) * size;
    }

    void TrimSpaces(Line& line) const {
        while (line.End > line.First && _items[static_cast<std::size_t>(line.End - 1)].Space) --line.End;
    }

    // Empty lines are added too, so blank lines keep their height: "a\n" makes two lines, the
    // second of width 0.
    void Close(Block& block, int first, int end, float size) const {
        Line line{first, end};
        TrimSpaces(line);
        line.Width = line.End > line.First ? Extent(block, line.End - 1, size) : 0.0f;
        block.Lines.push_back(line);
    }

    // Greedy breaking; true when a word had to be broken between characters.
    bool Break(Block& block, float size, float maxWidth) const {
        block.PenX.assign(_items.size(), 0.0f);
        // No items means no lines at all, unlike a text of one line break, which has two.
        if (_items.empty()) return false;
        bool brokeWord = false;
        int first = 0;
        float pen = 0.0f;
        bool ink = false;  // The line has a drawn character.
        int restart = -1;  // The first character of the line's last word that follows a space: where to wrap.
        for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
            const Item& item = _items[static_cast<std::size_t>(i)];
            if (item.NewLine) {
                Close(block, first, i, size);
                first = i + 1, pen = 0.0f, ink = false, restart = -1;
                continue;
            }
            // Needs ink before it, so that spaces at the start of a line are no place to wrap.
            if (!item.Space && i > first && _items[static_cast<std::size_t>(i - 1)].Space && ink) restart = i;
            // An item that starts a line drops its kerning, since its partner is on the line
            // above.
            const float x = pen + (i > first ? item.KernBefore * size : 0.0f);
            // Spaces may run past the edge, as Close trims them. Requiring ink puts at least one
            // drawn character on each wrapped line, however narrow, and so keeps the loop moving
            // forward.
            if (!item.Space && ink && x + std::max(item.Advance, item.InkRight) * size > maxWidth + Tolerance) {
                const bool betweenWords = restart > first;
                if (!betweenWords) brokeWord = true;
                // With letters 10 wide, a space of 5 and a limit of 40, the last letter of "aa bb"
                // would end at 45. `restart` is 3, so the first line closes as "aa" with width 20
                // and both b's are laid again from 0.
                const int next = betweenWords ? restart : i;
                Close(block, first, next, size);
                first = next, pen = 0.0f, ink = false, restart = -1;
                i = next - 1;  // Lay the carried-over characters again from the new line's start.
                continue;
            }
            block.PenX[static_cast<std::size_t>(i)] = x;
            pen = x + item.Advance * size;
            ink = ink || !item.Space;
        }
        Close(block, first, static_cast<int>(_items.size()), size);
        return brokeWord;
    }

    // Cuts the line's end until an ellipsis fits after it within `maxWidth`.
    void AddEllipsis(const Block& block, Line& line, float size, float maxWidth) const {
        const float ellipsisWidth = std::max(_ellipsis.Advance, _ellipsis.InkRight) * size;
        for (;;) {
            // Trimmed on each round, so the ellipsis follows a character and not a gap.
            TrimSpaces(line);
            if (line.End <= line.First) break;
            const Item& last = _items[static_cast<std::size_t>(line.End - 1)];
            const float pen = block.PenX[static_cast<std::size_t>(line.End - 1)] + last.Advance * size;
            // With characters 10 wide, an ellipsis of 12 and a limit of 50, five characters need
            // 62 and four need 52, so three stay and the line is 42 wide.
            if (pen + ellipsisWidth <= maxWidth + Tolerance) break;
            --line.End;
        }
        line.Ellipsis = true;
        if (line.End > line.First) {
            const int last = line.End - 1;
            line.EllipsisX =
                block.PenX[static_cast<std::size_t>(last)] + _items[static_cast<std::size_t>(last)].Advance * size;
            // Continues the colour of the last character left, so a cut inside a coloured word
            // looks unbroken.
            line.EllipsisColor = _items[static_cast<std::size_t>(last)].Color;
        } else {
            // Nothing is left of the line: the ellipsis stands alone at its start, whether or not
            // it fits.
            line.EllipsisX = 0.0f;
            line.EllipsisColor = _settings.Color;
        }
        line.Width = line.EllipsisX + ellipsisWidth;
    }

    static void Emit(GlyphAtlas& atlas, const Item& item, int pixelSize, float outline, float penX, float baseline,
                     glm::vec4 color, float units, std::vector<TextQuad>& out) {
        const AtlasGlyph glyph = atlas.Get(item.Glyph.Face, item.Glyph.Index, pixelSize, outline);
        // Nothing to draw for this glyph, so no quad.
        if (glyph.Page < 0) return;
        // Taken after Get, which may open a page and so move the elements of the vector.
        const AtlasPage& page = atlas.Pages()[static_cast<std::size_t>(glyph.Page)];
        const float left = penX + static_cast<float>(glyph.Left);
        const float top = baseline + static_cast<float>(glyph.Top);
        TextQuad quad;
        // Top counts up from the baseline: at baseline 20 with Top 14 and Height 18, the bitmap
        // spans 16 to 34 pixels before scaling to UI units.
        quad.Min = glm::vec2(left, top - static_cast<float>(glyph.Rect.Height)) * units;
        quad.Max = glm::vec2(left + static_cast<float>(glyph.Rect.Width), top) * units;
        const glm::vec2 pageSize(static_cast<float>(page.Width), static_cast<float>(page.Height));
        // Atlas rows count downwards while the quad's y goes up, so the smaller v belongs to
        // Max.y.
        quad.UvMin = glm::vec2(static_cast<float>(glyph.Rect.X), static_cast<float>(glyph.Rect.Y)) / pageSize;
        quad.UvMax = glm::vec2(static_cast<float>(glyph.Rect.X + glyph.Rect.Width),
                               static_cast<float>(glyph.Rect.Y + glyph.Rect.Height)) /
                     pageSize;
        quad.Color = color;
        quad.Page = glyph.Page;
        out.push_back(quad);
    }

    const TextSettings& _settings;
    std::vector<Item> _items;
    Item _ellipsis;
    float _ascender = BoxAscender;
    float _descender = BoxDescender;
    float _lineHeight = BoxLineHeight;
    float _inset = 0.0f;
    float _spaceAdvance = -1.0f;
};

// Settings a layout can work with whatever it was given: a bad number from content never hangs or crashes it.
TextSettings Sanitised(const TextSettings& settings) {
    TextSettings safe = settings;
    // Infinities and NaN take the default, finite values are clamped. The test comes first because
    // std::clamp would let a NaN through.
    const auto finite = [](float& value, float otherwise, float low, float high) {
        value = std::isfinite(value) ? std::clamp(value, low, high) : otherwise;
    };
    finite(safe.PixelsPerUnit, 1.0f, 0.01f, 100.0f);
    // Zero, negative and tiny scales have just been clamped to the lower limit; they count as
    // unset and become 1. Later code divides by this value.
    if (!(safe.PixelsPerUnit > 0.01f)) safe.PixelsPerUnit = 1.0f;
    // The pixel limit in UI units, 512 at 2 pixels per unit. It needs the scale, which is why that
    // is settled first.
    const float largest = static_cast<float>(LargestPixelSize) / safe.PixelsPerUnit;
    finite(safe.FontSize, 36.0f, 0.0f, largest);
    finite(safe.MinFontSize, 10.0f, 0.0f, largest);
    finite(safe.MaxFontSize, 72.0f, 0.0f, largest);
    finite(safe.LineSpacing, 1.0f, 0.0f, 100.0f);
    // An outline wider than half the em would swallow the glyph.
    const float size = safe.AutoSize ? std::max(safe.MinFontSize, safe.MaxFontSize) : safe.FontSize;
    // Comes after the font sizes, which set its limit: a size of 36 allows an outline of up to 18.
    finite(safe.OutlineWidth, 0.0f, 0.0f, 0.5f * size);
    return safe;
}

}  // namespace

LaidOutText TextLayout::Build(std::string_view text, const TextSettings& settings, glm::vec2 rectSize,
                              GlyphAtlas& atlas) {
    const TextSettings safe = Sanitised(settings);
    const Setter setter(text, safe);
    const glm::vec2 bounds = rectSize * safe.PixelsPerUnit;
    // Auto-size needs two finite sides to fit into; otherwise the maximum size is used.
    const bool fitting = safe.AutoSize && std::isfinite(bounds.x) && std::isfinite(bounds.y);
    const int pixelSize = fitting ? setter.FittingPixelSize(bounds)
                                  : setter.FixedPixelSize(safe.AutoSize ? safe.MaxFontSize : safe.FontSize);
    const Block block = setter.Lay(pixelSize, bounds, true);

    // An unbounded side takes the text's own extent, so that alignment has something to align within.
    glm::vec2 rect = bounds;
    if (!std::isfinite(rect.x)) rect.x = block.Width + 2.0f * block.Inset;
    if (!std::isfinite(rect.y)) rect.y = block.Height + 2.0f * block.Inset;

    LaidOutText result;
    result.Metrics = setter.Metrics(block);
    // Read before drawing, because any glyph fetched by Quads may make the atlas clear itself.
    std::uint32_t generation = atlas.Generation();
    result.Quads = setter.Quads(block, rect, atlas);
    // The atlas cleared itself while this text was being drawn into it: only a second pass has all its glyphs. Should
    // that clear it again, the generation says the quads are void and a TextBlock builds again on its next update.
    if (atlas.Generation() != generation) {
        generation = atlas.Generation();
        result.Quads = setter.Quads(block, rect, atlas);
    }
    // The generation from before the last pass, not the current one: if that pass cleared the
    // atlas, the two differ and the quads are recognised as void.
    result.AtlasGeneration = generation;
    return result;
}

// Chooses the size and cuts exactly as Build does, so both report the same metrics for the same
// bounds. A change to those steps in one has to be made in the other.
TextMetrics TextLayout::Measure(std::string_view text, const TextSettings& settings, glm::vec2 bounds) {
    const TextSettings safe = Sanitised(settings);
    const Setter setter(text, safe);
    const glm::vec2 pixels = bounds * safe.PixelsPerUnit;
    const bool fitting = safe.AutoSize && std::isfinite(pixels.x) && std::isfinite(pixels.y);
    const int pixelSize = fitting ? setter.FittingPixelSize(pixels)
                                  : setter.FixedPixelSize(safe.AutoSize ? safe.MaxFontSize : safe.FontSize);
    return setter.Metrics(setter.Lay(pixelSize, pixels, true));
}

}  // namespace engine
