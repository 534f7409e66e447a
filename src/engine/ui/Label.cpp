/*
 * Turns a label's fields into TextSettings and uses them on two paths: Populate and Measure lay
 * text out through _block, while SizesFor answers layout queries from a separate one-entry cache.
 * The paths are kept apart because queries use other bounds than the drawn rect. Populate also
 * records the canvas scale that later queries measure with.
 */
#include "engine/ui/Label.h"

#include "engine/ui/UiFonts.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

TextSettings Label::Settings(float pixelsPerUnit) const {
    // The flag is needed besides the name: an empty Font equals the initial _fontName, and would
    // otherwise never be looked up.
    if (!_fontResolved || _fontName != Font) {
        _font = UiFonts::Get(Font);
        _fontName = Font;
        _fontResolved = true;
    }
    TextSettings settings;
    settings.Font = _font;
    settings.FontSize = FontSize;
    settings.PixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    settings.Color = Color;
    settings.Horizontal = Horizontal;
    settings.Vertical = Vertical;
    settings.Wrap = Wrap;
    settings.Overflow = Overflow;
    settings.LineSpacing = LineSpacing;
    settings.RichText = RichText;
    settings.AutoSize = AutoSize;
    settings.MinFontSize = MinFontSize;
    settings.MaxFontSize = MaxFontSize;
    settings.OutlineWidth = OutlineWidth;
    settings.OutlineColor = OutlineColor;
    return settings;
}

const TextMetrics& Label::Measure(glm::vec2 rectSize, float pixelsPerUnit) {
    // Shares _block with Populate, so Metrics() reads from the same block afterwards.
    return _block.Update(Text, Settings(pixelsPerUnit), rectSize, UiFonts::Atlas()).Metrics;
}

void Label::Populate(UiPainter& painter, const UiRect& rect) {
    // Stored before the early return, so that an empty label has the right scale once it gets
    // text.
    _pixelsPerUnit = painter.CanvasScale();
    _ink = {};
    if (Text.empty()) return;
    const LaidOutText& text = _block.Update(Text, Settings(_pixelsPerUnit), rect.Size, UiFonts::Atlas());
    const glm::vec2 origin = rect.Min + painter.SnapOffset(rect.Min);
    const glm::vec4 tint = Tint();
    glm::vec2 low(1e9f), high(-1e9f);
    for (const TextQuad& quad : text.Quads) {
        const UiRect glyph = UiRect::FromCorners(origin + quad.Min, origin + quad.Max);
        painter.Quad(glyph, quad.UvMin, quad.UvMax, quad.Color * tint, {}, quad.Page);
        low = glm::min(low, glyph.Min);
        high = glm::max(high, glyph.Max());
    }
    // Without quads, low and high still hold their inverted start values, so the ink stays empty.
    if (!text.Quads.empty()) _ink = UiRect::FromCorners(low, high);
}

LayoutSizes Label::SizesFor(int axis, float width) const {
    const TextSettings settings = Settings(_pixelsPerUnit);
    // Only the height of wrapping text depends on the width; otherwise both axes share one
    // measurement.
    const glm::vec2 bounds =
        axis == 0 || !Wrap ? glm::vec2(TextLayout::Unbounded) : glm::vec2(width, TextLayout::Unbounded);
    if (Text != _measuredText || !(settings == _measuredSettings) || bounds != _measuredBounds) {
        _measured = TextLayout::Measure(Text, settings, bounds);
        _measuredText = Text;
        _measuredSettings = settings;
        _measuredBounds = bounds;
    }
    return {0, _measured.Size[axis], 0};
}

}  // namespace engine
