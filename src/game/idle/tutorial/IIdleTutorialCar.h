// What the idle tutorial asks of the player's car: to fall back to its cruising speed, and to earn or not.
#pragma once

namespace game::idle {

class IIdleTutorialCar {
public:
    virtual ~IIdleTutorialCar() = default;

    /// The car falls back to its cruising speed, even with the finger still down.
    virtual void StopAcceleration() = 0;
    /// Whether driven distance pays dollars.
    virtual void EnableIncomeAdd(bool enable) = 0;
};

}  // namespace game::idle
