// The idle player car's speed: up towards the maximal speed while the finger is held, down to the minimal speed
// when it is lifted, with a boost in the middle of a lane switch and less speed in sharp bends.
#pragma once

#include <glm/vec3.hpp>

#include "engine/async/Subject.h"
#include "engine/inject/Deps.h"

namespace game::shared {
class CarTurningsHandler;
}

namespace game::idle {

class IdlePlayerStatsProvider;

/// One per Idle scene. The rate of change is taken from the stats at each press and release and kept until the next
/// one, so a bonus that changes the maximal speed meanwhile moves the target but not the rate; before the first
/// press or release it is 0 and the car keeps the speed it was set to. Speeds are world units per second.
class IdlePlayerSpeedController final {
public:
    using Inject = engine::Deps<IdlePlayerStatsProvider&, shared::CarTurningsHandler&>;

    /// Within this of the minimal speed the car counts as having slowed down.
    static constexpr float MinimalSpeedTolerance = 5;

    IdlePlayerSpeedController(IdlePlayerStatsProvider& statsProvider, shared::CarTurningsHandler& turningsHandler);

    engine::Subject<> OnStartAcceleration;
    /// A release away from the minimal speed: the car brakes.
    engine::Subject<> StartSlowdown;
    /// The braking car has come within the tolerance of the minimal speed. A press while braking ends the braking
    /// without it.
    engine::Subject<> EndSlowdown;

    /// The bend is measured from `initialTangent`.
    void Setup(const glm::vec3& initialTangent);
    void StartAcceleration();
    void StopAcceleration();
    /// The base speed becomes the minimal speed at once.
    void SetMinSpeed();
    /// One physics step of `timeDelta` seconds on the road's `tangent`, `percentOfRotation` being the lane
    /// parameter of the switch (0 Left to 1 Right).
    void UpdateParams(float timeDelta, const glm::vec3& tangent, float percentOfRotation);

    /// The effective speed: the base speed with the lane-switch boost.
    float Speed() const;
    /// `Speed` less the main-road traffic's speed.
    float NPCSpeedDelta() const;
    /// The maximal speed as the bend allows it.
    float AdjustedMaxSpeed() const;
    float MinSpeed() const;
    /// The base speed, without the boost.
    float BaseSpeed() const { return _speed; }
    bool IsAccelerating() const { return _isAccelerationStarted; }
    bool IsSlowingDown() const { return _isSlowingDown; }
    bool HasReachedMinimalSpeed() const;

    /// (4x(1 - x))⁴: 0 at either lane, 1 halfway.
    static float RotationParabola(float x);

private:
    void CheckForSlowDownEnd();

    IdlePlayerStatsProvider* _statsProvider;
    shared::CarTurningsHandler* _turningsHandler;
    float _incomeSpeed = 0;       // The rate of change now, per second.
    float _speed = 0;             // The base speed.
    float _rotateAccelerate = 0;  // The boost factor.
    bool _isAccelerationStarted = false;
    bool _isSlowingDown = false;
};

}  // namespace game::idle
