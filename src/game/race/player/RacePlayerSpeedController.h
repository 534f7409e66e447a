// The player's race speed without nitro: up towards the upgraded speed while accelerating, towards a minimum speed
// while not, down after a hit, and to a stop at the end of the race.
#pragma once

#include "engine/async/Subject.h"
#include "engine/async/TweenHandle.h"
#include "engine/core/Lifetime.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"

namespace game::race {

class RacePlayerStatsHandler;

/// Speeds are world units per second; `UpdateParams` runs once a physics step. The rate of change is taken from the
/// stats at each press, release and hit and kept until the next. A hit slow-down overrides acceleration and coasting
/// and lasts until the speed has come below the minimum speed plus `MinimalSpeedTolerance`; the end-of-race stop
/// overrides everything for the rest of the race. Main thread only.
class RacePlayerSpeedController final : public engine::IDisposable {
public:
    using Inject = engine::Deps<RacePlayerStatsHandler&>;

    /// Within this of the minimum speed the car counts as having slowed down.
    static constexpr float MinimalSpeedTolerance = 5;
    /// Per second: how fast the lane-change cap returns to 1.
    static constexpr float SlowMultRecovery = 0.05f;

    explicit RacePlayerSpeedController(RacePlayerStatsHandler& stats);
    ~RacePlayerSpeedController() override;

    engine::Subject<> OnStartAcceleration;
    /// Acceleration stopped away from the minimum speed, or the end-of-race stop began.
    engine::Subject<> StartSlowdown;
    /// A hit slow-down came near the minimum speed, or the end-of-race stop completed.
    engine::Subject<> EndSlowdown;

    /// The speed and the minimum speed become the start speed.
    void SetStartSpeed();
    void StartAcceleration();
    void StopAcceleration();
    /// A hit: the speed falls at the stats' `SpeedDecrease` towards (1 − `mult`) × the speed now.
    void DecreaseSpeed(float mult);
    /// Caps the accelerating target at (1 − `mult`) × the upgraded speed; the cap recovers by itself.
    void AddSpeedSlowMult(float mult);
    void SetMinSpeed(float minSpeed) { _minSpeed = minSpeed; }
    bool HasReachedMinimalSpeed() const;
    /// One physics step of `deltaTime` seconds.
    void UpdateParams(float deltaTime);
    /// Brings the speed to 0 over `time` seconds of scaled frame time; it stays 0 for the rest of the race.
    void StartSlowDown(float time);
    void Dispose() override;

    float Speed = 0;
    float MinSpeed() const { return _minSpeed; }
    float MaxSpeed() const;
    bool IsAccelerating() const { return _isAcceleration; }
    bool IsDecreasing() const { return _isDecreasing; }
    float SlowMult() const { return _slowMultSpeed; }

private:
    RacePlayerStatsHandler* _stats;
    float _incomeSpeed = 0;
    float _minSpeed = 0;
    float _speedForDecrease = 0;
    float _slowMultSpeed = 1;
    engine::TweenHandle _slowDownTween;
    bool _isStopping = false;  // From the end-of-race stop on, even after its tween has completed.
    bool _isAcceleration = false;
    bool _isDecreasing = false;
    engine::Lifetime _life;  // Owns the stop tween, which writes `Speed`.
};

}  // namespace game::race
