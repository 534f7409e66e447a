/*
 * Answers where cars of one lane start and when they are near either end, mirroring each test for
 * the opposite direction. `Setup` supplies the direction and path that the other methods read;
 * until then the direction is unknown and the direction-dependent methods throw.
 */
#include "game/idle/traffic/IdleNPCSpawnPathDataProvider.h"

#include <stdexcept>

#include "game/idle/traffic/IdleTrafficConstants.h"
#include "game/shared/road/PathHandleService.h"

namespace game::idle {

namespace {
constexpr float Border = IdleTrafficConstants::TrafficBorderToMoveDistance;
}

void IdleNPCSpawnPathDataProvider::Setup(common::RoadDirection direction, shared::PathHandleService& path) {
    _direction = direction;
    _path = &path;
}

float IdleNPCSpawnPathDataProvider::Lenght() const {
    // Without a path the length counts as 0.
    return _path ? _path->CurrentPathLenght() : 0.0f;
}

float IdleNPCSpawnPathDataProvider::GetCarStartDistance() const {
    switch (_direction) {
        case common::RoadDirection::Forward:
            return 0;
        case common::RoadDirection::Opposite:
            return Lenght();
        default:
            throw std::invalid_argument("Unknown move direction");
    }
}

float IdleNPCSpawnPathDataProvider::GetCarTargetDistance() const {
    return Lenght();
}

// With a gap of 15 on a path of 100, a Forward car must be beyond 15 and an Opposite car below 85;
// exactly on the limit is not enough.
bool IdleNPCSpawnPathDataProvider::ShouldSpawnNextCar(float lastCarDistance, float nextCarDistance) const {
    switch (_direction) {
        case common::RoadDirection::Forward:
            return lastCarDistance > nextCarDistance;
        case common::RoadDirection::Opposite:
            return lastCarDistance < Lenght() - nextCarDistance;
        default:
            throw std::invalid_argument("Unknown move direction");
    }
}

bool IdleNPCSpawnPathDataProvider::ReachedTrackStart(float distance) const {
    switch (_direction) {
        case common::RoadDirection::Forward:
            return distance < Border;
        case common::RoadDirection::Opposite:
            return Lenght() - Border < distance;
        default:
            throw std::invalid_argument("Unknown direction");
    }
}

// On a path of 100 with a border of 2, Forward is true above 98 and Opposite below 2. On a path
// shorter than 4 the borders overlap, so a car can be at both ends at once.
bool IdleNPCSpawnPathDataProvider::ReachedTrackEnd(float distance) const {
    switch (_direction) {
        case common::RoadDirection::Forward:
            return Lenght() - Border < distance;
        case common::RoadDirection::Opposite:
            return distance < Border;
        default:
            throw std::invalid_argument("Unknown direction");
    }
}

}  // namespace game::idle
