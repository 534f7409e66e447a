#include "engine/ui/text/Utf8.h"

namespace engine {

char32_t DecodeUtf8(std::string_view text, std::size_t& offset) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    if (lead < 0x80) {
        ++offset;
        return lead;
    }

    int length = 0;
    char32_t value = 0;
    char32_t smallest = 0;  // Below this the form is overlong.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        ++offset;  // A continuation byte on its own, or a lead byte that no valid text holds.
        return ReplacementCharacter;
    }

    std::size_t next = offset + 1;
    for (int i = 1; i < length; ++i, ++next) {
        if (next >= text.size() || (byte(next) & 0xC0) != 0x80) {
            offset = next;  // The cut sequence is one bad character; the byte that broke it is read again.
            return ReplacementCharacter;
        }
        value = (value << 6) | (byte(next) & 0x3F);
    }
    offset = next;
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return ReplacementCharacter;
    return value;
}

}  // namespace engine
