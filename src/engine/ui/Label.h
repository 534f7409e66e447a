// A UI text: UTF-8 with colour tags, set in its rect with wrapping, alignment, auto-size and an outline.
#pragma once

#include <boost/describe.hpp>
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/text/TextBlock.h"
#include "engine/ui/text/TextSettings.h"

namespace engine {

BOOST_DESCRIBE_ENUM(HorizontalAlignment, Left, Center, Right)
BOOST_DESCRIBE_ENUM(VerticalAlignment, Top, Middle, Bottom)
BOOST_DESCRIBE_ENUM(TextOverflow, Overflow, Truncate, Ellipsis)

/// Sizes are canvas units; glyphs are rasterised at the canvas's pixels per unit, so text is sharp on any screen.
/// The layout is built again only when the text, a setting or the rect changes. Unlike pictures, a label takes no
/// touches unless `RaycastTarget` is switched on: the control it names takes them.
class Label final : public Graphic, public ILayoutSource {
public:
    Label() { RaycastTarget = false; }

    std::string Text;
    /// A fontconfig pattern or a font file; empty for the UI's one bold face.
    std::string Font;
    float FontSize = 32;
    HorizontalAlignment Horizontal = HorizontalAlignment::Center;
    VerticalAlignment Vertical = VerticalAlignment::Middle;
    bool Wrap = true;
    TextOverflow Overflow = TextOverflow::Overflow;
    float LineSpacing = 1.0f;
    bool RichText = true;
    /// Picks the largest size from MinFontSize to MaxFontSize that fits the rect.
    bool AutoSize = false;
    float MinFontSize = 12;
    float MaxFontSize = 64;
    float OutlineWidth = 0;  ///< Units.
    glm::vec4 OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};

    /// As of the last draw: the size used, the extent of the lines, whether it all fitted.
    const TextMetrics& Metrics() const { return _block.Result().Metrics; }
    /// Where ink fell at the last draw, in the label's own space (its rect's space); empty when nothing was drawn.
    const UiRect& InkRect() const { return _ink; }
    /// Lays the text out for `rect` at `pixelsPerUnit` now, as drawing would.
    const TextMetrics& Measure(glm::vec2 rectSize, float pixelsPerUnit);

    void Populate(UiPainter& painter, const UiRect& rect) override;
    std::string_view ShownText() const override { return Text; }
    bool DrawsSomething() const override { return !Text.empty() && DrawnColor().a > 0; }
    LayoutSizes SizesFor(int axis, float width) const override;

private:
    TextSettings Settings(float pixelsPerUnit) const;

    TextBlock _block;
    float _pixelsPerUnit = 1;  // The canvas's, as of the last draw.
    UiRect _ink;
    mutable std::shared_ptr<engine::Font> _font;
    mutable std::string _fontName;
    mutable bool _fontResolved = false;
    // The last layout query, which fitters repeat every frame.
    mutable std::string _measuredText;
    mutable TextSettings _measuredSettings;
    mutable glm::vec2 _measuredBounds{-1.0f};
    mutable TextMetrics _measured;

    BOOST_DESCRIBE_CLASS(Label, (Graphic),
                         (Text, Font, FontSize, Horizontal, Vertical, Wrap, Overflow, LineSpacing, RichText, AutoSize,
                          MinFontSize, MaxFontSize, OutlineWidth, OutlineColor),
                         (), ())
};

}  // namespace engine
