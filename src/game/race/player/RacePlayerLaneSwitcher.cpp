/*
 * Works out the car's sideways position and yaw from a lane glide, a drift offset and the kick of
 * a hit. A lane press waits out a hold threshold, then `SwitchLine` starts the glide, while
 * `CollideWithPhysic` starts the kick and its swing. The glide and kick tweens are on the manual
 * clock and advance only when `Update` runs, which stores the speed share, then moves, then
 * rotates. The results are left in `SwitchDistance` and `LaneRotation`. `Setup` must run first,
 * since it places the car and fetches the config.
 */
#include "game/race/player/RacePlayerLaneSwitcher.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/data/configs/RaceStatsInternalConfig.h"
#include "common/data/staticdata/IStaticDataService.h"
#include "engine/async/Tween.h"
#include "engine/core/SmoothDamp.h"
#include "game/race/RaceGameplayConstants.h"
#include "game/shared/cars/CarMoveDataHandler.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::race {
namespace {

using shared::RoadLane;

/// Below this an overshoot or a kick offset counts as settled.
constexpr float SettledOffset = 0.01f;

float SmoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float s = t * t * (3 - 2 * t);
    return from * (1 - s) + to * s;
}

/// Smooth time `numerator` ÷ `divisor`; without a divisor the value is left where it is.
float SmoothTime(float numerator, float divisor) {
    // An infinite smooth time stands for no pull at all and avoids a division by zero, for example
    // when the frame time is 0.
    return divisor > 0 ? numerator / divisor : std::numeric_limits<float>::infinity();
}

/// The spring of `engine::SmoothDamp` towards `target` by the short way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    float difference = target - current;
    // Wraps the difference into 0..360, then takes the shorter way: from 350 to 10 it is −340,
    // wrapped to 20, so the spring aims at 370 and doesn't turn back through 180.
    difference = std::clamp(difference - 360 * std::floor(difference / 360), 0.0f, 360.0f);
    if (difference > 180) difference -= 360;
    return engine::SmoothDamp(current, current + difference, velocity, smoothTime, deltaTime);
}

float LaneCentre(RoadLane lane) {
    return lane == RoadLane::Left ? RacePlayerLaneSwitcher::MinSwitchDistance
                                  : RacePlayerLaneSwitcher::MaxSwitchDistance;
}

}  // namespace

RacePlayerLaneSwitcher::RacePlayerLaneSwitcher(common::IStaticDataService& staticData,
                                               shared::PlayerStatsHandler& stats)
    : _staticData(&staticData), _stats(&stats) {}

RacePlayerLaneSwitcher::~RacePlayerLaneSwitcher() {
    // The tweens write to fields and capture `this`, so they must end with the object.
    _life.End();
}

const common::RaceStatsInternalConfig& RacePlayerLaneSwitcher::Config() const {
    // Default values serve until `Setup` has fetched a config, so callers need no null check.
    static const common::RaceStatsInternalConfig unloaded;
    return _config ? *_config : unloaded;
}

void RacePlayerLaneSwitcher::Setup(RoadLane lane) {
    _laneSwitchSign = shared::CarMoveDataHandler::GetLaneDirection(lane);
    Lane = lane;
    _laneSwitchPositionX = LaneCentre(lane);
    _laneSwitchTargetPositionX = _laneSwitchPositionX;
    // Equal to the start position, so that the first `Move` doesn't measure a jump as lane
    // velocity.
    _lastLaneSwitchPos = _laneSwitchPositionX;
    _config = _staticData->RaceStats();
    SwitchDistance = _laneSwitchPositionX;
}

// Changes only the lane, its sign and the target; the current position stays, and `SwitchLine`
// measures the glide from it.
void RacePlayerLaneSwitcher::UpdateLaneData(RoadLane lane) {
    _laneSwitchSign = shared::CarMoveDataHandler::GetLaneDirection(lane);
    Lane = lane;
    _laneSwitchTargetPositionX = LaneCentre(lane);
}

// True means that a switch is scheduled, not begun: `Lane` changes only when the threshold has
// passed. Asking for the current lane cancels a waiting switch. The wait is unscaled, so slowed
// game time doesn't lengthen it.
bool RacePlayerLaneSwitcher::TryToLaneSwitch(RoadLane lane) {
    if (lane == Lane) {
        _thresholdTween.Kill();
        return false;
    }
    _thresholdTween =
        engine::Tween::DelayedCall(RaceGameplayConstants::HoldThreshold, [this, lane] { SwitchLine(lane); })
            .SetUpdate(engine::TweenClock::Unscaled)
            .SetOwner(_life);
    return true;
}

void RacePlayerLaneSwitcher::SwitchLine(RoadLane lane) {
    UpdateLaneData(lane);
    const common::RaceStatsInternalConfig& config = Config();
    _laneSwitchTargetOffsetX += config.OffsetKick;
    const float width = std::abs(_laneSwitchTargetPositionX - _laneSwitchPositionX);
    _distanceT = width / LaneTotalDistance;
    // With a config speed of 10, half the total distance glides at 5 and the whole at 10, so both
    // take equally long. The floor of 0.2 keeps a tiny correction from crawling: a share of 0.05
    // still moves at 2.
    const float speed = std::clamp(_distanceT, 0.2f, 1.0f) * config.LaneSwitchSpeed.Lerp(1 - _speedT);

    _moveTween.Kill();
    if (speed > 0) {
        _moveTween = engine::Tween::To(_laneSwitchPositionX, _laneSwitchTargetPositionX, width / speed)
                         .SetEase(config.LaneSwitchCurve)
                         .SetUpdate(engine::TweenClock::Manual)
                         .SetOwner(_life);
    } else {
        _laneSwitchPositionX = _laneSwitchTargetPositionX;  // No glide speed authored: there at once.
    }
    _thresholdTween.Kill();
}

