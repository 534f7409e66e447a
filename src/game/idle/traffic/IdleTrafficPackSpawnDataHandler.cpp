/*
 * Draws the pack sizes, gaps, car spacing and speed multiplier of a side-traffic lane from the
 * traffic configuration. `Setup` must run first, since it supplies the configuration and the first
 * pack. After each car, `UpdateSpawnData` counts the pack down and draws the next spacing,
 * starting a new pack when none are left.
 */
#include "game/idle/traffic/IdleTrafficPackSpawnDataHandler.h"

#include "common/data/configs/IdlePlayerConfig.h"
#include "common/data/progress/IPlayerProgressProvider.h"
#include "engine/async/Ease.h"
#include "engine/core/Random.h"
#include "game/idle/traffic/IdleNPCController.h"

namespace game::idle {

IdleTrafficPackSpawnDataHandler::IdleTrafficPackSpawnDataHandler(shared::NPCSpawnDataHandler<IdleNPCController>& data,
                                                                 common::IPlayerProgressProvider& progress)
    : _data(&data), _progress(&progress) {}

void IdleTrafficPackSpawnDataHandler::Setup(const std::vector<shared::NPCSpawnData>& datas, shared::RoadLane lane,
                                            common::RoadDirection direction) {
    // Holds an address, not a copy, so the scene data must stay in place while this handler uses
    // it.
    _config = &_progress->GetCurrentIdleSceneData().Traffic;
    _data->Setup(datas);
    _lane = lane;
    _direction = direction;
    SeedRandomParams();
}

std::shared_ptr<IdleNPCController> IdleTrafficPackSpawnDataHandler::ProvideNextCar(float carStartDistance,
                                                                                   shared::PathHandleService& path,
                                                                                   shared::RoadLane line,
                                                                                   common::RoadDirection direction) {
    return _data->ProvideNextCar(carStartDistance, path, line, direction);
}

void IdleTrafficPackSpawnDataHandler::UpdateSpawnData() {
    --_currentPackLeft;
    RefreshTemporaryData();
}

void IdleTrafficPackSpawnDataHandler::SeedRandomParams() {
    // Drawn here and not in `RefreshPackCount`, so later packs keep the lane's speed multiplier.
    _trafficSpeedMult = Config().TrafficRoadSpeedMult.GetRandom();
    RefreshPackCount();
}

void IdleTrafficPackSpawnDataHandler::RefreshPackCount() {
    _distanceBetweenPacks = CalculateDistanceBetweenPacks();
    _currentPackLeft = _currentPackLength = CalculatePackCount();
}

void IdleTrafficPackSpawnDataHandler::RefreshTemporaryData() {
    // True just after a pack's first car. In a pack of 3, 2 are left, so the gap drops to 0 and
    // the rest follow at car spacing alone; at 0 left a new gap is drawn below.
    if (_currentPackLength == _currentPackLeft + 1) _distanceBetweenPacks = 0;
    _data->UpdateSpawnData();
    if (_currentPackLeft == 0) RefreshPackCount();
    _distanceToNextCar = Config().TrafficRoadDistanceBetweenCars.GetRandom();
}

float IdleTrafficPackSpawnDataHandler::CalculateDistanceBetweenPacks() const {
    // The pack size still to come, placed in the size range shifted up by a random share of half its minimum.
    const auto min = float(Config().TrafficRoadCountOfCarsInPack.Min());
    const auto max = float(Config().TrafficRoadCountOfCarsInPack.Max());
    // With a minimum of 4 and a random value of 0.5 the shift is 1, turning a range of 4 to 8 into
    // 5 to 9.
    const float shift = engine::Random::Shared().Value() * min * 0.5f;
    const float t = common::FloatRange(min + shift, max + shift).InverseLerp(float(_currentPackLeft));
    return Config().TrafficRoadDistanceBetweenPacks.Lerp(t);
}

int IdleTrafficPackSpawnDataHandler::CalculatePackCount() const {
    // The easing bends the even draw towards both ends of the range, so middling sizes are rarer:
    // 0.25 becomes about 0.12 and 0.75 about 0.88.
    const float t = engine::EaseValue(engine::Ease::InOutBounce, engine::Random::Shared().Value());
    return Config().TrafficRoadCountOfCarsInPack.Lerp(t);
}

}  // namespace game::idle
