/*
 * Evaluates keyed curves as cubic Hermite segments and builds the simple two-key shapes. Evaluate
 * relies on the keys being sorted by time.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    if (!(time > Keys.front().Time)) return Keys.front().Value;  // NaN reads as the start.
    if (time >= Keys.back().Time) return Keys.back().Value;
    // Finds the first key strictly later than `time`. The returns above ensure that it is neither
    // the first key nor the end, so both neighbours exist.
    const auto next =
        std::upper_bound(Keys.begin(), Keys.end(), time, [](float t, const Keyframe& key) { return t < key.Time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.Time - a.Time;
    if (!(span > 0)) return b.Value;
    if (!std::isfinite(a.OutTangent) || !std::isfinite(b.InTangent)) return a.Value;
    const float s = (time - a.Time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are per unit of time, so they are scaled by `span`. For EaseInOut(0, 0, 2, 10) at
    // 0.5, s is 0.25, endWeight 0.15625 and the result 1.5625.
    const float startWeight = 2 * s3 - 3 * s2 + 1;
    const float startSlopeWeight = s3 - 2 * s2 + s;
    const float endWeight = -2 * s3 + 3 * s2;
    const float endSlopeWeight = s3 - s2;
    return startWeight * a.Value + startSlopeWeight * span * a.OutTangent + endWeight * b.Value +
           endSlopeWeight * span * b.InTangent;
}

Curve Curve::Constant(float timeStart, float timeEnd, float value) {
    return {{{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}}};
}

Curve Curve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero, so they get a flat slope.
    const float slope = timeEnd == timeStart ? 0 : (valueEnd - valueStart) / (timeEnd - timeStart);
    return {{{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}}};
}

Curve Curve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return {{{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}}};
}

}  // namespace engine
