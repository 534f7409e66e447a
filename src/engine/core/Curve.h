// Authored curves over time: keys with tangents, read between keys as cubic Hermite segments.
#pragma once

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {

/// One key. Tangents are slopes, value per unit of time, leaving the key backwards (in) and forwards (out).
/// An infinite out tangent on a key, or in tangent on the next one, holds the key's value until the next key.
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;
};
BOOST_DESCRIBE_STRUCT(Keyframe, (), (Time, Value, InTangent, OutTangent))

/// Keys in ascending `Time`. Before the first key the curve holds the first value, after the last the last value;
/// with no keys it is 0.
struct Curve {
    std::vector<Keyframe> Keys;

    float Evaluate(float time) const;

    /// Two keys holding `value` from `timeStart` to `timeEnd`.
    static Curve Constant(float timeStart, float timeEnd, float value);
    /// A straight line between the two keys.
    static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// Flat at both keys, S-shaped between.
    static Curve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
};
BOOST_DESCRIBE_STRUCT(Curve, (), (Keys))

}  // namespace engine
