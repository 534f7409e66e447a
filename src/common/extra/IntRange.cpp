/*
 * Computes the interval's width, a rounded interpolation and a random draw, widening to 64 bits
 * where 32-bit subtraction could overflow.
 */
#include "common/extra/IntRange.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Rounding.h"

namespace common {

std::int32_t IntRange::GetDistance() const {
    // Bounds -2000000000 and 2000000000 lie 4000000000 apart, which fits here and is then capped
    // at 2147483647.
    const std::int64_t distance = std::llabs(std::int64_t(_max) - std::int64_t(_min));
    return std::int32_t(std::min<std::int64_t>(distance, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t IntRange::Lerp(float delta) const {
    const float min = float(_min);
    const float value = min + std::clamp(delta, 0.0f, 1.0f) * (float(_max) - min);
    return engine::RoundHalfToEvenInt(value);
}

std::int32_t IntRange::GetRandom() const {
    // Ordering the bounds keeps the count positive: 5 and 2 give `low` 2 and a count of 4.
    const std::int64_t low = std::min(_min, _max);
    const std::int64_t high = std::max(_min, _max);
    // The same draw as an integer range from `low` to `high` + 1, which cannot overflow here.
    return std::int32_t(low + std::int64_t(engine::Random::Shared().Below(std::uint64_t(high - low + 1))));
}

}  // namespace common
