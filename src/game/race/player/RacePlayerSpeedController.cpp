/*
 * Moves `Speed` a little per physics step towards a target chosen by the current state: the
 * end-of-race stop first, then a hit, then accelerating or coasting. The other methods mostly set
 * flags, targets and rates that `UpdateParams` uses later. In the final stop a tween writes
 * `Speed` instead.
 */
#include "game/race/player/RacePlayerSpeedController.h"

#include <cmath>

#include "engine/async/Tween.h"
#include "engine/core/Log.h"
#include "game/race/RaceMath.h"
#include "game/race/player/RacePlayerStatsHandler.h"

namespace game::race {

RacePlayerSpeedController::RacePlayerSpeedController(RacePlayerStatsHandler& stats) : _stats(&stats) {}

RacePlayerSpeedController::~RacePlayerSpeedController() {
    Dispose();
}

float RacePlayerSpeedController::MaxSpeed() const {
    return _stats->MaxSpeed();
}

void RacePlayerSpeedController::SetStartSpeed() {
    Speed = _stats->StartSpeed();
    _minSpeed = Speed;
}

// Also ends a hit slow-down in progress. The event goes out before the flags change, so a listener
// still sees the old state.
void RacePlayerSpeedController::StartAcceleration() {
    OnStartAcceleration.OnNext();
    _incomeSpeed = _stats->SpeedIncome();
    _isAcceleration = true;
    _isDecreasing = false;
}

void RacePlayerSpeedController::StopAcceleration() {
    _isAcceleration = false;
    _incomeSpeed = _stats->SpeedOutcome();
    // With a minimum of 30, releasing at 33 raises nothing, while 42 does.
    if (!HasReachedMinimalSpeed()) StartSlowdown.OnNext();
}

// At speed 50 a `mult` of 0.4 gives a target of 30. The rate stored here serves the recovery; the
// fall itself uses `SpeedDecrease`.
void RacePlayerSpeedController::DecreaseSpeed(float mult) {
    _speedForDecrease = (1 - mult) * Speed;
    _incomeSpeed = _stats->SpeedOutcome();
    engine::Log::Info("<color=white>Og speed  {} new speed {} mult {}</color>", Speed, _speedForDecrease, mult);
    _isDecreasing = true;
}

// Replaces the current cap and does not stack with it. A `mult` of 0.2 sets 0.8, which takes 4
// seconds to return to 1 at 0.05 per second.
void RacePlayerSpeedController::AddSpeedSlowMult(float mult) {
    _slowMultSpeed = 1 - mult;
}

bool RacePlayerSpeedController::HasReachedMinimalSpeed() const {
    return std::abs(Speed - _minSpeed) < MinimalSpeedTolerance;
}

void RacePlayerSpeedController::UpdateParams(float deltaTime) {
    if (_isStopping) return;
    if (_isDecreasing && !RaceMath::Approximately(Speed, _speedForDecrease)) {
        Speed = RaceMath::MoveTowards(Speed, _speedForDecrease, _stats->SpeedDecrease() * deltaTime);
        // Ended from below as well as from near: a car that was hit far under its minimum speed would otherwise
        // keep falling towards 0 and stay stopped.
        if (_isDecreasing && Speed < _minSpeed + MinimalSpeedTolerance) {
            _isDecreasing = false;
            EndSlowdown.OnNext();
        }
    } else {
        // Reached during a hit once its target is met; with the target now 0, a car still well
        // above its minimum goes on slowing in the next steps.
        _speedForDecrease = 0;
        const float target = _isAcceleration ? MaxSpeed() * _slowMultSpeed : _minSpeed;
        Speed = RaceMath::MoveTowards(Speed, target, _incomeSpeed * deltaTime);
    }
    _slowMultSpeed = RaceMath::MoveTowards(_slowMultSpeed, 1, SlowMultRecovery * deltaTime);
}

void RacePlayerSpeedController::StartSlowDown(float time) {
    StartSlowdown.OnNext();
    // From here `UpdateParams` returns early, so it cannot pull `Speed` against the tween.
    _isStopping = true;
    _slowDownTween.Kill();
    _slowDownTween = engine::Tween::To(Speed, 0.0f, time).SetOwner(_life).OnComplete([this] { EndSlowdown.OnNext(); });
}

void RacePlayerSpeedController::Dispose() {
    _slowDownTween.Kill();
}

}  // namespace game::race
