// Turns the idle player's lane changes into a smooth sideways blend and a brief yaw.
#pragma once

#include <glm/vec3.hpp>

#include "engine/inject/Deps.h"
#include "game/shared/cars/RoadLane.h"

namespace game::shared {

class PlayerStatsHandler;

/// One for the idle scene. The sideways position eases in and out with how much of the approach to the car being
/// overtaken has been covered; the yaw rises and falls in a bell over the switch, peaking higher when the car will
/// reach the other soon at a low relative speed, and is straight again before the new lane's line. At speed both
/// lanes draw towards the centre by the car project's lane-switch decrease. A speed or a distance of 0 gives a
/// number, never NaN.
class IdleCarLaneSwitcher final {
public:
    using Inject = engine::Deps<PlayerStatsHandler&>;

    explicit IdleCarLaneSwitcher(PlayerStatsHandler& stats);

    /// The blended lane parameter, 0 (Left) to 1 (Right).
    float SwitchT = 0;
    /// World units from the centre line; -1.5 at first.
    float LaneOffset;
    /// Euler angles in degrees of the current yaw.
    glm::vec3 LaneRotation{0};

    /// Settles on `lane` at once.
    void Setup(RoadLane lane) { SwitchLineImmediate(lane); }
    /// Starts a switch to `lane`, from the other lane's position.
    void SwitchLine(RoadLane lane);
    void SwitchLineImmediate(RoadLane lane);
    /// Each physics step: the distance left to the car being overtaken, the share of the approach covered, and the
    /// speed relative to the traffic. The first two count only while switching.
    void UpdateParams(float distance, float passedPercent, float speed);
    void UpdateLaneOffset();
    /// The peak yaw in degrees, 4 to 15, for reaching the other car in `duration` seconds at `speed`.
    static float CalculateRotateAngle(float duration, float speed);
    /// (4x(1 - x))², the bell of the yaw over the switch.
    static float RotationParabola(float x);
    bool IsSwitching() const { return _isSwitching; }

private:
    void UpdateMove(float speed);
    void UpdateRotation(float speed);

    PlayerStatsHandler* _stats;
    float _startDistance = 0;
    float _maxAngle = 0;
    float _passedDistancePercent = 0;
    glm::vec3 _rotationDirection{0};
    float _targetT = 0;
    float _rawStartT = 0;
    float _rawTargetT = 0;
    float _percentOfSwitch = 0;
    float _angleVelocityDamp = 0;
    RoadLane _oppositeLine = RoadLane::Unknown;
    RoadLane _currentLane = RoadLane::Unknown;
    bool _isSwitching = false;
};

}  // namespace game::shared
