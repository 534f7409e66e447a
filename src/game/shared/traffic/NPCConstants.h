// The numbers every traffic car shares: its sounds' priority and range, the idle packs' speed and the swerve time.
#pragma once

#include <cstdint>

namespace game::shared {

struct NPCConstants final {
    /// Channel priority of every traffic car sound (0 the most important).
    static constexpr std::int32_t SoundsPriority = 100;
    /// World units from the listener within which a car's engine sounds.
    static constexpr float EngineSoundDistance = 40;
    /// Speed of the idle road's traffic packs as a fraction of the player car's minimum speed.
    static constexpr float IdleCarsSpeedMult = 0.9f;
    /// Seconds the horn and bark of a swerving car last.
    static constexpr float OffroadDuration = 4;
};

}  // namespace game::shared
