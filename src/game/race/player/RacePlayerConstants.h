// The fixed numbers of the player's race car: how hits push and slow it, the lane-change cap and the nitro boost.
#pragma once

namespace game::race {

struct RacePlayerConstants final {
    /// Factor of the sideways kick of a hit.
    static constexpr float CollisionMult = 4;
    /// Share of the speed that a front or back hit takes away.
    static constexpr float CollisionBackSpeedDecrease = 0.6f;
    /// Share of the speed that a side hit takes away.
    static constexpr float CollisionSideIncomeSpeed = 0.2f;
    /// A lane change caps the target speed at 1 minus this of the upgraded speed; the cap recovers by itself.
    static constexpr float DecreaseSpeedMultOnLaneSwitch = 0.2f;
    /// Seconds of boost bought by one nitro.
    static constexpr float RaceNitroDuration = 5;
    /// Speed multiplier while the boost burns.
    static constexpr float RaceNitroSpeedMult = 1.3f;
    /// Per second: how fast the speed multiplier climbs to the boost and falls back to 1.
    static constexpr float RaceNitroSpeedGain = 0.25f;
};

}  // namespace game::race
