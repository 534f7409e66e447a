// A UI text's laid-out quads, kept between frames and built again only when something they depend on changes.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/ui/text/TextLayout.h"

namespace engine {

/// What a text widget holds: it calls Update every frame (or whenever it draws) with its current text, settings and
/// rect size, and refreshes its vertices when Rebuilt() is true. The result refers to the atlas it was built with.
class TextBlock final {
public:
    /// Builds when the text, the settings, the rect size or the atlas (or its generation) differ from the last call;
    /// otherwise returns the kept result at the cost of the comparisons.
    const LaidOutText& Update(std::string_view text, const TextSettings& settings, glm::vec2 rectSize,
                              GlyphAtlas& atlas);

    /// Whether the last Update built anew.
    bool Rebuilt() const { return _rebuilt; }
    const LaidOutText& Result() const { return _result; }
    /// Makes the next Update build, e.g. after the atlas the result refers to was replaced.
    void Invalidate() { _valid = false; }

private:
    std::string _text;
    TextSettings _settings;
    glm::vec2 _rectSize{0.0f};
    const GlyphAtlas* _atlas = nullptr;  // Compared, never followed.
    bool _valid = false;
    bool _rebuilt = false;
    LaidOutText _result;
};

}  // namespace engine
