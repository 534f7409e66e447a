// One player car project: model, stats and prices, animation, paint map, tuning categories, the data of each mode
// and its road sectors.
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

#include "common/data/configs/CarAnimationStats.h"
#include "common/data/configs/CarPaintConfig.h"
#include "common/data/configs/GaragePlayerConfig.h"
#include "common/data/configs/IdlePlayerConfig.h"
#include "common/data/configs/PlayerCarModel.h"
#include "common/data/configs/PlayerStatsConfig.h"
#include "common/data/configs/PurchasableSector.h"
#include "common/data/configs/RacePlayerConfig.h"
#include "common/data/configs/TuningConfig.h"
#include "common/data/ids/IdConfigAsset.h"

namespace common {

/// Its `Id` is the project id of the saved progress.
class PlayerProjectConfig final : public IdConfigAsset {
public:
    PlayerProjectConfig() = default;
    explicit PlayerProjectConfig(std::int32_t id) : IdConfigAsset(id) {}

    PlayerCarModel Model = PlayerCarModel::Unknown;
    PlayerStatsConfig Stats;
    CarAnimationStats Animation;
    CarPaintConfig Paint;
    /// One per category.
    std::vector<TuningConfig> Tunings;
    IdlePlayerConfig IdleConfig;
    RacePlayerConfig RaceConfig;
    GaragePlayerConfig GarageConfig;
    std::vector<PurchasableSector> PurchasableSectors;

    BOOST_DESCRIBE_CLASS(PlayerProjectConfig, (IdConfigAsset),
                         (Model, Stats, Animation, Paint, Tunings, IdleConfig, RaceConfig, GarageConfig,
                          PurchasableSectors),
                         (), ())
};

}  // namespace common
