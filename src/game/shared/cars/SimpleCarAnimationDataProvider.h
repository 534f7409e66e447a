// The gains of one authored animation asset, as they are: what traffic cars and the player's car start from.
#pragma once

#include "common/data/configs/CarAnimationStats.h"
#include "game/shared/cars/ICarAnimationStatsProvider.h"

namespace game::shared {

class SimpleCarAnimationDataProvider final : public ICarAnimationStatsProvider {
public:
    explicit SimpleCarAnimationDataProvider(const common::CarAnimationStats& stats) : _stats(stats) {}

    float SuspensionX() const override { return _stats.SuspensionX; }
    float SuspensionY() const override { return _stats.SuspensionY; }
    float SuspensionZ() const override { return _stats.SuspensionZ; }
    float Mass() const override { return _stats.Mass; }
    float WheelsRotateMaxYAngle() const override { return _stats.WheelsRotateMaxYAngle; }
    float WheelsRotateMaxXSpeed() const override { return _stats.WheelsRotateMaxXSpeed; }

private:
    common::CarAnimationStats _stats;  // A copy: the asset may be released while the car drives.
};

}  // namespace game::shared
