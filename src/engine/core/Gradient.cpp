/*
 * Reads colour and alpha through the same keyed lookup, separately, so the two lists may differ in
 * length and times.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine {
namespace {

// The keys of one kind read at `time`, `fallback` when there are none.
template <typename Key, typename Value, typename Read>
Value Blend(const std::vector<Key>& keys, float time, Value fallback, Read read) {
    if (keys.empty()) return fallback;
    // Written negated so that a NaN time gives the first key.
    if (!(time > keys.front().Time)) return read(keys.front());
    if (time >= keys.back().Time) return read(keys.back());
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.Time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.Time - a.Time;
    if (!(span > 0)) return read(b);
    // Keys at 0.2 and 0.6 read at 0.3 give a weight of 0.25, so three quarters of the earlier key
    // remain.
    return glm::mix(read(a), read(b), (time - a.Time) / span);
}

}  // namespace

glm::vec4 Gradient::Evaluate(float time) const {
    const glm::vec3 color =
        Blend(ColorKeys, time, glm::vec3(1, 1, 1), [](const GradientColorKey& key) { return key.Color; });
    const float alpha = Blend(AlphaKeys, time, 1.0f, [](const GradientAlphaKey& key) { return key.Alpha; });
    return {color, alpha};
}

}  // namespace engine
