// The player car's animation gains: those of its project's asset, with the car's stats at hand for gains that may
// come to depend on them.
#pragma once

#include <memory>

#include "game/shared/cars/ICarAnimationStatsProvider.h"

namespace game::shared {

class PlayerStatsHandler;

/// Gives every value of `origin` unchanged.
class PlayerAnimationDataProvider final : public ICarAnimationStatsProvider {
public:
    PlayerAnimationDataProvider(std::shared_ptr<const ICarAnimationStatsProvider> origin, PlayerStatsHandler& stats)
        : _origin(std::move(origin)), _stats(&stats) {}

    float SuspensionX() const override { return _origin->SuspensionX(); }
    float SuspensionY() const override { return _origin->SuspensionY(); }
    float SuspensionZ() const override { return _origin->SuspensionZ(); }
    float Mass() const override { return _origin->Mass(); }
    float WheelsRotateMaxYAngle() const override { return _origin->WheelsRotateMaxYAngle(); }
    float WheelsRotateMaxXSpeed() const override { return _origin->WheelsRotateMaxXSpeed(); }

    PlayerStatsHandler& Stats() const { return *_stats; }

private:
    std::shared_ptr<const ICarAnimationStatsProvider> _origin;
    PlayerStatsHandler* _stats;  // An application service: outlives every car.
};

}  // namespace game::shared
