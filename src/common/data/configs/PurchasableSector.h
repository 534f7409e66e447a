// A road sector that belongs to a car project: a road part that the idle or race road may lay.
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

#include "common/data/configs/ContentAssets.h"
#include "common/data/configs/SectorType.h"
#include "common/data/ids/IdConfigAsset.h"
#include "engine/assets/TemplateRef.h"

namespace common {

/// Its `Id` identifies the sector in the saved sector list.
class PurchasableSector final : public IdConfigAsset {
public:
    PurchasableSector() = default;
    explicit PurchasableSector(std::int32_t id) : IdConfigAsset(id) {}

    /// The name that the sector's loot card shows.
    std::string Name;
    SectorType Type = SectorType::Unknown;
    ImageRef Icon;
    /// The road part template that the boot state of the sector's mode adds to the road.
    engine::TemplateRef Template;

    BOOST_DESCRIBE_CLASS(PurchasableSector, (IdConfigAsset), (Name, Type, Icon, Template), (), ())
};

}  // namespace common
