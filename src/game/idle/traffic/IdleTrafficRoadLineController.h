// One lane of a side traffic road: a continuous stream of cars driving its path one way, filled at once when the
// path grows, fed with a new car at the start whenever the last one has moved far enough, and thinned at both ends.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "common/data/configs/RoadDirection.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Deps.h"
#include "game/shared/cars/RoadLane.h"
#include "game/shared/traffic/NPCPoolingService.h"

namespace game::shared {
class PathHandleService;
struct NPCSpawnData;
}  // namespace game::shared

namespace game::idle {

class IdleNPCController;
class IdleNPCSpawnPathDataProvider;
class IdlePlayerStatsProvider;
class IdleTrafficPackSpawnDataHandler;

/// One per lane, made by the container for its road; `Setup` once on the road's path, which outlives the lane. A
/// Forward lane drives from distance 0 to the path's length L and lists its cars from the end to the start; an
/// Opposite lane drives from L to 0 and lists them from the start to the end. Per step at most one car is placed
/// and one removed. Main thread only.
class IdleTrafficRoadLineController final {
public:
    using Inject =
        engine::Deps<IdlePlayerStatsProvider&, shared::NPCPoolingService<IdleNPCController>&,
                     std::unique_ptr<IdleTrafficPackSpawnDataHandler>, std::unique_ptr<IdleNPCSpawnPathDataProvider>>;

    IdleTrafficRoadLineController(IdlePlayerStatsProvider& playerStatsProvider,
                                  shared::NPCPoolingService<IdleNPCController>& poolingService,
                                  std::unique_ptr<IdleTrafficPackSpawnDataHandler> data,
                                  std::unique_ptr<IdleNPCSpawnPathDataProvider> pathDataProvider);
    IdleTrafficRoadLineController(const IdleTrafficRoadLineController&) = delete;
    IdleTrafficRoadLineController& operator=(const IdleTrafficRoadLineController&) = delete;
    ~IdleTrafficRoadLineController();

    void Setup(shared::PathHandleService& path, const std::vector<shared::NPCSpawnData>& datas,
               common::RoadDirection direction, shared::RoadLane lane);
    /// Fills the lane from its last car (or from distance L) towards the start, one spacing apart, until the next
    /// place would fall within the start's border.
    void UpdateTrafficImmediate();
    /// Removes the cars within the border at the end, then those within the border at the start.
    void RefreshTraffic();
    void Update(float timeDelta);
    /// Every car back to the pool.
    void Cleanup();
    /// Stops following the path and releases the cars for good.
    void Dispose();

    IdleNPCController* ClosestToEndCar() const;
    IdleNPCController* ClosestToStartCar() const;
    const std::deque<std::shared_ptr<IdleNPCController>>& ActiveCars() const { return _activeCars; }

    void SetupNextCar(float carDistance);
    bool ShouldSpawnNextCar() const;
    void SpawnNewCarAtStart();
    bool ShouldDespawnClosestToEndCar() const;
    void DespawnCarAtEndOfPath();
    bool ShouldDespawnOutOfPathStartCar() const;
    void DespawnCarAtStartOfPath();
    void HandlePathLenghtChanged(float delta);

private:
    /// Where the immediate fill puts its next car: one spacing behind the car nearest the start.
    float NextFillDistance() const;
    std::shared_ptr<IdleNPCController> TakeClosestToEnd();
    std::shared_ptr<IdleNPCController> TakeClosestToStart();

    IdlePlayerStatsProvider* _playerStatsProvider;
    shared::NPCPoolingService<IdleNPCController>* _poolingService;
    std::unique_ptr<IdleTrafficPackSpawnDataHandler> _data;
    std::unique_ptr<IdleNPCSpawnPathDataProvider> _pathDataProvider;
    shared::PathHandleService* _path = nullptr;
    std::deque<std::shared_ptr<IdleNPCController>> _activeCars;
    bool _isForwardSpawn = true;
    bool _isSpawningImmediate = false;
    engine::Subscription _pathSubscription;
};

}  // namespace game::idle
