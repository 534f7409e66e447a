/*
 * Builds one-line labels for loot entries from their own fields, writing enum values as names and
 * lists as their sizes.
 */
#include "common/data/configs/LootBoxData.h"

#include <fmt/format.h>

#include "engine/core/EnumNames.h"

namespace common {

std::string LootResourcesData::ReceiveName() const {
    return fmt::format("{} | {}", engine::EnumName(Type), Count);
}

std::string LootDetailData::ReceiveName() const {
    // The flag decides, not the id's value: with it set, Rarity is ignored, and an id of 0 still
    // prints.
    if (IsSpecifiedId) return fmt::format("{} Detail {}", engine::EnumName(Car), SpecifiedId);
    return fmt::format("{} Detail {}", engine::EnumName(Car), engine::EnumName(Rarity));
}

std::string LootSectorData::ReceiveName() const {
    // Sector is optional, so it must be tested before the dereferences below.
    if (!Sector) return "EMPTY_SECTOR";
    return fmt::format("Car {} - {} | ID: {}", engine::EnumName(Car), Sector->Name, Sector->Id());
}

std::string LootStatData::ReceiveName() const {
    return fmt::format("{} upgrade by {}", engine::EnumName(Type), Levels);
}

std::string LootCompensationData::ReceiveName() const {
    return fmt::format("Compensation: Resources: {} | Stats: {}", Resources.size(), Stats.size());
}

std::string LootCustomizableData::ReceiveName() const {
    return fmt::format("Customizable with {} packs", Packs.size());
}

}  // namespace common
