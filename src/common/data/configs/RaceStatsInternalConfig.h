// The race mode's tuning of the player's car, shared by every car project: speeds, lane changes and collisions.
#pragma once

#include <boost/describe/class.hpp>

#include "common/extra/FloatRange.h"
#include "engine/core/Curve.h"

namespace common {

/// The asset at "Race Stats Config". Every number defaults to 0, which gives a car that never accelerates, so the
/// shipped asset sets them all. Curves read 0 until authored, except `CollisionDamagePercent`.
struct RaceStatsInternalConfig {
    float StartSpeed = 0;                 ///< km/h: the start speed and the first minimum speed.
    float SpeedIncomeMultiplier = 0;      ///< Acceleration per unit of the speed stat.
    float SpeedOutcomeMultiplier = 0;     ///< Deceleration per unit of the speed stat; also the recovery after a hit.
    float SpeedDecreaseMultiplier = 0;    ///< World units per second per second that a hit takes away.
    float DistanceToSlowDown = 0;         ///< World units: below this gap to the rival ahead the player follows it.
    engine::Curve LaneSwitchCurve;        ///< Ease of the sideways move of a lane change.
    FloatRange LaneSwitchSpeed;           ///< World units per second; the maximum applies at low speed.
    float LaneOffsetChangeSpeedMult = 0;  ///< Per second.
    float OffsetKick = 0;                 ///< World units added to the overshoot at each lane change.
    float OffsetIncomeSpeed = 0;          ///< World units per second.
    float OffsetDamp = 0;                 ///< Per second.
    engine::Curve RotationCurve;          ///< Yaw over the progress of a lane change, 0 to 1; ends at 0.
    FloatRange RotationAngle;             ///< Degrees.
    FloatRange RotationSpeed;             ///< About 25 to 100.
    engine::Curve PhysicRotationCurve;
    float PhysicDampMult = 0;
    float PhysicSpeedMult = 0;
    float PhysicRotationMult = 0;    ///< Degrees per unit of kick.
    float LethalCollisionSpeed = 0;  ///< km/h of closing speed above which a front or back hit destroys the car.
    float MaxCollisionAngle = 0;     ///< Degrees.
    float MaxCollisionSpeed = 0;     ///< World units per second, used as authored.
    engine::Curve CollisionDamagePercent = engine::Curve::Linear(0, 0, 1, 1);
};
BOOST_DESCRIBE_STRUCT(RaceStatsInternalConfig, (),
                      (StartSpeed, SpeedIncomeMultiplier, SpeedOutcomeMultiplier, SpeedDecreaseMultiplier,
                       DistanceToSlowDown, LaneSwitchCurve, LaneSwitchSpeed, LaneOffsetChangeSpeedMult, OffsetKick,
                       OffsetIncomeSpeed, OffsetDamp, RotationCurve, RotationAngle, RotationSpeed, PhysicRotationCurve,
                       PhysicDampMult, PhysicSpeedMult, PhysicRotationMult, LethalCollisionSpeed, MaxCollisionAngle,
                       MaxCollisionSpeed, CollisionDamagePercent))

}  // namespace common
