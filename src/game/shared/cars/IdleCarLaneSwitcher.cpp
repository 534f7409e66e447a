/*
 * Blends the car between two lanes and yaws it on the way, driven by the share of the approach
 * covered, not by time. SwitchLine records the endpoints, then each UpdateParams call works out
 * the position and, from the progress just found, the yaw. Once the share reaches 1 the switch
 * ends and later distances are ignored, while speed still shifts the lane position.
 */
#include "game/shared/cars/IdleCarLaneSwitcher.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SmoothDamp.h"
#include "engine/scene/World.h"
#include "game/shared/cars/CarMoveDataHandler.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::shared {
namespace {

constexpr float MinAngle = 4, MaxAngle = 15;  // Degrees.
constexpr float AngleSmoothTime = 0.2f;       // Seconds.
constexpr float ReachDecay = 0.2f;            // Per second of approach left.
constexpr float SlowSpeed = 20;               // World units per second.

float Clamp01(float value) {
    // NaN is tested first because std::clamp would pass it through.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

float InOutQuad(float p) {
    return p < 0.5f ? 2 * p * p : 1 - 2 * (1 - p) * (1 - p);
}

float StepSeconds() {
    const engine::World* world = engine::World::TryCurrent();
    return world ? world->GetTime().DeltaTime : 0.0f;
}

}  // namespace

IdleCarLaneSwitcher::IdleCarLaneSwitcher(PlayerStatsHandler& stats)
    : LaneOffset(CarMoveDataHandler::GetLaneOffset(0)), _stats(&stats) {}

void IdleCarLaneSwitcher::SwitchLine(RoadLane lane) {
    // Looked up before any member changes, so the exception for an unknown lane leaves the current
    // switch as it was.
    const RoadLane opposite = CarMoveDataHandler::GetOppositeLane(lane);
    _currentLane = lane;
    _oppositeLine = opposite;
    _rotationDirection = CarMoveDataHandler::GetLaneRotation(lane);
    _rawTargetT = CarMoveDataHandler::GetLaneInterpolateT(lane);
    _rawStartT = CarMoveDataHandler::GetLaneInterpolateT(opposite);
    _maxAngle = 0;
    _isSwitching = true;
    _passedDistancePercent = 0;
}

void IdleCarLaneSwitcher::SwitchLineImmediate(RoadLane lane) {
    SwitchLine(lane);
    SwitchT = _targetT = CarMoveDataHandler::GetLaneInterpolateT(lane);
    _isSwitching = false;
    _percentOfSwitch = 1;
    // A full share keeps later updates at the target lane, where the yaw bell is 0.
    _passedDistancePercent = 1;
    UpdateLaneOffset();
}

void IdleCarLaneSwitcher::UpdateLaneOffset() {
    LaneOffset = CarMoveDataHandler::GetLaneOffset(SwitchT);
}

void IdleCarLaneSwitcher::UpdateParams(float distance, float passedPercent, float speed) {
    if (_isSwitching) {
        _startDistance = distance;
        _passedDistancePercent = passedPercent;
    }
    UpdateMove(speed);
    UpdateRotation(speed);
}

void IdleCarLaneSwitcher::UpdateMove(float speed) {
    const float adjustment = _stats->GetLaneTAdjustmentFromSpeed(speed);
    _targetT = CarMoveDataHandler::GetLaneInterpolateT(_currentLane, adjustment);
    const float start = CarMoveDataHandler::GetLaneInterpolateT(_oppositeLine, adjustment);
    // Gives the clamped share in both directions: at 0.25, Left to Right is 1 - |1 - 0.25| and
    // Right to Left is 1 - |0 - 0.75|, both 0.25.
    _percentOfSwitch =
        1 - std::abs(_rawTargetT - (_rawStartT + (_rawTargetT - _rawStartT) * Clamp01(_passedDistancePercent)));
    const float eased = InOutQuad(_percentOfSwitch);
    // With an adjustment of 0.1, Left to Right runs from 0.1 to 0.9. A share of 0.25 eases to
    // 0.125, so the parameter is 0.2 and the offset -0.9.
    SwitchT = Clamp01(start + (_targetT - start) * eased);
    UpdateLaneOffset();
    if (_isSwitching && std::abs(1 - _percentOfSwitch) < 1e-6f * std::max(1.0f, std::abs(_percentOfSwitch)))
        _isSwitching = false;
}

float IdleCarLaneSwitcher::CalculateRotateAngle(float duration, float speed) {
    // Above the slow speed this equals 15 × 20 / speed: 7.5 at a speed of 40, which a duration of
    // 2 s decays to about 5.
    const float factor = speed <= SlowSpeed ? MaxAngle : (1 - (speed - SlowSpeed) / speed) * MaxAngle;
    const float peak = std::exp(-ReachDecay * duration) * factor;
    return std::isnan(peak) ? MinAngle : std::clamp(peak, MinAngle, MaxAngle);
}

float IdleCarLaneSwitcher::RotationParabola(float x) {
    const float bell = 4 * x * (1 - x);
    return bell * bell;
}

void IdleCarLaneSwitcher::UpdateRotation(float speed) {
    // At no relative speed a car still ahead is never reached, and one alongside is reached now.
    float duration = 0;
    if (speed != 0)
        duration = _startDistance / speed;
    else if (_startDistance > 0)
        duration = std::numeric_limits<float>::infinity();
    const float peak = CalculateRotateAngle(duration, speed);
    _maxAngle = engine::SmoothDamp(_maxAngle, peak, _angleVelocityDamp, AngleSmoothTime, StepSeconds());
    // The factor finishes the bell at about 0.91 of the switch, leaving the car straight for the
    // rest.
    const float progress = std::clamp(_percentOfSwitch * 1.1f, 0.0f, 1.0f);
    LaneRotation = _rotationDirection * (_maxAngle * RotationParabola(progress));
}

}  // namespace game::shared
