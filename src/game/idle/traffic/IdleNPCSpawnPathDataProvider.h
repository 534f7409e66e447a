// Where a side-traffic lane's cars start and end on its path, for the lane's driving direction.
#pragma once

#include "common/data/configs/RoadDirection.h"
#include "engine/inject/Deps.h"

namespace game::shared {
class PathHandleService;
}

namespace game::idle {

/// One per lane. A Forward lane drives from distance 0 towards the path's length L, an Opposite lane from L towards
/// 0; each end has a border of `IdleTrafficConstants::TrafficBorderToMoveDistance`. L is read at every call. A
/// direction other than Forward or Opposite makes the questions throw std::invalid_argument.
class IdleNPCSpawnPathDataProvider final {
public:
    using Inject = engine::Deps<>;

    void Setup(common::RoadDirection direction, shared::PathHandleService& path);

    /// Where a new car starts: 0 or L.
    float GetCarStartDistance() const;
    /// The path's length.
    float GetCarTargetDistance() const;
    /// Whether the car nearest the start, its back at `lastCarDistance`, has left `nextCarDistance` behind it.
    bool ShouldSpawnNextCar(float lastCarDistance, float nextCarDistance) const;
    /// Within the border at the start, or past it (behind the start).
    bool ReachedTrackStart(float distance) const;
    /// Within the border at the end, or past it.
    bool ReachedTrackEnd(float distance) const;

private:
    float Lenght() const;

    shared::PathHandleService* _path = nullptr;
    common::RoadDirection _direction = common::RoadDirection::Unknown;
};

}  // namespace game::idle
