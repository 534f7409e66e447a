/*
 * Names each list entry after its key by turning the enum value into its enumerator's name;
 * details use Rarity, the other three use Type.
 */
#include "common/data/configs/AssetDataConfig.h"

#include "engine/core/EnumNames.h"

namespace common {

std::string ResourceAssetData::ReceiveName() const {
    return std::string(engine::EnumName(Type));
}

std::string StatAssetData::ReceiveName() const {
    return std::string(engine::EnumName(Type));
}

std::string DetailAssetData::ReceiveName() const {
    return std::string(engine::EnumName(Rarity));
}

std::string SectorAssetData::ReceiveName() const {
    return std::string(engine::EnumName(Type));
}

}  // namespace common
