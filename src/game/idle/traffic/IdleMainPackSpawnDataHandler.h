// The layout of the traffic on the player's road: the lane of each pack (alternating), its size, the gap before it
// and the spacing of its cars, drawn from the current car project's traffic configuration.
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

/// One per Idle scene; `Setup` before the first car. Distances are world units along the road. The first pack drives
/// in the right lane. Draws from the shared random source.
class IdleMainPackSpawnDataHandler final {
public:
    using Inject = engine::Deps<shared::NPCSpawnDataHandler<IdleNPCController>&, common::IPlayerProgressProvider&>;

    IdleMainPackSpawnDataHandler(shared::NPCSpawnDataHandler<IdleNPCController>& dataHandler,
                                 common::IPlayerProgressProvider& progress);

    /// Takes the traffic configuration, refills the shared bag of car types and starts the first pack.
    void Setup(const std::vector<shared::NPCSpawnData>& datas);
    /// A car of a type drawn from the bag, put on `path` at mover distance `carDistance`.
    std::shared_ptr<IdleNPCController> ProvideNextCar(float carDistance, shared::PathHandleService& path,
                                                      shared::RoadLane line, common::RoadDirection direction);
    /// After each car placed: one car of the pack fewer, then the next car's spacing (and pack) drawn.
    void UpdateSpawnData();

    /// A new pack in the other lane, with its gap and size.
    void RefreshPackCount();
    void RefreshTemporaryData();
    float CalculateDistanceBetweenPacks() const;
    int CalculatePackCount() const;

    /// From the front of the last car to the next car's reference point.
    float NextCarDistance() const { return _distanceBetweenPacks + _distanceToNextCar; }
    /// How far ahead of the player the front of the last car must be for no car to be placed.
    float DistanceToSpawnNextCar() const;
    float DistanceToDespawnLastCar() const;
    float DistanceFromPlayerForInitSpawn() const;

    shared::RoadLane CurrentPackLane() const { return _currentPackLane; }
    int CurrentPackLeft() const { return _currentPackLeft; }
    int CurrentPackLength() const { return _currentPackLength; }

private:
    const common::IdleTrafficConfig& Config() const { return *_config; }

    shared::NPCSpawnDataHandler<IdleNPCController>* _dataHandler;
    common::IPlayerProgressProvider* _progress;
    int _currentPackLeft = 0;
    int _currentPackLength = 0;
    float _distanceBetweenPacks = 0;
    float _distanceToNextCar = 0;
    const common::IdleTrafficConfig* _config = nullptr;
    shared::RoadLane _currentPackLane = shared::RoadLane::Unknown;
};

}  // namespace game::idle
