/*
 * Spaces the main road's traffic: cars come in packs that alternate between the left and right
 * lane, with a random gap before each pack. Setup draws the first pack. UpdateSpawnData then
 * counts the pack down by one car per call and draws the next pack at zero. The distance queries
 * build on the last draw, and the choice of the car itself is left to the wrapped data handler.
 */
#include "game/idle/traffic/IdleMainPackSpawnDataHandler.h"

#include "common/data/configs/IdlePlayerConfig.h"
#include "common/data/progress/IPlayerProgressProvider.h"
#include "engine/core/Random.h"
#include "game/idle/traffic/IdleNPCController.h"

namespace game::idle {

IdleMainPackSpawnDataHandler::IdleMainPackSpawnDataHandler(shared::NPCSpawnDataHandler<IdleNPCController>& dataHandler,
                                                           common::IPlayerProgressProvider& progress)
    : _dataHandler(&dataHandler), _progress(&progress) {}

void IdleMainPackSpawnDataHandler::Setup(const std::vector<shared::NPCSpawnData>& datas) {
    _config = &_progress->GetCurrentIdleSceneData().Traffic;
    _dataHandler->Setup(datas);
    // RefreshPackCount flips the lane before anything else, so starting from Left puts the first
    // pack on the right.
    _currentPackLane = shared::RoadLane::Left;
    RefreshPackCount();
}

std::shared_ptr<IdleNPCController> IdleMainPackSpawnDataHandler::ProvideNextCar(float carDistance,
                                                                                shared::PathHandleService& path,
                                                                                shared::RoadLane line,
                                                                                common::RoadDirection direction) {
    return _dataHandler->ProvideNextCar(carDistance, path, line, direction);
}

// A pack of 3 starts with 3 left and its gap set. The first call leaves 2, and 3 == 2 + 1 clears
// the gap; the second leaves 1; the third leaves 0, which draws a new lane, gap and count.
void IdleMainPackSpawnDataHandler::UpdateSpawnData() {
    --_currentPackLeft;
    RefreshTemporaryData();
}

void IdleMainPackSpawnDataHandler::RefreshPackCount() {
    _currentPackLane = _currentPackLane == shared::RoadLane::Left ? shared::RoadLane::Right : shared::RoadLane::Left;
    _distanceBetweenPacks = CalculateDistanceBetweenPacks();
    _currentPackLeft = _currentPackLength = CalculatePackCount();
}

void IdleMainPackSpawnDataHandler::RefreshTemporaryData() {
    // Only a pack's first car keeps the gap before it.
    if (_currentPackLength == _currentPackLeft + 1) _distanceBetweenPacks = 0;
    _dataHandler->UpdateSpawnData();
    if (_currentPackLeft == 0) RefreshPackCount();
    _distanceToNextCar = Config().MainRoadDistanceBetweenCarsOnOneLane.GetRandom();
}

float IdleMainPackSpawnDataHandler::CalculateDistanceBetweenPacks() const {
    // The curve bends a random value, which then picks a point in the range: a curve result of 0.5
    // on a range of 20 to 60 gives 40.
    const float t = Config().PackDistanceCurve.Evaluate(engine::Random::Shared().Value());
    return Config().MainRoadDistanceBetweenPacks.Lerp(t);
}

int IdleMainPackSpawnDataHandler::CalculatePackCount() const {
    const float t = Config().PackCountCurve.Evaluate(engine::Random::Shared().Value());
    return Config().MainRoadCountOfCarsInPack.Lerp(t);
}

float IdleMainPackSpawnDataHandler::DistanceToSpawnNextCar() const {
    // With a gap of 40 and a spawn distance of 100, a pack's first car gets 140 and the rest 100.
    return _distanceBetweenPacks + Config().MainRoadDistanceFromPlayerForSpawn;
}

float IdleMainPackSpawnDataHandler::DistanceToDespawnLastCar() const {
    return Config().MainRoadDistanceFromPlayerForDespawn;
}

float IdleMainPackSpawnDataHandler::DistanceFromPlayerForInitSpawn() const {
    return Config().MainRoadDistanceFromPlayerForInitSpawn;
}

}  // namespace game::idle
