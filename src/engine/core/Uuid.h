// A 128-bit identifier: version-4 shaped when drawn, ordered for use as a sort key, written as hexadecimal text.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Plain value; the all-zero identifier is the "nil" one. Ordering follows the text form, digit by digit.
class Uuid final {
public:
    constexpr Uuid() = default;
    /// `high` holds the first 16 hexadecimal digits, `low` the last 16; stored exactly as given.
    constexpr Uuid(std::uint64_t high, std::uint64_t low) : _high(high), _low(low) {}

    /// 128 random bits with the version (4) and variant (10xx) bits set, as random identifiers carry them.
    static Uuid FromRandomBits(std::uint64_t high, std::uint64_t low);
    /// Reads the hyphenated 8-4-4-4-12 form or 32 plain digits, either case; nothing for anything else.
    static std::optional<Uuid> Parse(std::string_view text);

    constexpr std::uint64_t High() const { return _high; }
    constexpr std::uint64_t Low() const { return _low; }
    constexpr bool IsNil() const { return _high == 0 && _low == 0; }

    /// Lower-case, hyphenated: "0f8fad5b-d9cb-469f-a165-70867728950e".
    std::string ToString() const;
    /// Lower-case, 32 digits, no hyphens.
    std::string ToHex() const;

    friend constexpr auto operator<=>(const Uuid&, const Uuid&) = default;

private:
    std::uint64_t _high = 0;
    std::uint64_t _low = 0;
};

}  // namespace engine
