/*
 * Ranks rarities through one table, from which the panel order differs only in where Race stands,
 * and builds display names from enum names.
 */
#include "game/shared/details/DetailExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/EnumNames.h"

namespace game::shared {

using common::DetailRarity;

namespace {

// Marked `[[noreturn]]` so that `LootRank` may end in this call without returning a value.
[[noreturn]] void Missing(DetailRarity rarity) {
    throw std::out_of_range(fmt::format("The rarity {} has no rank", engine::EnumName(rarity)));
}

// The switch has no `default`, so a value matching none of the cases falls through to `Missing`.
int LootRank(DetailRarity rarity) {
    switch (rarity) {
        case DetailRarity::Unknown:
            return 0;
        case DetailRarity::Common:
            return 1;
        case DetailRarity::Rare:
            return 2;
        case DetailRarity::Epic:
            return 3;
        case DetailRarity::Legendary:
            return 4;
        case DetailRarity::Race:
            return 5;
    }
    Missing(rarity);
}

}  // namespace

int PanelOrderDetailRarityComparer::Rank(DetailRarity rarity) {
    // -1 lies below the table's lowest rank, 0, which puts Race ahead of Unknown.
    return rarity == DetailRarity::Race ? -1 : LootRank(rarity);
}

int LootBoxDetailRarityComparer::Rank(DetailRarity rarity) {
    return LootRank(rarity);
}

std::string DetailExtensions::AsName(common::DetailCategory category) {
    if (category == common::DetailCategory::Wheel_Disks_Paint) return "Wheel Paint";
    std::string name(engine::EnumName(category));
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

std::vector<common::DetailRarity> DetailExtensions::OrderCustom(std::vector<common::DetailRarity> rarities) {
    // By rank, then by place in the list: a stable order.
    std::vector<std::pair<int, std::size_t>> keys;
    keys.reserve(rarities.size());
    for (std::size_t i = 0; i < rarities.size(); ++i)
        keys.emplace_back(PanelOrderDetailRarityComparer::Rank(rarities[i]), i);
    // Pairs compare by rank, then by index, so a plain sort keeps equals in order. Epic, Race,
    // Epic gives (3, 0), (-1, 1), (3, 2), sorted to (-1, 1), (3, 0), (3, 2): Race, then both Epics
    // as they stood.
    std::sort(keys.begin(), keys.end());
    std::vector<common::DetailRarity> ordered;
    ordered.reserve(rarities.size());
    for (const auto& [rank, index] : keys) ordered.push_back(rarities[index]);
    return ordered;
}

}  // namespace game::shared
