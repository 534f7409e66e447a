// How the idle player's car loses speed in sharp bends at speed and gets it back on the straight.
#pragma once

namespace game::shared {

struct TurningSlowDownConstants final {
    /// Degrees of bend, against the reference tangent, above which the multiplier drops.
    static constexpr float StartLoseAccelerationTurningAngle = 5;
    /// World units per second from which it drops.
    static constexpr float StartLoseAccelerationSpeed = 30;
    /// World units driven before the reference tangent is renewed.
    static constexpr float MoveBlockLenght = 10;
    static constexpr float TurningMinSpeedMult = 0.2f;
    /// Per second.
    static constexpr float LoseSpeedMult = 2;
    static constexpr float AddSpeedMult = 0.35f;
};

}  // namespace game::shared
