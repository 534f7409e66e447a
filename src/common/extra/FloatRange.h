// An authored float interval that gameplay draws from and interpolates across: traffic gaps, lane-switch speeds.
#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/Random.h"

namespace common {

/// Bounds are kept as authored: nothing checks or reorders them, and authored data keep `_min` not above `_max`.
class FloatRange final {
public:
    FloatRange() = default;
    FloatRange(float min, float max) : _min(min), _max(max) {}

    float Min() const { return _min; }
    float Max() const { return _max; }

    /// Uniform between the bounds, both included: one draw from the shared random source.
    float GetRandom() const { return engine::Random::Shared().Range(_min, _max); }
    float GetDistance() const;
    /// `t` is clamped to 0..1 first.
    float Lerp(float t) const;
    /// Where `value` lies between the bounds, clamped to 0..1; 0 when the bounds are equal.
    float InverseLerp(float value) const;
    /// Both bounds included.
    bool Contains(float angle) const { return _min <= angle && angle <= _max; }
    /// Like `InverseLerp`, but 1 when the bounds are equal, and 0 for every value when `_min` is above `_max`.
    float GetDelta(float value) const;

private:
    float _min = 0;
    float _max = 0;

    BOOST_DESCRIBE_CLASS(FloatRange, (), (), (), (_min, _max))
};

}  // namespace common
