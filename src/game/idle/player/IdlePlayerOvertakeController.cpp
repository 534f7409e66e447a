/*
 * Follows the player past one target car after another, comparing the player's positions in the
 * model with those of the traffic cars. A pass moves the window one car on, and the old target
 * becomes the back car from which the next lane switch is paced. The speed shifts the compared
 * points, so the same positions can count as passed at high speed and not yet at low speed.
 */
#include "game/idle/player/IdlePlayerOvertakeController.h"

#include <algorithm>

#include "game/idle/player/IdlePlayerModel.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::idle {

IdlePlayerOvertakeController::IdlePlayerOvertakeController(IOvertakeTraffic& npcService,
                                                           shared::PlayerStatsHandler& stats, IdlePlayerModel& model)
    : _npcService(&npcService), _stats(&stats), _model(&model) {}

void IdlePlayerOvertakeController::UpdateHandledCars() {
    IOvertakeCar* previous = _carToOvertake;
    _alreadyCaughtUpOvertakeCar = false;
    const OvertakeCars next = _npcService->UpdateCarToOvertake(previous);
    _carToOvertake = next.CarToOvertake;
    _frontCar = next.NextCar;
    _backCar = previous ? previous : _carToOvertake;
}

void IdlePlayerOvertakeController::CheckForCaughtUpCar() {
    if (_alreadyCaughtUpOvertakeCar || !HasCaughtUpOvertakeCar()) return;
    // Set before the event goes out, so a handler that calls back in cannot cause a second report.
    _alreadyCaughtUpOvertakeCar = true;
    CaughtUpCar.OnNext(_carToOvertake);
}

bool IdlePlayerOvertakeController::ShouldOvertakeFrontCar() {
    if (!HasOvertakenCar()) return false;
    // Read before the update, which replaces `_frontCar` with the car after the next target.
    const bool sameLane = IsNextCarIsOnSameLaneAsPlayer();
    UpdateHandledCars();
    return sameLane;
}

float IdlePlayerOvertakeController::GetDistanceToOvertake(float speed) const {
    if (BeforeFirstOvertake()) return 0;
    const float t = _stats->GetInterpolateTFromSpeed(speed);
    return std::max(0.0f, _carToOvertake->DistanceBack() - InterpolateCarDistance(*_backCar, t));
}

float IdlePlayerOvertakeController::GetCurrentDistancePassedPercent(float speed) const {
    if (BeforeFirstOvertake()) return 0;
    const float t = _stats->GetInterpolateTFromSpeed(speed);
    const float start = InterpolateCarDistance(*_backCar, t);
    const float end = _carToOvertake->DistanceBack();
    if (start == end) return 0;
    // With the back car's point at 105, the target's rear at 150 and the player's point at 114,
    // this is 9 / 45 = 0.2.
    return std::clamp((PlayerPoint(t) - start) / (end - start), 0.0f, 1.0f);
}

bool IdlePlayerOvertakeController::HasOvertakenCar() const {
    if (!_carToOvertake) return false;
    const float t = _stats->GetInterpolateTFromSpeed(_model->Speed.Value());
    // With the target reaching from 100 to 110, the player's rear at 104 and its centre at 108, t
    // = 0 tests 104 > 110 and fails, while t = 1 tests 108 > 100 and succeeds.
    return PlayerPoint(t) > InterpolateCarDistance(*_carToOvertake, t);
}

bool IdlePlayerOvertakeController::HasCaughtUpOvertakeCar() const {
    return _carToOvertake && _model->DistanceFront > _carToOvertake->PathDistance();
}

bool IdlePlayerOvertakeController::IsNextCarIsOnSameLaneAsPlayer() const {
    return _frontCar && _frontCar->CarLane() == _model->Lane;
}

float IdlePlayerOvertakeController::InterpolateCarDistance(const IOvertakeCar& car, float t) {
    return car.DistanceFront() + t * (car.DistanceBack() - car.DistanceFront());
}

float IdlePlayerOvertakeController::PlayerPoint(float t) const {
    return _model->DistanceBack + t * (_model->PathDistance - _model->DistanceBack);
}

}  // namespace game::idle
