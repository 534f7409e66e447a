/*
 * Builds, reads and writes identifiers held as two 64-bit halves, with the first hexadecimal digit
 * in the top four bits of the high half. Parsing and writing both go through the digits from left
 * to right, so a parsed identifier is written back with the same digits, in lower case.
 */
#include "engine/core/Uuid.h"

namespace engine {
namespace {

constexpr char HexDigits[] = "0123456789abcdef";

// Digits count from the left and `lastDigit` is excluded: digit 0 is shifted down by 60 bits,
// digit 15 by 0.
void AppendHex(std::string& text, std::uint64_t bits, int firstDigit, int lastDigit) {
    for (int digit = firstDigit; digit < lastDigit; ++digit) text += HexDigits[(bits >> (60 - 4 * digit)) & 0xF];
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Uuid Uuid::FromRandomBits(std::uint64_t high, std::uint64_t low) {
    high = (high & ~std::uint64_t{0xF000}) | std::uint64_t{0x4000};
    // The top two bits become 10, so the first digit of `low` is 8, 9, a or b.
    low = (low & ~(std::uint64_t{0xC} << 60)) | (std::uint64_t{0x8} << 60);
    return {high, low};
}

std::optional<Uuid> Uuid::Parse(std::string_view text) {
    const bool hyphenated = text.size() == 36;
    if (!hyphenated && text.size() != 32) return std::nullopt;
    std::uint64_t halves[2] = {0, 0};
    int digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A hyphen at another place, or in the 32-digit form, fails in `HexValue`.
        if (hyphenated && (i == 8 || i == 13 || i == 18 || i == 23)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const int value = HexValue(text[i]);
        if (value < 0) return std::nullopt;
        // Both accepted lengths leave at most 32 digits, so the index is 0 for digits 0 to 15 and
        // 1 for the rest.
        std::uint64_t& half = halves[digits / 16];
        half = (half << 4) | std::uint64_t(value);
        ++digits;
    }
    return Uuid(halves[0], halves[1]);
}

std::string Uuid::ToString() const {
    std::string text;
    text.reserve(36);
    AppendHex(text, _high, 0, 8);
    text += '-';
    AppendHex(text, _high, 8, 12);
    text += '-';
    AppendHex(text, _high, 12, 16);
    text += '-';
    AppendHex(text, _low, 0, 4);
    text += '-';
    AppendHex(text, _low, 4, 16);
    return text;
}

std::string Uuid::ToHex() const {
    std::string text;
    text.reserve(32);
    AppendHex(text, _high, 0, 16);
    AppendHex(text, _low, 0, 16);
    return text;
}

}  // namespace engine
