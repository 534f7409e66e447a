// The slow traffic on the player's own road: packs placed ahead of the player, lanes alternating from pack to pack,
// moved every physics step, and returned to the pool once well behind the player.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/inject/Deps.h"
#include "game/idle/player/IOvertakeTraffic.h"
#include "game/shared/traffic/NPCPoolingService.h"

namespace game::shared {
class PathHandleService;
struct NPCSpawnData;
}  // namespace game::shared

namespace game::idle {

class IdleMainPackSpawnDataHandler;
class IdleNPCController;
class IdlePlayerModel;
class IdlePlayerStatsProvider;

/// One per Idle scene. `Setup` once the car types have loaded, `InitialSpawn` once the player is on the road, then
/// `Update` every physics step after the player's movement. The cars keep their order along the road, the oldest
/// and rearmost first; each drives at 0.9 times the player's minimal speed as it was when the car was placed. At
/// most one car is placed and one removed a step. A car is removed only once it is behind the player and further
/// from it in a straight line than the configured distance, so that a car ahead, however far, stays for the player
/// to overtake; every car handed out for overtaking is on the road. Main thread only.
class IdleNPCService final : public IOvertakeTraffic {
public:
    using Interfaces = engine::Implements<IOvertakeTraffic>;
    using Inject = engine::Deps<shared::NPCPoolingService<IdleNPCController>&, IdleMainPackSpawnDataHandler&,
                                IdlePlayerStatsProvider&, IdlePlayerModel&>;

    IdleNPCService(shared::NPCPoolingService<IdleNPCController>& pool, IdleMainPackSpawnDataHandler& data,
                   IdlePlayerStatsProvider& statsHandler, IdlePlayerModel& playerModel);
    IdleNPCService(const IdleNPCService&) = delete;
    IdleNPCService& operator=(const IdleNPCService&) = delete;
    ~IdleNPCService() override;

    /// Fills the shared pool with `IdleGameplayConstants::PoolSize` cars of each type and sets the packs up; the
    /// cars drive on `path`, the player's road.
    void Setup(shared::PathHandleService& path, const std::vector<shared::NPCSpawnData>& datas);
    /// The first car `MainRoadDistanceFromPlayerForInitSpawn` ahead of the player, then cars up to the spawn
    /// distance.
    void InitialSpawn();
    void Update(float deltaTime);
    /// Releases the cars on the road for good; those in the pool are the pool's.
    void Dispose();

    /// Null when the road is empty.
    IdleNPCController* LastSpawnedCar() const;
    IdleNPCController* FirstCar() const;
    /// The first car whose front is beyond `previous`'s front (beyond 0 without one), and the car after it; either
    /// may be null. A `previous` no longer on the road was behind every car on it: the first car is the target.
    OvertakeCars UpdateCarToOvertake(const IOvertakeCar* previous) override;
    /// Places a car at `GetNextCarDistance`.
    void SetNextCar();

    const std::deque<std::shared_ptr<IdleNPCController>>& ActiveCars() const { return _activeCars; }

private:
    void SpawnFirstCar();
    bool ShouldSpawnNextCar() const;
    bool ShouldDespawnLastCar() const;
    void DespawnLastCar();
    void SetupNextCar(float carDistance);
    float GetNextCarDistance() const;

    shared::NPCPoolingService<IdleNPCController>* _pool;
    IdleMainPackSpawnDataHandler* _data;
    IdlePlayerStatsProvider* _statsHandler;
    IdlePlayerModel* _playerModel;
    shared::PathHandleService* _path = nullptr;
    std::deque<std::shared_ptr<IdleNPCController>> _activeCars;
};

}  // namespace game::idle
