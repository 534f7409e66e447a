/*
 * Builds a queue back from the path's end in two ways: SpawnTraffic puts a drawn number of cars
 * straight into place, and Update sends further ones from the start. Both measure from the back of
 * the last car in the vector, so its order is the order of the queue and new cars are appended.
 * Setup has to come first, as it stores the config that the later draws read.
 */
#include "game/idle/traffic/IdleTrafficStopSegmentLineController.h"

#include <utility>

#include "common/data/configs/IdlePlayerConfig.h"
#include "common/data/progress/IPlayerProgressProvider.h"
#include "game/idle/player/IdlePlayerStatsProvider.h"
#include "game/idle/traffic/IdleNPCController.h"
#include "game/idle/traffic/IdleNPCSpawnPathDataProvider.h"
#include "game/shared/road/PathHandleService.h"

namespace game::idle {

IdleTrafficStopSegmentLineController::IdleTrafficStopSegmentLineController(
    IdlePlayerStatsProvider& playerStatsProvider, common::IPlayerProgressProvider& progress,
    shared::NPCPoolingService<IdleNPCController>& poolingService,
    shared::NPCSpawnDataHandler<IdleNPCController>& dataHandler,
    std::unique_ptr<IdleNPCSpawnPathDataProvider> pathDataProvider)
    : _playerStatsProvider(&playerStatsProvider),
      _progress(&progress),
      _poolingService(&poolingService),
      _dataHandler(&dataHandler),
      _pathDataProvider(std::move(pathDataProvider)) {}

// Defaulted here because deleting the path data provider needs its complete type, which the header
// only declares.
IdleTrafficStopSegmentLineController::~IdleTrafficStopSegmentLineController() = default;

void IdleTrafficStopSegmentLineController::Setup(shared::PathHandleService& path,
                                                 const std::vector<shared::NPCSpawnData>& datas,
                                                 common::RoadDirection direction, shared::RoadLane lane) {
    _path = &path;
    _direction = direction;
    _lane = lane;
    _dataHandler->Setup(datas);
    _pathDataProvider->Setup(direction, path);
    _config = &_progress->GetCurrentIdleSceneData().Traffic;
    _maxCarsOnLane = _config->TrafficRoadCarsLimitOnStop.GetRandom();
    // Read once, after the provider has its path, and reused for each car sent later; it does not
    // follow the path as that grows.
    _startDistance = _pathDataProvider->GetCarStartDistance();
}

void IdleTrafficStopSegmentLineController::Refresh() {
    _maxCarsOnLane = _config->TrafficRoadCarsLimitOnStop.GetRandom();
    _dataHandler->Refresh();
}

float IdleTrafficStopSegmentLineController::GetTargetDistance() const {
    return _activeCars.empty() ? _path->CurrentPathLenght() : _activeCars.back()->DistanceBack();
}

std::shared_ptr<IdleNPCController> IdleTrafficStopSegmentLineController::SetupNextCar(float distance, float speed) {
    std::shared_ptr<IdleNPCController> car = _dataHandler->ProvideNextCar(distance, *_path, _lane, _direction);
    car->SetSpeed(speed);
    return car;
}

void IdleTrafficStopSegmentLineController::SpawnCarAtTarget() {
    std::shared_ptr<IdleNPCController> car = SetupNextCar(_path->CurrentPathLenght(), 0);
    // The car must not be in the queue yet, or the target would be its own back. With a target of
    // 60 and a length delta of 2 it is put at 58; if its back is then at 56, an equal car behind
    // it goes to 54.
    car->SetInPositionImmediately(GetTargetDistance() - car->LenghtDelta());
    _activeCars.push_back(std::move(car));
    _dataHandler->UpdateSpawnData();
}

void IdleTrafficStopSegmentLineController::SpawnTraffic() {
    // A draw of 0 leaves the lane empty, and Update then starts the queue from the path's end.
    const int count = _config->TrafficRoadCarsOnStopOnStart.GetRandom();
    for (int i = 0; i < count; ++i) SpawnCarAtTarget();
}

bool IdleTrafficStopSegmentLineController::IsMaxCarOnLaneReached() const {
    // At least, not equal: with a limit of 4 and 6 standing cars the lane counts as full and gets
    // no more.
    return int(_activeCars.size()) >= _maxCarsOnLane;
}

bool IdleTrafficStopSegmentLineController::CarIsMovingToTarget() const {
    // Checking the last car is enough, because Update sends another only when that one has
    // stopped, so no earlier car can still be driving.
    return !_activeCars.empty() && _activeCars.back()->IsMovingByTween();
}

void IdleTrafficStopSegmentLineController::SpawnCarAndSendItToTarget() {
    // The factor is drawn anew for each car, so cars of one lane may drive up at different speeds.
    const float speed = _playerStatsProvider->MinSpeed() * _config->TrafficRoadSpeedMult.GetRandom();
    std::shared_ptr<IdleNPCController> car = SetupNextCar(_startDistance, speed);
    // The target is fixed when the car leaves. It stays valid because the cars ahead stand still
    // and no other car is sent meanwhile.
    car->MoveByTween(GetTargetDistance() - car->LenghtDelta());
    _activeCars.push_back(std::move(car));
    _dataHandler->UpdateSpawnData();
}

void IdleTrafficStopSegmentLineController::Update() {
    if (!IsMaxCarOnLaneReached() && !CarIsMovingToTarget()) SpawnCarAndSendItToTarget();
}

void IdleTrafficStopSegmentLineController::Cleanup() {
    // The moved-from pointers are null, so the queue is cleared right after; the limit stays until
    // Refresh draws another.
    for (std::shared_ptr<IdleNPCController>& car : _activeCars) _poolingService->PutCarIntoPool(std::move(car));
    _activeCars.clear();
}

void IdleTrafficStopSegmentLineController::Dispose() {
    for (const std::shared_ptr<IdleNPCController>& car : _activeCars) car->Dispose();
}

}  // namespace game::idle
