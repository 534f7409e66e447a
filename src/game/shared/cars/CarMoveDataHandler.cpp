/*
 * Maps lanes and road directions to the signs, interpolation values and offsets that car movement
 * calculates with. The functions keep no state, and those taking a lane or direction throw
 * std::invalid_argument for any value outside the two they know, so an Unknown lane never turns
 * into a number.
 */
#include "game/shared/cars/CarMoveDataHandler.h"

#include <algorithm>
#include <stdexcept>

#include "game/shared/road/RoadConstants.h"

namespace game::shared {
namespace {

// Marked noreturn so that the switches below may end in it without returning a value.
[[noreturn]] void UnknownLane() {
    throw std::invalid_argument("Unknown road line!");
}

}  // namespace

float CarMoveDataHandler::GetLaneDirection(RoadLane lane) {
    switch (lane) {
        case RoadLane::Left:
            return -1;
        case RoadLane::Right:
            return 1;
        default:
            UnknownLane();
    }
}

float CarMoveDataHandler::GetLaneInterpolateT(RoadLane lane) {
    switch (lane) {
        case RoadLane::Left:
            return 0;
        case RoadLane::Right:
            return 1;
        default:
            UnknownLane();
    }
}

// Mirrors the value for the right lane, so the same adjustedT lies equally far from either lane's
// own end: 0.2 stays 0.2 for Left and becomes 0.8 for Right.
float CarMoveDataHandler::GetLaneInterpolateT(RoadLane lane, float adjustedT) {
    switch (lane) {
        case RoadLane::Left:
            return adjustedT;
        case RoadLane::Right:
            return 1 - adjustedT;
        default:
            UnknownLane();
    }
}

RoadLane CarMoveDataHandler::GetOppositeLane(RoadLane lane) {
    switch (lane) {
        case RoadLane::Left:
            return RoadLane::Right;
        case RoadLane::Right:
            return RoadLane::Left;
        default:
            UnknownLane();
    }
}

glm::vec3 CarMoveDataHandler::GetLaneRotation(RoadLane lane) {
    switch (lane) {
        case RoadLane::Left:
            return {0, -1, 0};
        case RoadLane::Right:
            return {0, 1, 0};
        default:
            UnknownLane();
    }
}

float CarMoveDataHandler::GetRoadForward(common::RoadDirection direction) {
    switch (direction) {
        case common::RoadDirection::Forward:
            return 1;
        case common::RoadDirection::Opposite:
            return -1;
        default:
            throw std::invalid_argument("Unknown move direction");
    }
}

// Runs from minus to plus the switch distance, with the centre line at t = 0.5; t = 0.75 gives
// half the distance to the right. The clamp keeps an overshooting t from pushing the car beyond a
// lane.
float CarMoveDataHandler::GetLaneOffset(float t) {
    return -RoadConstants::RoadLineSwitchDistance +
           2 * RoadConstants::RoadLineSwitchDistance * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace game::shared
