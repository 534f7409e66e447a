/*
 * Keeps a queue of cars on the player's road, adding at the back ahead of the player and removing
 * at the front behind. `Setup` must come first, because placing a car dereferences the stored path
 * and uses the pack data. Each placement takes lane and distance from the pack handler, then has
 * it draw the values for the following car. The same queue order lets the overtake search stop at
 * the first car beyond the previous target.
 */
#include "game/idle/traffic/IdleNPCService.h"

#include <glm/geometric.hpp>

#include "game/idle/IdleGameplayConstants.h"
#include "game/idle/player/IdlePlayerModel.h"
#include "game/idle/player/IdlePlayerStatsProvider.h"
#include "game/idle/traffic/IdleMainPackSpawnDataHandler.h"
#include "game/idle/traffic/IdleNPCController.h"
#include "game/shared/traffic/NPCConstants.h"

namespace game::idle {

IdleNPCService::IdleNPCService(shared::NPCPoolingService<IdleNPCController>& pool, IdleMainPackSpawnDataHandler& data,
                               IdlePlayerStatsProvider& statsHandler, IdlePlayerModel& playerModel)
    : _pool(&pool), _data(&data), _statsHandler(&statsHandler), _playerModel(&playerModel) {}

IdleNPCService::~IdleNPCService() = default;

void IdleNPCService::Setup(shared::PathHandleService& path, const std::vector<shared::NPCSpawnData>& datas) {
    _pool->Setup(datas, IdleGameplayConstants::PoolSize);
    _data->Setup(datas);
    _path = &path;
}

// The loop ends only because each placed car moves the last front further ahead of the player.
void IdleNPCService::InitialSpawn() {
    SpawnFirstCar();
    while (ShouldSpawnNextCar()) SetNextCar();
}

void IdleNPCService::Update(float deltaTime) {
    // Movement comes first, so both checks below see this step's positions.
    for (const std::shared_ptr<IdleNPCController>& car : _activeCars) car->MoveByTick(deltaTime);
    if (ShouldSpawnNextCar()) SetupNextCar(GetNextCarDistance());
    if (ShouldDespawnLastCar()) DespawnLastCar();
}

void IdleNPCService::Dispose() {
    for (const std::shared_ptr<IdleNPCController>& car : _activeCars) car->Dispose();
}

IdleNPCController* IdleNPCService::LastSpawnedCar() const {
    return _activeCars.empty() ? nullptr : _activeCars.back().get();
}

IdleNPCController* IdleNPCService::FirstCar() const {
    return _activeCars.empty() ? nullptr : _activeCars.front().get();
}

OvertakeCars IdleNPCService::UpdateCarToOvertake(const IOvertakeCar* previous) {
    // A car that has gone back to the pool may already drive elsewhere, so its distances say nothing any more; it
    // was behind every car still on the road.
    bool gone = previous != nullptr;
    // Compares addresses only; `previous` is not read unless it is found on the road.
    for (const std::shared_ptr<IdleNPCController>& car : _activeCars)
        if (static_cast<const IOvertakeCar*>(car.get()) == previous) gone = false;
    std::size_t i = 0;
    if (!gone) {
        // The strict comparison passes over `previous` itself. With fronts at 10, 30 and 50 and
        // `previous` at 30, the target is the car at 50 and `NextCar` stays null.
        const float after = previous ? previous->DistanceFront() : 0.0f;
        while (i < _activeCars.size() && !(_activeCars[i]->DistanceFront() > after)) ++i;
    }
    OvertakeCars cars;
    if (i < _activeCars.size()) cars.CarToOvertake = _activeCars[i].get();
    if (i + 1 < _activeCars.size()) cars.NextCar = _activeCars[i + 1].get();
    return cars;
}

void IdleNPCService::SetNextCar() {
    SetupNextCar(GetNextCarDistance());
}

void IdleNPCService::SpawnFirstCar() {
    SetupNextCar(_playerModel->PathDistance + _data->DistanceFromPlayerForInitSpawn());
}

bool IdleNPCService::ShouldSpawnNextCar() const {
    if (_activeCars.empty()) return true;
    // With the player at 500, the last front at 590 and a spawn distance of 100, the lead of 90 is
    // too short and a car is placed.
    return _activeCars.back()->DistanceFront() - _playerModel->PathDistance < _data->DistanceToSpawnNextCar();
}

bool IdleNPCService::ShouldDespawnLastCar() const {
    if (_activeCars.empty()) return false;
    const IdleNPCController& oldest = *_activeCars.front();
    if (!(oldest.PathDistance() < _playerModel->PathDistance)) return false;
    return glm::distance(_playerModel->Position, oldest.Position()) > _data->DistanceToDespawnLastCar();
}

// "Last" here means rearmost, the front of the queue. The pointer is moved out before `pop_front`
// destroys its slot.
void IdleNPCService::DespawnLastCar() {
    std::shared_ptr<IdleNPCController> car = std::move(_activeCars.front());
    _activeCars.pop_front();
    car->SetEnableToFresnel(false);
    _pool->PutCarIntoPool(std::move(car));
}

void IdleNPCService::SetupNextCar(float carDistance) {
    std::shared_ptr<IdleNPCController> car =
        _data->ProvideNextCar(carDistance, *_path, _data->CurrentPackLane(), common::RoadDirection::Forward);
    car->SetSpeed(_statsHandler->MinSpeed() * shared::NPCConstants::IdleCarsSpeedMult);
    car->SetEnableToFresnel(true);
    _activeCars.push_back(std::move(car));
    // Must follow the placement: it may switch the lane and redraw the gap, which this car has
    // already used.
    _data->UpdateSpawnData();
}

float IdleNPCService::GetNextCarDistance() const {
    // With the last front at 120, no pack gap and a spacing of 15, the next car goes to 135; a
    // pack gap of 40 makes it 175.
    const float from = _activeCars.empty() ? _playerModel->PathDistance : _activeCars.back()->DistanceFront();
    return from + _data->NextCarDistance();
}

}  // namespace game::idle
