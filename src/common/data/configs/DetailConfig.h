// One option of a tuning category, a part or a paint, and the paints that it writes into the car's materials.
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "common/data/configs/ContentAssets.h"
#include "common/data/configs/DetailRarity.h"
#include "common/data/configs/DetailType.h"
#include "common/data/ids/IdConfigAsset.h"
#include "common/extra/SerializationNameReceiver.h"

namespace common {

/// A material to write into one paint index of the car's paint map.
struct CarPaintData final : SerializationNameReceiver {
    MaterialRef Material;
    std::int32_t Index = 0;  ///< A paint index of the model's `CarPaintConfig`.

    /// "Paint {Index}".
    std::string ReceiveName() const override;
};
BOOST_DESCRIBE_STRUCT(CarPaintData, (SerializationNameReceiver), (Material, Index))

/// Its `Id` is what the saved progress and the detail-unlocked signal carry; ids are unique across a project.
class DetailConfig final : public IdConfigAsset {
public:
    DetailConfig() = default;
    explicit DetailConfig(std::int32_t id) : IdConfigAsset(id) {}

    ImageRef Icon;  ///< Shown on loot cards and garage buttons.
    DetailType Type = DetailType::Detail;
    DetailRarity Rarity = DetailRarity::Unknown;
    /// The option's id inside its category: names the part to show, and is what a tuning's default and
    /// on-purchase indexes refer to.
    std::int32_t InsidePlacementDetailId = 0;
    std::vector<CarPaintData> CarPaintDatas;
    std::vector<CarPaintData> WheelDisksPaintDatas;
    std::vector<CarPaintData> GlassPaintDatas;

    BOOST_DESCRIBE_CLASS(DetailConfig, (IdConfigAsset),
                         (Icon, Type, Rarity, InsidePlacementDetailId, CarPaintDatas, WheelDisksPaintDatas,
                          GlassPaintDatas),
                         (), ())
};

}  // namespace common
