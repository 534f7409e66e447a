/*
 * Reads decimal text digit by digit into an arbitrary-precision integer, so no length overflows.
 */
#include "common/data/configs/BigIntegerText.h"

#include <fmt/format.h>

#include <stdexcept>

namespace common {

boost::multiprecision::cpp_int BigIntegerText::ParseDecimal(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // Rejects both empty text and a lone minus sign.
    if (digits.empty()) throw std::invalid_argument(fmt::format("\"{}\" is not a decimal integer", text));
    boost::multiprecision::cpp_int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') throw std::invalid_argument(fmt::format("\"{}\" is not a decimal integer", text));
        // For "012" the value goes 0, 1, 12.
        value = value * 10 + (c - '0');
    }
    // The explicit cpp_int gives both arms one type, since negation may yield an expression
    // template.
    return negative ? boost::multiprecision::cpp_int(-value) : value;
}

}  // namespace common
