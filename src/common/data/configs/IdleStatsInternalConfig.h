// The idle mode's tuning of the player's car: stamina, acceleration, income spacing and the glow pulses.
#pragma once

#include <boost/describe/class.hpp>

#include "common/extra/FloatRange.h"
#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"

namespace common {

/// The asset at "Idle Stats Config", shared by every car project. Curves are read on 0..1.
struct IdleStatsInternalConfig {
    /// Stamina lost per physics step while accelerating; 0.02 at 50 steps a second makes the stamina read seconds.
    float StaminaLosePerTick = 0.02f;
    float StaminaRecoverTime = 3;  ///< Seconds to refill stamina from empty.
    /// Spent-stamina fraction at which the overheat sound starts.
    float OverheatSoundStartPlayPercent = 0.5f;
    /// Shapes the distance between income payments by speed.
    engine::Curve IncomeDistanceInterpolationCurve = engine::Curve::Linear(0, 0, 1, 1);
    /// World units between income payments: `Max` at low speed down to `Min` at full speed.
    FloatRange IncomeDistanceInterval;
    /// Acceleration as a fraction of the maximal speed per second.
    float SpeedIncomeMultiplier = 0.35f;
    /// Deceleration as a fraction of the maximal speed per second.
    float SpeedOutcomeMultiplier = 0.6f;
    /// Cruising speed as a fraction of the speed stat.
    float MinimalSpeedMultiplier = 0.2f;
    float OvertakeFresnelPulseDuration = 1;  ///< Seconds of the glow on an overtaken car.
    engine::Curve OvertakeFresnelPulseAnimation = engine::Curve::Linear(0, 0, 1, 1);
    float StatUpgradeFresnelPulseDuration = 1;  ///< Seconds of the glow on the player's car after an upgrade.
    engine::Curve StatUpgradeFresnelPulseAnimation = engine::Curve::Linear(0, 0, 1, 1);
    engine::Gradient StaminaUpgradeFresnelGradient;
    engine::Gradient PowerUpgradeFresnelGradient;
    engine::Gradient IncomeUpgradeFresnelGradient;
};
BOOST_DESCRIBE_STRUCT(IdleStatsInternalConfig, (),
                      (StaminaLosePerTick, StaminaRecoverTime, OverheatSoundStartPlayPercent,
                       IncomeDistanceInterpolationCurve, IncomeDistanceInterval, SpeedIncomeMultiplier,
                       SpeedOutcomeMultiplier, MinimalSpeedMultiplier, OvertakeFresnelPulseDuration,
                       OvertakeFresnelPulseAnimation, StatUpgradeFresnelPulseDuration, StatUpgradeFresnelPulseAnimation,
                       StaminaUpgradeFresnelGradient, PowerUpgradeFresnelGradient, IncomeUpgradeFresnelGradient))

}  // namespace common
