/*
 * Moves a base speed linearly towards a target in each step and applies the lane switch boost only
 * when the speed is read, so the boost never builds up in the base speed. Press and release choose
 * the target and the rate; `UpdateParams` does the moving and detects the end of braking.
 */
#include "game/idle/player/IdlePlayerSpeedController.h"

#include <cmath>

#include "game/idle/IdleGameplayConstants.h"
#include "game/idle/player/IdlePlayerStatsProvider.h"
#include "game/shared/cars/CarTurningsHandler.h"

namespace game::idle {

IdlePlayerSpeedController::IdlePlayerSpeedController(IdlePlayerStatsProvider& statsProvider,
                                                     shared::CarTurningsHandler& turningsHandler)
    : _statsProvider(&statsProvider), _turningsHandler(&turningsHandler) {}

void IdlePlayerSpeedController::Setup(const glm::vec3& initialTangent) {
    _turningsHandler->SetTangent(initialTangent);
}

void IdlePlayerSpeedController::StartAcceleration() {
    _isAccelerationStarted = true;
    _isSlowingDown = false;
    _incomeSpeed = _statsProvider->SpeedIncome();
    OnStartAcceleration.OnNext();
}

void IdlePlayerSpeedController::StopAcceleration() {
    _isAccelerationStarted = false;
    _incomeSpeed = _statsProvider->SpeedOutcome();
    // Within the tolerance no braking begins, so neither slowdown event fires, though later steps
    // still bring the speed to the minimum.
    if (HasReachedMinimalSpeed()) return;
    _isSlowingDown = true;
    StartSlowdown.OnNext();
}

void IdlePlayerSpeedController::SetMinSpeed() {
    _speed = MinSpeed();
}

void IdlePlayerSpeedController::UpdateParams(float timeDelta, const glm::vec3& tangent, float percentOfRotation) {
    _rotateAccelerate = IdleGameplayConstants::RotationOfLaneSpeedMult * RotationParabola(percentOfRotation);
    _turningsHandler->UpdateParams(_speed * (1 + _rotateAccelerate), _speed * timeDelta, timeDelta, tangent);

    // While accelerating, a bend can put the target below the current speed; the car then slows
    // down at the acceleration rate.
    const float target = _isAccelerationStarted ? AdjustedMaxSpeed() : MinSpeed();
    const float step = _incomeSpeed * timeDelta;
    // Landing on a target that is within one step prevents overshoot: at a rate of 20 and 0.02
    // seconds the step is 0.4, so 99.8 becomes exactly 100.
    if (std::abs(target - _speed) <= step)
        _speed = target;
    else
        _speed += target > _speed ? step : -step;
    CheckForSlowDownEnd();
}

void IdlePlayerSpeedController::CheckForSlowDownEnd() {
    if (!_isSlowingDown || !HasReachedMinimalSpeed()) return;
    _isSlowingDown = false;
    EndSlowdown.OnNext();
}

float IdlePlayerSpeedController::Speed() const {
    return _speed * (1 + _rotateAccelerate);
}

float IdlePlayerSpeedController::NPCSpeedDelta() const {
    return Speed() - _statsProvider->NPCSpeed();
}

float IdlePlayerSpeedController::AdjustedMaxSpeed() const {
    return _statsProvider->MaxSpeed() * _turningsHandler->TurningSpeedMult;
}

float IdlePlayerSpeedController::MinSpeed() const {
    return _statsProvider->MinSpeed();
}

bool IdlePlayerSpeedController::HasReachedMinimalSpeed() const {
    return std::abs(_speed - MinSpeed()) < MinimalSpeedTolerance;
}

float IdlePlayerSpeedController::RotationParabola(float x) {
    // The fourth power narrows the peak: x = 0.25 gives 0.75⁴, about 0.32, against 1 at x = 0.5.
    const float bell = 4 * x * (1 - x);
    return bell * bell * bell * bell;
}

}  // namespace game::idle
