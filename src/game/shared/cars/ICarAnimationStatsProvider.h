// Where a car's animator reads its gains: the wheel spin and steer, the pitch, the bob and the roll.
#pragma once

namespace game::shared {

class ICarAnimationStatsProvider {
public:
    virtual ~ICarAnimationStatsProvider() = default;

    virtual float SuspensionX() const = 0;
    virtual float SuspensionY() const = 0;
    virtual float SuspensionZ() const = 0;
    /// A small gain (below 16), not kilograms.
    virtual float Mass() const = 0;
    /// Degrees of front-wheel steer at full turn.
    virtual float WheelsRotateMaxYAngle() const = 0;
    /// Degrees per second of the fastest wheel spin.
    virtual float WheelsRotateMaxXSpeed() const = 0;
};

}  // namespace game::shared
