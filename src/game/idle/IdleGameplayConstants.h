// The idle mode's fixed numbers: the traffic pool, the lane-switch boost and yaw, the stamina block and the glow.
#pragma once

#include <string_view>

#include "engine/render/ShaderProperty.h"

namespace game::idle {

struct IdleGameplayConstants final {
    /// Traffic cars made ready per car type for the main road.
    static constexpr int PoolSize = 50;
    /// The peak of the speed boost halfway through a lane switch, as a fraction of the speed.
    static constexpr float RotationOfLaneSpeedMult = 0.2f;
    /// Seconds during which a new acceleration is refused after the stamina ran out.
    static constexpr float StaminaRecoverCooldownOnOverflow = 0.7f;
    /// Degrees: the bounds of the yaw of a lane switch.
    static constexpr float MinCarLaneSwitchRotation = 4;
    static constexpr float MaxCarLaneSwitchRotation = 15;
    /// The material keyword that switches the glow on.
    static constexpr std::string_view FresnelOn = "FRESNEL_ON";
    /// "_FresnelIntensity" and "_FresnelColor", looked up once.
    static const engine::PropertyId FresnelIntensity;
    static const engine::PropertyId FresnelColor;
};

}  // namespace game::idle
