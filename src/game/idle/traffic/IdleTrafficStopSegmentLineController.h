// One lane of a stop segment: a queue of standing cars at the end of its path, to which new cars drive up one at a
// time until the lane's limit is reached.
#pragma once

#include <memory>
#include <vector>

#include "common/data/configs/RoadDirection.h"
#include "engine/inject/Deps.h"
#include "game/shared/cars/RoadLane.h"
#include "game/shared/traffic/NPCPoolingService.h"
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
class IdleNPCSpawnPathDataProvider;
class IdlePlayerStatsProvider;

/// One per lane, made by the container for its segment; `Setup` once while the segment's path is still empty, so
/// incoming cars start at distance 0. The queue is measured back from the path's end L, front car first; queued cars
/// stand still and the queue never shrinks while the segment is laid. Each laying draws a new limit and a new count
/// of standing cars, which may exceed the limit. Draws from the shared random source. Main thread only.
class IdleTrafficStopSegmentLineController final {
public:
    using Inject =
        engine::Deps<IdlePlayerStatsProvider&, common::IPlayerProgressProvider&,
                     shared::NPCPoolingService<IdleNPCController>&, shared::NPCSpawnDataHandler<IdleNPCController>&,
                     std::unique_ptr<IdleNPCSpawnPathDataProvider>>;

    IdleTrafficStopSegmentLineController(IdlePlayerStatsProvider& playerStatsProvider,
                                         common::IPlayerProgressProvider& progress,
                                         shared::NPCPoolingService<IdleNPCController>& poolingService,
                                         shared::NPCSpawnDataHandler<IdleNPCController>& dataHandler,
                                         std::unique_ptr<IdleNPCSpawnPathDataProvider> pathDataProvider);
    IdleTrafficStopSegmentLineController(const IdleTrafficStopSegmentLineController&) = delete;
    IdleTrafficStopSegmentLineController& operator=(const IdleTrafficStopSegmentLineController&) = delete;
    ~IdleTrafficStopSegmentLineController();

    void Setup(shared::PathHandleService& path, const std::vector<shared::NPCSpawnData>& datas,
               common::RoadDirection direction, shared::RoadLane lane);
    /// On each laying: a new limit, and every drawn car type back into the bag.
    void Refresh();
    /// On each laying: `TrafficRoadCarsOnStopOnStart` standing cars, whatever the limit.
    void SpawnTraffic();
    /// Sends the next car to the queue while it is below its limit and no car is on its way.
    void Update();
    /// Every car back to the pool.
    void Cleanup();
    /// Releases the cars for good.
    void Dispose();

    /// A standing car, its front against the back of the queue.
    void SpawnCarAtTarget();
    bool IsMaxCarOnLaneReached() const;
    bool CarIsMovingToTarget() const;
    void SpawnCarAndSendItToTarget();
    std::shared_ptr<IdleNPCController> SetupNextCar(float distance, float speed);
    /// The back of the queue, or L while it is empty.
    float GetTargetDistance() const;

    const std::vector<std::shared_ptr<IdleNPCController>>& ActiveCars() const { return _activeCars; }
    int MaxCarsOnLane() const { return _maxCarsOnLane; }

private:
    IdlePlayerStatsProvider* _playerStatsProvider;
    common::IPlayerProgressProvider* _progress;
    shared::NPCPoolingService<IdleNPCController>* _poolingService;
    shared::NPCSpawnDataHandler<IdleNPCController>* _dataHandler;
    std::unique_ptr<IdleNPCSpawnPathDataProvider> _pathDataProvider;
    std::vector<std::shared_ptr<IdleNPCController>> _activeCars;
    shared::PathHandleService* _path = nullptr;
    const common::IdleTrafficConfig* _config = nullptr;
    common::RoadDirection _direction = common::RoadDirection::Unknown;
    shared::RoadLane _lane = shared::RoadLane::Unknown;
    float _startDistance = 0;
    int _maxCarsOnLane = 0;
};

}  // namespace game::idle
