/*
 * Keeps the moving cars of one lane in a deque sorted by path distance, highest first for both
 * directions, so the direction only decides which end of the deque is the lane's start. Cars come
 * from the spawn data handler, get their speed here and return to the pooling service once the
 * path data provider reports them at a border. Setup has to run before cars can be placed, as it
 * stores the path and direction that placing uses. The spawn data handler also carries the spacing
 * for the next car, which is renewed after each placement.
 */
#include "game/idle/traffic/IdleTrafficRoadLineController.h"

#include <utility>

#include "game/idle/player/IdlePlayerStatsProvider.h"
#include "game/idle/traffic/IdleNPCController.h"
#include "game/idle/traffic/IdleNPCSpawnPathDataProvider.h"
#include "game/idle/traffic/IdleTrafficPackSpawnDataHandler.h"
#include "game/shared/road/PathHandleService.h"

namespace game::idle {

IdleTrafficRoadLineController::IdleTrafficRoadLineController(
    IdlePlayerStatsProvider& playerStatsProvider, shared::NPCPoolingService<IdleNPCController>& poolingService,
    std::unique_ptr<IdleTrafficPackSpawnDataHandler> data,
    std::unique_ptr<IdleNPCSpawnPathDataProvider> pathDataProvider)
    : _playerStatsProvider(&playerStatsProvider),
      _poolingService(&poolingService),
      _data(std::move(data)),
      _pathDataProvider(std::move(pathDataProvider)) {}

// Defaulted here, where the two types held by unique_ptr are complete; the header only declares
// them, and unique_ptr cannot delete an incomplete type.
IdleTrafficRoadLineController::~IdleTrafficRoadLineController() = default;

void IdleTrafficRoadLineController::Setup(shared::PathHandleService& path,
                                          const std::vector<shared::NPCSpawnData>& datas,
                                          common::RoadDirection direction, shared::RoadLane lane) {
    _path = &path;
    _pathSubscription = path.OnPathLenghtChanged.Subscribe([this](float delta) { HandlePathLenghtChanged(delta); });
    // The data handler goes first, because the lane's direction is read back from it below.
    _data->Setup(datas, lane, direction);
    _pathDataProvider->Setup(_data->Direction(), path);
    _isForwardSpawn = _data->Direction() == common::RoadDirection::Forward;
}

IdleNPCController* IdleTrafficRoadLineController::ClosestToEndCar() const {
    if (_activeCars.empty()) return nullptr;
    return (_isForwardSpawn ? _activeCars.front() : _activeCars.back()).get();
}

IdleNPCController* IdleTrafficRoadLineController::ClosestToStartCar() const {
    if (_activeCars.empty()) return nullptr;
    return (_isForwardSpawn ? _activeCars.back() : _activeCars.front()).get();
}

void IdleTrafficRoadLineController::SetupNextCar(float carDistance) {
    std::shared_ptr<IdleNPCController> car =
        _data->ProvideNextCar(carDistance, *_path, _data->Lane(), _data->Direction());
    // The factor is the same for the whole lane, so cars placed at the same MinSpeed keep their
    // gaps. A MinSpeed of 10 and a factor of 0.8 give 8.
    car->SetSpeed(_playerStatsProvider->MinSpeed() * _data->TrafficSpeedMult());
    // Keeps the deque sorted. The immediate fill works down from the path's length, so its cars go
    // to the back in either direction; otherwise an Opposite lane's new car enters at the high end
    // and goes to the front.
    if (_isForwardSpawn || _isSpawningImmediate)
        _activeCars.push_back(std::move(car));
    else
        _activeCars.push_front(std::move(car));
    _data->UpdateSpawnData();
}

// Needs at least one car. Measures from the low edge of the car at the lowest distance: its back
// in a Forward lane, its front in an Opposite one, which drives towards 0. With that edge at 90
// and a spacing of 12 the result is 78.
float IdleTrafficRoadLineController::NextFillDistance() const {
    const float from = _isForwardSpawn ? ClosestToStartCar()->DistanceBack() : ClosestToEndCar()->DistanceFront();
    return from - _data->NextCarDistance();
}

void IdleTrafficRoadLineController::UpdateTrafficImmediate() {
    float x = _activeCars.empty() ? _path->CurrentPathLenght() : NextFillDistance();
    _isSpawningImmediate = true;
    // The fill runs towards distance 0, which is the start of a Forward lane but the end of an
    // Opposite one, hence the two checks. Each round must lower x, or the loop would not finish.
    while (!(_isForwardSpawn ? _pathDataProvider->ReachedTrackStart(x) : _pathDataProvider->ReachedTrackEnd(x))) {
        SetupNextCar(x);
        x = NextFillDistance();
    }
    _isSpawningImmediate = false;
}

bool IdleTrafficRoadLineController::ShouldSpawnNextCar() const {
    // An empty lane has no car to measure from and takes a new one at once.
    if (_activeCars.empty()) return true;
    return _pathDataProvider->ShouldSpawnNextCar(ClosestToStartCar()->DistanceBack(), _data->NextCarDistance());
}

void IdleTrafficRoadLineController::SpawnNewCarAtStart() {
    SetupNextCar(_pathDataProvider->GetCarStartDistance());
}

bool IdleTrafficRoadLineController::ShouldDespawnClosestToEndCar() const {
    if (_activeCars.empty()) return false;
    return _pathDataProvider->ReachedTrackEnd(ClosestToEndCar()->DistanceFront());
}

// Must not be called on an empty lane; the despawn checks before it rule that out. The pointer is
// moved out before the pop, so the caller receives the lane's ownership of the car.
std::shared_ptr<IdleNPCController> IdleTrafficRoadLineController::TakeClosestToEnd() {
    std::shared_ptr<IdleNPCController> car;
    if (_isForwardSpawn) {
        car = std::move(_activeCars.front());
        _activeCars.pop_front();
    } else {
        car = std::move(_activeCars.back());
        _activeCars.pop_back();
    }
    return car;
}

std::shared_ptr<IdleNPCController> IdleTrafficRoadLineController::TakeClosestToStart() {
    std::shared_ptr<IdleNPCController> car;
    if (_isForwardSpawn) {
        car = std::move(_activeCars.back());
        _activeCars.pop_back();
    } else {
        car = std::move(_activeCars.front());
        _activeCars.pop_front();
    }
    return car;
}

void IdleTrafficRoadLineController::DespawnCarAtEndOfPath() {
    _poolingService->PutCarIntoPool(TakeClosestToEnd());
}

bool IdleTrafficRoadLineController::ShouldDespawnOutOfPathStartCar() const {
    if (_activeCars.empty()) return false;
    return _pathDataProvider->ReachedTrackStart(ClosestToStartCar()->DistanceBack());
}

void IdleTrafficRoadLineController::DespawnCarAtStartOfPath() {
    _poolingService->PutCarIntoPool(TakeClosestToStart());
}

void IdleTrafficRoadLineController::RefreshTraffic() {
    if (_activeCars.empty()) return;
    while (ShouldDespawnClosestToEndCar()) DespawnCarAtEndOfPath();
    while (ShouldDespawnOutOfPathStartCar()) DespawnCarAtStartOfPath();
}

// Removes one car at most and ignores the size of the change, since the check measures the front
// car anew. Others past the border wait for a later call.
void IdleTrafficRoadLineController::HandlePathLenghtChanged(float) {
    if (ShouldDespawnClosestToEndCar()) DespawnCarAtEndOfPath();
}

void IdleTrafficRoadLineController::Update(float timeDelta) {
    // All cars move before the checks, so spawning and despawning judge this step's positions, and
    // the deque is not altered while it is iterated.
    for (const std::shared_ptr<IdleNPCController>& car : _activeCars) car->MoveByTick(timeDelta);
    if (ShouldSpawnNextCar()) SpawnNewCarAtStart();
    if (ShouldDespawnClosestToEndCar()) DespawnCarAtEndOfPath();
}

void IdleTrafficRoadLineController::Cleanup() {
    // Moving leaves null pointers in the deque, so the clear has to follow before anything reads
    // it.
    for (std::shared_ptr<IdleNPCController>& car : _activeCars) _poolingService->PutCarIntoPool(std::move(car));
    _activeCars.clear();
}

void IdleTrafficRoadLineController::Dispose() {
    // Unsubscribed first, so that a path change can no longer reach cars being disposed.
    _pathSubscription.Dispose();
    for (const std::shared_ptr<IdleNPCController>& car : _activeCars) car->Dispose();
}

}  // namespace game::idle
