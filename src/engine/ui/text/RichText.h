// The colour markup of UI and log texts: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=red> up to </color>.
#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// One code point of a text with the colour it is drawn in.
struct StyledCharacter {
    char32_t CodePoint = 0;
    glm::vec4 Color{1.0f};
};

/// Tags nest: </color> returns to the colour before the matching tag, and one without a match is dropped. Anything
/// that is not a whole, known tag (an unknown name, a bad colour, a tag cut by the end of the text or longer than 64
/// bytes) is shown as the text it is. Tag names and colour names ignore case; values may be quoted.
class RichText final {
public:
    /// Decodes UTF-8 (Utf8.h) and applies the tags when `markup` is on. A tag's colour replaces the base colour's red,
    /// green and blue and multiplies its alpha, so a fading text fades its coloured words as well.
    static std::vector<StyledCharacter> Parse(std::string_view text, glm::vec4 baseColor, bool markup = true);

    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name ("red", "white", "yellow", "grey", ...), 0..1 a
    /// channel; nothing when it is none of these.
    static std::optional<glm::vec4> ParseColor(std::string_view value);
};

}  // namespace engine
