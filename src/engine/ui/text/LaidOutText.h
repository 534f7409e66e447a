// What text layout produces: glyph quads to draw from the atlas, and the measures that layout fitters want.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {

/// One glyph (or its outline) to draw: a rectangle in the text rect's space, in UI units with x right and y up from
/// the rect's bottom-left corner, textured from one atlas page.
struct TextQuad {
    glm::vec2 Min{0.0f};  ///< Bottom-left corner.
    glm::vec2 Max{0.0f};  ///< Top-right corner.
    /// Page coordinates 0..1 with v = 0 at the page's top row: UvMin belongs at the quad's top-left corner
    /// (Min.x, Max.y), UvMax at its bottom-right (Max.x, Min.y).
    glm::vec2 UvMin{0.0f};
    glm::vec2 UvMax{0.0f};
    glm::vec4 Color{1.0f};  ///< Multiplies the page's coverage, which is the alpha.
    int Page = 0;           ///< Index into GlyphAtlas::Pages().
};

/// Sizes in UI units.
struct TextMetrics {
    glm::vec2 Size{0.0f};   ///< The lines' extent: the widest line by the block's height, outline included.
    float FontSize = 0.0f;  ///< The size used, which auto-size chooses.
    int LineCount = 0;
    bool Fits = true;  ///< Nothing was cut, drawn past the bounds, or broken inside a word.
};

struct LaidOutText {
    /// All outlines first, then all glyphs, each in reading order: draw them in this order.
    std::vector<TextQuad> Quads;
    TextMetrics Metrics;
    /// The atlas generation the quads belong to; they are void once the atlas has moved past it.
    std::uint32_t AtlasGeneration = 0;
};

}  // namespace engine
