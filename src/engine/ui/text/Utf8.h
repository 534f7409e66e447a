// Decoding of UTF-8 text one code point at a time, never reading past the end and never failing.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// Shown in place of bytes that are not UTF-8.
inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

/// Decodes the code point that starts at `offset` and moves `offset` past it. A byte that cannot start a sequence, a
/// sequence cut by the end of the text or by a byte that cannot continue it, an overlong form, a surrogate or a value
/// above U+10FFFF gives ReplacementCharacter and moves past the bad bytes only (at least one), so that what follows is
/// read again. `offset` must be below `text.size()`.
char32_t DecodeUtf8(std::string_view text, std::size_t& offset);

}  // namespace engine
