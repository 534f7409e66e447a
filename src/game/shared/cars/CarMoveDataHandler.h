// The lane and direction conventions that every mover of a car shares.
#pragma once

#include <glm/vec3.hpp>

#include "common/data/configs/RoadDirection.h"
#include "game/shared/cars/RoadLane.h"

namespace game::shared {

/// Left is lane parameter 0 and Right 1; a car's offset from the centre line is -1.5 + 3 × the parameter, positive
/// to the right of the chain's direction whichever way the car drives. Any lane but Left and Right is
/// std::invalid_argument "Unknown road line!"; any direction but Forward and Opposite "Unknown move direction".
struct CarMoveDataHandler final {
    /// -1 for Left, +1 for Right.
    static float GetLaneDirection(RoadLane lane);
    /// 0 for Left, 1 for Right.
    static float GetLaneInterpolateT(RoadLane lane);
    /// The lane's parameter drawn `adjustedT` towards the middle: `adjustedT` for Left, 1 - `adjustedT` for Right.
    static float GetLaneInterpolateT(RoadLane lane, float adjustedT);
    static RoadLane GetOppositeLane(RoadLane lane);
    /// The yaw axis of a turn towards the lane: (0, -1, 0) for Left, (0, 1, 0) for Right.
    static glm::vec3 GetLaneRotation(RoadLane lane);
    /// +1 for Forward, -1 for Opposite.
    static float GetRoadForward(common::RoadDirection direction);
    /// The lateral offset (world units) of lane parameter `t`, clamped to 0..1.
    static float GetLaneOffset(float t);
};

}  // namespace game::shared
