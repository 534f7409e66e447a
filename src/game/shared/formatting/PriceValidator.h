// Amounts as the player reads them (1.5K, 2.35M) and the fixed-point arithmetic that prices are computed with.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <cstdint>
#include <string>

namespace game::shared {

/// Stateless. Every text uses '.' for the decimal point.
struct PriceValidator final {
    /// The short form of a balance or price: the amount divided by 10^12, 10^9, 10^6 or 10^3 in double precision
    /// for the first of T, B, M, K that its magnitude reaches, with at most two decimals (half away from zero,
    /// trailing zeros dropped) and the letter; below 1000 the plain number. 999 999 reads "1000K", not "1M".
    static std::string AsInGamePrice(const boost::multiprecision::cpp_int& amount);
    /// The integer is first made a float; then as `ToKMB`.
    static std::string AsInGamePrice(std::int32_t amount);
    static std::string AsInGamePrice(float amount);
    /// The number rounded down to an integer, then with B (three decimals), M (two) or K (one) from 10^9, 10^6 and
    /// 10^3 of magnitude, or plain. Numbers beyond the 32-bit range are clamped to it.
    static std::string ToKMB(float value);

    /// `value` × `multiplier` with the multiplier taken to six decimals: (multiplier × 10^6 in single precision,
    /// truncated) × value, divided by 10^6 toward zero. std::overflow_error when that factor is not finite.
    static boost::multiprecision::cpp_int Multiply(const boost::multiprecision::cpp_int& value, float multiplier);
    /// To the nearest multiple of `step`, half-way up; the value itself for a step of 0. For non-negative values and
    /// positive steps; others take the same arithmetic with the remainder's sign following the value.
    static boost::multiprecision::cpp_int RoundToNearest(const boost::multiprecision::cpp_int& value,
                                                         const boost::multiprecision::cpp_int& step);
};

}  // namespace game::shared
