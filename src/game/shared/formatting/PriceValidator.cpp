/*
 * Turns money amounts into short text and does the integer arithmetic behind prices. Big integers
 * are looked up in a table of powers, while 32-bit integers and floats go through ToKMB, so one
 * amount can read differently by type: 1250 gives "1.25K" as a big integer but a single decimal at
 * most as a float.
 */
#include "game/shared/formatting/PriceValidator.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/NumberText.h"

namespace game::shared {

using boost::multiprecision::cpp_int;

namespace {

struct Magnitude {
    cpp_int Power;
    int Exponent;
    char Letter;
};

// Ordered from largest to smallest because the caller takes the first row that the magnitude
// reaches; with K first, a million would read as thousands.
const std::array<Magnitude, 4>& Magnitudes() {
    static const std::array<Magnitude, 4> magnitudes{{
        {cpp_int("1000000000000"), 12, 'T'},
        {cpp_int("1000000000"), 9, 'B'},
        {cpp_int("1000000"), 6, 'M'},
        {cpp_int("1000"), 3, 'K'},
    }};
    return magnitudes;
}

}  // namespace

std::string PriceValidator::AsInGamePrice(const cpp_int& amount) {
    const cpp_int magnitude = boost::multiprecision::abs(amount);
    for (const Magnitude& row : Magnitudes()) {
        if (magnitude < row.Power) continue;
        // Divides the signed amount, not the magnitude, so the minus sign survives: -1500 becomes
        // -1.5 and reads "-1.5K".
        const double scaled = amount.convert_to<double>() / std::pow(10.0, row.Exponent);
        return engine::NumberText::Format(scaled, "0.##") + row.Letter;
    }
    return amount.str();
}

std::string PriceValidator::AsInGamePrice(std::int32_t amount) {
    return ToKMB(float(amount));
}

std::string PriceValidator::AsInGamePrice(float amount) {
    return ToKMB(amount);
}

std::string PriceValidator::ToKMB(float value) {
    const double floored = std::floor(double(value));
    std::int32_t number = 0;
    // NaN fails both range comparisons below and would reach the integer cast, which is undefined
    // for it.
    if (std::isnan(floored))
        number = 0;
    else if (floored <= double(std::numeric_limits<std::int32_t>::min()))
        number = std::numeric_limits<std::int32_t>::min();
    else if (floored >= double(std::numeric_limits<std::int32_t>::max()))
        number = std::numeric_limits<std::int32_t>::max();
    else
        number = std::int32_t(floored);
    // Widened before negation, because the lowest 32-bit integer has no positive counterpart in 32
    // bits.
    const std::int64_t magnitude = number < 0 ? -std::int64_t(number) : std::int64_t(number);
    if (magnitude >= 1000000000) return engine::NumberText::Format(number, "0,,,.###B");
    if (magnitude >= 1000000) return engine::NumberText::Format(number, "0,,.##M");
    if (magnitude >= 1000) return engine::NumberText::Format(number, "0,.#K");
    return engine::NumberText::Format(number);
}

cpp_int PriceValidator::Multiply(const cpp_int& value, float multiplier) {
    const float factor = multiplier * 1000000.0f;
    if (!std::isfinite(factor)) throw std::overflow_error("Price multiplier out of range");
    // Multiplying before dividing keeps the fraction until the end: 101 × 1.5 is 101 × 1500000 /
    // 1000000, which gives 151.
    return value * cpp_int(std::trunc(double(factor))) / 1000000;
}

cpp_int PriceValidator::RoundToNearest(const cpp_int& value, const cpp_int& step) {
    if (step == 0) return value;
    const cpp_int remainder = value % step;
    // Doubling the remainder avoids halving an odd step: 125 to a step of 50 leaves 25, 2 × 25
    // reaches 50, so the result is 150.
    if (2 * remainder >= step) return value + (step - remainder);
    return value - remainder;
}

}  // namespace game::shared
