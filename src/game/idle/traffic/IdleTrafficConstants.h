// The side traffic's fixed numbers.
#pragma once

namespace game::idle {

struct IdleTrafficConstants final {
    /// World units at each end of a side-traffic path within which a car counts as having reached that end.
    static constexpr float TrafficBorderToMoveDistance = 2.0f;
};

}  // namespace game::idle
