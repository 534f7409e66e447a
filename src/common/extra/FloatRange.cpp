/*
 * Measures and interpolates across the interval without changing its bounds.
 */
#include "common/extra/FloatRange.h"

#include <algorithm>
#include <cmath>

namespace common {

float FloatRange::GetDistance() const {
    return std::abs(_max - _min);
}

float FloatRange::Lerp(float t) const {
    return _min + std::clamp(t, 0.0f, 1.0f) * (_max - _min);
}

float FloatRange::InverseLerp(float value) const {
    // Avoids dividing by zero. Reversed bounds still work: from 6 to 2, value 5 gives -1 / -4 =
    // 0.25.
    if (_min == _max) return 0;
    return std::clamp((value - _min) / (_max - _min), 0.0f, 1.0f);
}

float FloatRange::GetDelta(float value) const {
    const float span = _max - _min;
    if (span == 0) return 1;
    float distance = value - _min;
    // With bounds 2 and 6, value 9 is cut from 7 to 4 and gives 1.
    if (distance > span) distance = span;
    if (distance < 0) distance = 0;
    return distance / span;
}

}  // namespace common
