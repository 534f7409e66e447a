// An authored integer interval, both bounds reachable by a draw: traffic pack sizes, cars per pack.
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
namespace common {

/// Bounds are kept as authored: nothing checks or reorders them, and authored data keep `_min` not above `_max`.
class IntRange final {
public:
    IntRange() = default;
    IntRange(std::int32_t min, std::int32_t max) : _min(min), _max(max) {}

    std::int32_t Min() const { return _min; }
    std::int32_t Max() const { return _max; }

    /// |`_max` - `_min`|, saturating at the largest 32-bit integer for bounds further apart than that.
    std::int32_t GetDistance() const;
    /// `_min` + `delta` × (`_max` - `_min`) in single precision with `delta` clamped to 0..1, rounded half to even:
    /// (0, 5) at 0.5 gives 2, (0, 7) at 0.5 gives 4.
    std::int32_t Lerp(float delta) const;
    /// Uniform over every value from `_min` to `_max`, both included: one integer draw from the shared random source
    /// with upper bound `_max` + 1 (excluded). Bounds the wrong way round draw from the same closed interval.
    std::int32_t GetRandom() const;

private:
    std::int32_t _min = 0;
    std::int32_t _max = 0;

    BOOST_DESCRIBE_CLASS(IntRange, (), (), (), (_min, _max))
};

}  // namespace common
