/*
 * Turns marked-up UTF-8 into a flat list of code points that each carry their final colour, so
 * later stages need to know nothing of tags. Parse walks the bytes once with a stack of open
 * colours: a whole, known tag changes the stack and yields no characters, everything else is
 * decoded and takes the colour on top. ParseColor judges the values, and its refusal is what turns
 * a tag with a bad colour back into plain text.
 */
#include "engine/ui/text/RichText.h"

#include <array>
#include <cctype>

#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

// The largest distance in bytes from a tag's '<' to its '>'.
constexpr std::size_t LongestTag = 64;

struct NamedColor {
    std::string_view Name;
    unsigned Rgb;
};

constexpr std::array<NamedColor, 22> NamedColors{{
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},   {"grey", 0x808080},   {"gray", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"white", 0xFFFFFF},     {"yellow", 0xFFFF00},
}};

// Folds case byte by byte. The casts are needed because std::tolower is undefined for negative
// char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<glm::vec4> RichText::ParseColor(std::string_view value) {
    value = Trim(value);
    // Quotes go only as a matching pair. The size test keeps a lone quote from being taken for
    // both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);

    if (!value.empty() && value.front() == '#') {
        const std::string_view digits = value.substr(1);
        if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
        const bool shortForm = digits.size() <= 4;
        const std::size_t channels = shortForm ? digits.size() : digits.size() / 2;
        // Starts at 1 so that the forms without alpha digits come out opaque.
        glm::vec4 color{1.0f};
        for (std::size_t c = 0; c < channels; ++c) {
            int channel = 0;
            if (shortForm) {
                const int d = HexDigit(digits[c]);
                if (d < 0) return std::nullopt;
                // One digit stands for the same digit twice: F gives 15 * 17 = 255, and 8 gives
                // 136, which is 0x88.
                channel = d * 17;
            } else {
                const int high = HexDigit(digits[2 * c]);
                const int low = HexDigit(digits[2 * c + 1]);
                if (high < 0 || low < 0) return std::nullopt;
                channel = high * 16 + low;
            }
            color[static_cast<int>(c)] = static_cast<float>(channel) / 255.0f;
        }
        return color;
    }

    for (const NamedColor& named : NamedColors) {
        if (EqualsIgnoringCase(value, named.Name)) {
            return glm::vec4(static_cast<float>((named.Rgb >> 16) & 0xFF) / 255.0f,
                             static_cast<float>((named.Rgb >> 8) & 0xFF) / 255.0f,
                             static_cast<float>(named.Rgb & 0xFF) / 255.0f, 1.0f);
        }
    }
    return std::nullopt;
}

std::vector<StyledCharacter> RichText::Parse(std::string_view text, glm::vec4 baseColor, bool markup) {
    std::vector<StyledCharacter> out;
    // A code point takes at least one byte, so this is room enough.
    out.reserve(text.size());
    std::vector<glm::vec4> colors{baseColor};  // The open tags' colours, innermost last.

    std::size_t offset = 0;
    while (offset < text.size()) {
        if (markup && text[offset] == '<') {
            // A tag is everything up to the next '>', unless another '<' or the end comes first.
            const std::size_t close = text.find_first_of("<>", offset + 1);
            if (close != std::string_view::npos && text[close] == '>' && close - offset <= LongestTag) {
                const std::string_view body = Trim(text.substr(offset + 1, close - offset - 1));
                bool known = false;
                if (EqualsIgnoringCase(body, "/color")) {
                    // The base colour at the bottom is never popped, so `colors.back()` stays
                    // valid. An unmatched closing tag still counts as known and disappears.
                    if (colors.size() > 1) colors.pop_back();
                    known = true;
                } else if (body.size() > 6 && EqualsIgnoringCase(body.substr(0, 5), "color")) {
                    // Trimming allows spaces around the '='. Without one, as in "colorred", the
                    // text stays visible.
                    const std::string_view rest = Trim(body.substr(5));
                    if (!rest.empty() && rest.front() == '=') {
                        if (const std::optional<glm::vec4> color = ParseColor(rest.substr(1))) {
                            // Alpha is taken from the base colour, not from the enclosing tag:
                            // nested half-transparent tags do not multiply each other.
                            colors.push_back({color->r, color->g, color->b, color->a * baseColor.a});
                            known = true;
                        }
                    }
                }
                if (known) {
                    offset = close + 1;
                    continue;
                }
            }
        }
        // Only the '<' of a refused tag is consumed here. The rest passes through the loop again,
        // so in "a < b <color=red>" the second '<' still opens its tag.
        const char32_t codePoint = DecodeUtf8(text, offset);
        out.push_back({codePoint, colors.back()});
    }
    return out;
}

}  // namespace engine
