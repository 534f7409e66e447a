// How a UI text is set: font, size, colour, alignment, wrapping, overflow, auto-size and outline.
#pragma once

#include <glm/vec4.hpp>
#include <memory>

#include "engine/ui/text/Font.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// What happens to text that does not fit its rect: a line too long with wrapping off, or more lines than fit.
enum class TextOverflow {
    Overflow,  ///< Drawn past the rect.
    Truncate,  ///< Cut at the last character or line that fits; at least one line stays.
    Ellipsis,  ///< Cut as Truncate, the last line kept ending in "…".
};

/// Sizes are UI units, the canvas's logical pixels (540 x 960 for the game); PixelsPerUnit says how many drawable
/// pixels one unit covers, and glyphs are rasterised at that size so that the text is sharp.
struct TextSettings {
    std::shared_ptr<engine::Font> Font;  ///< Null draws boxes.
    float FontSize = 36.0f;              ///< Units to the em.
    float PixelsPerUnit = 1.0f;          ///< Drawable height / 960 for the game's canvas.
    glm::vec4 Color{1.0f};               ///< 0..1 a channel; colour tags replace its red, green and blue.
    HorizontalAlignment Horizontal = HorizontalAlignment::Left;
    VerticalAlignment Vertical = VerticalAlignment::Top;
    bool Wrap = true;  ///< Between words, and inside a word longer than the width.
    TextOverflow Overflow = TextOverflow::Overflow;
    float LineSpacing = 1.0f;  ///< Times the font's own distance from baseline to baseline.
    bool RichText = true;      ///< Colour tags (RichText.h) apply; off shows them as text.
    /// The largest size from MinFontSize to MaxFontSize, in whole pixels, at which the text fits the rect without
    /// breaking a word; MinFontSize (and then Overflow) when none does. FontSize is then unused.
    bool AutoSize = false;
    float MinFontSize = 10.0f;
    float MaxFontSize = 72.0f;
    /// Pairs such as "AV" closer, as the font says. The game's font has digits of one width and kerns none of them,
    /// so counters stand still as they count.
    bool Kerning = true;
    /// Units; 0 for none. The outline is drawn under the glyphs and lies inside the rect.
    float OutlineWidth = 0.0f;
    glm::vec4 OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};  ///< Its alpha is multiplied by Color's.

    bool operator==(const TextSettings&) const = default;
};

}  // namespace engine
