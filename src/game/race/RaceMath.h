// The small number rules the race's car logic shares: stepping towards a value and a tolerant float comparison.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::race {

struct RaceMath final {
    /// `current` moved towards `target` by at most `maxDelta`, landing on it when closer.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::abs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    /// Equal within a millionth of the larger magnitude, or within a few of the smallest float near 0.
    static bool Approximately(float a, float b) {
        const float tolerance =
            std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
        return std::abs(b - a) < tolerance;
    }
    /// `numerator` ÷ `denominator` clamped to 0..1; 0 for a denominator of 0.
    static float Share(float numerator, float denominator) {
        if (denominator == 0) return 0;
        return std::clamp(numerator / denominator, 0.0f, 1.0f);
    }
};

}  // namespace game::race
