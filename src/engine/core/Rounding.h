// Rounding to whole numbers with halves going to the even neighbour, as the game's stats and counters round.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

/// 2.5 gives 2, 3.5 gives 4, -2.5 gives -2; NaN and infinities come back unchanged. Independent of the floating-point
/// rounding mode.
inline double RoundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;  // Exact: the whole part is removed without loss.
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1;
}

/// `RoundHalfToEven` as a 32-bit integer: values beyond the range saturate at its ends and NaN gives 0.
inline std::int32_t RoundHalfToEvenInt(double value) {
    const double rounded = RoundHalfToEven(value);
    if (std::isnan(rounded)) return 0;
    if (rounded <= double(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    if (rounded >= double(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(rounded);
}

}  // namespace engine
