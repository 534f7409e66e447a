/*
 * Writes floating-point numbers as short decimal text in a JSON-friendly form. The standard
 * conversion supplies the digits and Tidy reshapes them; FloatText then also checks the trip
 * through double and tries other precisions if it fails.
 */
#include "engine/core/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// "1e-07" -> "1e-7", "3.4028235e+38" -> "3.4028235e38", "100" -> "100.0".
std::string Tidy(std::string_view raw) {
    std::string text;
    const std::size_t e = raw.find('e');
    if (e == std::string_view::npos) {
        text = raw;
        if (text.find('.') == std::string::npos) text += ".0";
        return text;
    }
    text = raw.substr(0, e + 1);
    // Keeps a minus, drops a plus and skips leading zeros, but leaves at least one digit: for
    // "1e-07" the text grows from "1e" to "1e-" to "1e-7".
    std::size_t digits = e + 1;
    if (raw[digits] == '-') text += '-';
    if (raw[digits] == '+' || raw[digits] == '-') ++digits;
    while (digits + 1 < raw.size() && raw[digits] == '0') ++digits;
    text += raw.substr(digits);
    return text;
}

// Compares bits rather than values, because -0.0 == 0.0 would hide a lost sign.
bool ReadsBackThroughDouble(const std::string& text, float value) {
    double wide = 0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    const float narrow = static_cast<float>(wide);
    return std::memcmp(&narrow, &value, sizeof value) == 0;
}

}  // namespace

std::string FloatText(float value) {
    if (!std::isfinite(value)) return {};
    char buffer[32];
    const auto shortest = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text = Tidy({buffer, shortest.ptr});
    // Decimal -> double -> float rounds twice; for a handful of floats that lands on the neighbour. Nine significant
    // digits always identify a float, so some precision up to nine reads back both ways.
    for (int precision = 2; !ReadsBackThroughDouble(text, value) && precision <= 9; ++precision) {
        const auto longer = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
        std::string candidate = Tidy({buffer, longer.ptr});
        float direct = 0;
        std::from_chars(candidate.data(), candidate.data() + candidate.size(), direct);
        // A candidate is taken only if it also reads back directly as the same float; the loop
        // condition then tests it through double.
        if (std::memcmp(&direct, &value, sizeof value) == 0) text = std::move(candidate);
    }
    return text;
}

std::string DoubleText(double value) {
    if (!std::isfinite(value)) return {};
    char buffer[40];
    const auto shortest = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Tidy({buffer, shortest.ptr});
}

}  // namespace engine
