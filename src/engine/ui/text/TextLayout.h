// Sets UTF-8 text with colour tags into a rect: lines, alignment, overflow and auto-size, as quads on a glyph atlas.
#pragma once

#include <glm/vec2.hpp>
#include <limits>
#include <string_view>

#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/LaidOutText.h"
#include "engine/ui/text/TextSettings.h"

namespace engine {

/// Lines break at "\n", and with wrapping between words, or between characters inside a word wider than the rect.
/// Spaces at the end of a wrapped line take no width. A tab advances four spaces; other control characters and
/// zero-width marks are dropped. Positions are whole drawable pixels, so glyphs sit on the pixel grid when the rect
/// does. Not thread-safe (fonts and atlas cache as they go).
class TextLayout final {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    /// `rectSize` is in units. Rasterises the glyphs it needs into `atlas`.
    static LaidOutText Build(std::string_view text, const TextSettings& settings, glm::vec2 rectSize,
                             GlyphAtlas& atlas);

    /// As Build, without quads or rasterising: lines wrap at `bounds.x` (when Wrap is on) and auto-size fits `bounds`
    /// (when AutoSize is on and both are finite; otherwise MaxFontSize is used). Unbounded gives a layout fitter's
    /// preferred width; a finite width gives the preferred height at that width.
    static TextMetrics Measure(std::string_view text, const TextSettings& settings,
                               glm::vec2 bounds = {Unbounded, Unbounded});
};

}  // namespace engine
