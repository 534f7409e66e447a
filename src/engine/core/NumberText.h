// Numbers written as the player reads them, from format strings such as "0.##", "F1", "D2", "N0" or "0,.#K".
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Always '.' for the decimal point and ',' between thousands, whatever the system's language.
///
/// A float or double is first read as the shortest decimal that converts back to it (2.675f is 2.675), and that
/// decimal is rounded half away from zero (2.675f with "0.##" gives "2.68", -0.5 with "0" gives "-1"). A result that
/// shows only zeros carries no minus sign. NaN is written "NaN" and infinities "Infinity" and "-Infinity".
///
/// Formats:
/// - "" or "G" or "R": the default text, the shortest that reads back the same ("1.25", "0.0001"). A double of 1E+15
///   or more (a float of 1E+07 or more) whose whole part would end in padding zeros, and any number below 0.0001,
///   takes the exponent form instead ("1E+15", "1.5E+07", "1E-05"). Integers are always written in full.
/// - "Fn": n decimals, exactly (default 2). "Nn": likewise with thousands separators. "Dn": integers only, at least n
///   digits, padded with zeros ("D3": 7 gives "007").
/// - Custom, built from '0' (a digit always shown), '#' (a digit shown when significant), '.' (the decimal point,
///   written only when decimals follow), ',' between digit places (thousands separators) or just before the point or
///   the end of the digits (each divides by 1000: "0,.#K" writes 1550 as "1.6K"), '\' (escapes the next character),
///   text in single or double quotes, and any other character written as it is. The decimals are rounded to the
///   number of places after the point; trailing '#' places drop zeros.
/// A format that cannot be read, or a feature this game does not use (sections with ';', '%', exponents, "Dn" for a
/// fractional number, other one-letter formats), throws std::invalid_argument naming the format.
class NumberText final {
public:
    static std::string Format(double value, std::string_view format = {});
    static std::string Format(float value, std::string_view format = {});

    template <std::integral Integer>
    static std::string Format(Integer value, std::string_view format = {}) {
        if constexpr (std::is_signed_v<Integer>) {
            const bool negative = value < 0;
            const std::uint64_t magnitude = negative ? 0 - std::uint64_t(value) : std::uint64_t(value);
            return FormatInteger(negative, magnitude, format);
        } else {
            return FormatInteger(false, std::uint64_t(value), format);
        }
    }

private:
    static std::string FormatInteger(bool negative, std::uint64_t magnitude, std::string_view format);
};

}  // namespace engine