void RacePlayerLaneSwitcher::CollideWithPhysic(float kick) {
    if (kick == 0) return;  // A straight hit pushes nothing sideways.
    const common::RaceStatsInternalConfig& config = Config();
    _physicTargetOffsetX = kick;

    _physicTween.Kill();
    _physicRotationTween.Kill();
    // The old swing is killed first and the angle zeroed, because the new yoyo returns to the
    // value it starts from.
    _physicRotation = 0;
    // From rest the push lasts 1 ÷ `PhysicSpeedMult` seconds for every kick: at 4, a kick of 2
    // moves at 8 for 0.25 s. Starting from −1, the same kick covers 3 and takes 0.375 s.
    const float speed = std::abs(kick) * config.PhysicSpeedMult;
    if (!(speed > 0)) {
        // Without a push speed the offset is there at once and no swing starts, which also avoids
        // dividing by zero below; `Move` then brings it back.
        _physicPositionX = kick;
        return;
    }
    _physicTween = engine::Tween::To(_physicPositionX, kick, std::abs(kick - _physicPositionX) / speed)
                       .SetEase(engine::Ease::OutCubic)
                       .SetUpdate(engine::TweenClock::Manual)
                       .SetOwner(_life);
    // Each leg lasts 1 ÷ (2 × PhysicSpeedMult) s, whatever the kick.
    _physicRotationTween =
        engine::Tween::To(_physicRotation, config.PhysicRotationMult * kick, 1 / (2 * config.PhysicSpeedMult))
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetEase(config.PhysicRotationCurve)
            .SetUpdate(engine::TweenClock::Manual)
            .SetOwner(_life)
            .OnComplete([this] { _physicRotation = 0; });
}

void RacePlayerLaneSwitcher::Update(float deltaTime, float speed) {
    // Stored first because `Rotate` uses it in this step and a later `SwitchLine` uses it for the
    // glide speed.
    _speedT = _stats->GetInterpolateTFromSpeed(speed);
    Move(deltaTime);
    Rotate(deltaTime);
}

void RacePlayerLaneSwitcher::Move(float deltaTime) {
    const common::RaceStatsInternalConfig& config = Config();
    if (_moveTween.IsActive()) {
        _moveTween.Update(deltaTime);
        // The drift target keeps growing while the car glides and is damped below in every step,
        // so it fades once the glide ends.
        _laneSwitchTargetOffsetX += config.OffsetIncomeSpeed * deltaTime;
    } else {
        if (std::abs(_laneSwitchTargetOffsetX) < SettledOffset) _laneSwitchTargetOffsetX = 0;
        if (std::abs(_laneSwitchOffsetX) < SettledOffset) _laneSwitchOffsetX = 0;
    }

    if (_physicTween.IsActive()) {
        _physicTween.Update(deltaTime);
    } else if (std::abs(_physicPositionX) < SettledOffset) {
        _physicPositionX = 0;
    } else {
        // Harder kicks return faster: a kick of 2 with a damp factor of 10 and a step of 0.02 s
        // gives 0.1 ÷ 0.4 = 0.25 s.
        const float smoothTime = SmoothTime(0.1f, std::abs(_physicTargetOffsetX) * config.PhysicDampMult * deltaTime);
        _physicPositionX = engine::SmoothDamp(_physicPositionX, 0, _physicVel, smoothTime, deltaTime);
    }

    _laneSwitchTargetOffsetX = SmoothStep(_laneSwitchTargetOffsetX, 0, config.OffsetDamp * deltaTime);
    _laneSwitchOffsetX = SmoothStep(_laneSwitchOffsetX, _laneSwitchSign * _laneSwitchTargetOffsetX,
                                    config.LaneOffsetChangeSpeedMult * deltaTime);

    const float lanePosition = _laneSwitchPositionX + _laneSwitchOffsetX;
    // Measured before the kick is added, so a hit doesn't count as lane movement. A zero step
    // gives 0 instead of a division by zero.
    _laneSwitchVelocity = deltaTime > 0 ? std::abs(lanePosition - _lastLaneSwitchPos) / deltaTime : 0;
    _lastLaneSwitchPos = lanePosition;
    SwitchDistance = _physicPositionX + lanePosition;
}

void RacePlayerLaneSwitcher::Rotate(float deltaTime) {
    const common::RaceStatsInternalConfig& config = Config();
    if (_physicRotationTween.IsActive()) _physicRotationTween.Update(deltaTime);

    // Wide switches and slow cars turn more.
    const float wide = std::clamp((_distanceT - 0.2f) / 0.8f, 0.0f, 1.0f);
    // A speed share of 1 gives 0, 0.55 gives 0.5, and 0.1 or less gives 1. With a width share of
    // 0.6, also 0.5, the angle is taken a quarter of the way along its range.
    const float slow = std::clamp((_speedT - 1) / -0.9f, 0.0f, 1.0f);
    // With no glide running, the curve is read at its end, so its last value sets the resting yaw.
    const float progress = _moveTween.IsActive() ? _moveTween.ElapsedFraction() : 1.0f;
    const float profile = config.RotationCurve.Evaluate(progress);
    const float amplitude = config.RotationAngle.Lerp(wide * slow);
    const float swing = _physicTargetOffsetX >= 0 ? _physicRotation : -_physicRotation;
    const float target = profile * amplitude * _laneSwitchSign + swing;

    const float rate = config.RotationSpeed.Lerp(1 - _speedT);
    _localRotation =
        SmoothDampAngle(_localRotation, target, _rotationVel, SmoothTime(0.1f, rate * deltaTime), deltaTime);
    LaneRotation = glm::vec3(0, _localRotation, 0);
}

}  // namespace game::race
