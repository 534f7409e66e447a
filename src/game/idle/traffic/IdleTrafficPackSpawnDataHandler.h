// The layout of one side-traffic lane: its speed factor, its pack sizes, the gap before each pack and the spacing of
// its cars, drawn from the current car project's traffic configuration.
#pragma once

#include <memory>
#include <vector>

#include "common/data/configs/RoadDirection.h"
#include "engine/inject/Deps.h"
#include "game/shared/cars/RoadLane.h"
#include "game/shared/traffic/NPCSpawnDataHandler.h"

namespace common {
class IPlayerProgressProvider;
struct IdleTrafficConfig;
}  // namespace common

namespace game::shared {
class PathHandleService;
struct NPCSpawnData;
}  // namespace game::shared

namespace game::idle {

class IdleNPCController;

/// One per lane, `Setup` once. A lane keeps its lane and direction; its speed factor is drawn once. Every pack's
/// gap is drawn while the previous pack is used up, which puts it at the minimum of `TrafficRoadDistanceBetweenPacks`
/// for any pack sizes of 0 or more; only a pack's first car gets it. Draws from the shared random source.
class IdleTrafficPackSpawnDataHandler final {
public:
    using Inject = engine::Deps<shared::NPCSpawnDataHandler<IdleNPCController>&, common::IPlayerProgressProvider&>;

    IdleTrafficPackSpawnDataHandler(shared::NPCSpawnDataHandler<IdleNPCController>& data,
                                    common::IPlayerProgressProvider& progress);

    /// Takes the traffic configuration, refills the shared bag of car types with all of them and draws the lane's
    /// speed and first pack.
    void Setup(const std::vector<shared::NPCSpawnData>& datas, shared::RoadLane lane, common::RoadDirection direction);
    std::shared_ptr<IdleNPCController> ProvideNextCar(float carStartDistance, shared::PathHandleService& path,
                                                      shared::RoadLane line, common::RoadDirection direction);
    /// After each car placed: one car of the pack fewer, then the next car's spacing (and pack) drawn.
    void UpdateSpawnData();
    /// From the car nearest the start to the next car.
    float NextCarDistance() const { return _distanceBetweenPacks + _distanceToNextCar; }

    void SeedRandomParams();
    void RefreshPackCount();
    void RefreshTemporaryData();
    float CalculateDistanceBetweenPacks() const;
    /// A size drawn through the InOutBounce ease.
    int CalculatePackCount() const;

    shared::RoadLane Lane() const { return _lane; }
    common::RoadDirection Direction() const { return _direction; }
    float TrafficSpeedMult() const { return _trafficSpeedMult; }
    int CurrentPackLeft() const { return _currentPackLeft; }

private:
    const common::IdleTrafficConfig& Config() const { return *_config; }

    shared::NPCSpawnDataHandler<IdleNPCController>* _data;
    common::IPlayerProgressProvider* _progress;
    int _currentPackLeft = 0;
    int _currentPackLength = 0;
    float _distanceBetweenPacks = 0;
    float _distanceToNextCar = 0;
    const common::IdleTrafficConfig* _config = nullptr;
    shared::RoadLane _lane = shared::RoadLane::Unknown;
    common::RoadDirection _direction = common::RoadDirection::Unknown;
    float _trafficSpeedMult = 1;
};

}  // namespace game::idle
