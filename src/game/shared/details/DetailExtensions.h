// The display name of a tuning category and the two orders of detail rarities: the garage panels' and the loot's.
#pragma once

#include <string>
#include <vector>

#include "common/data/configs/DetailCategory.h"
#include "common/data/configs/DetailRarity.h"

namespace game::shared {

/// Ranks: Race -1, Unknown 0, Common 1, Rare 2, Epic 3, Legendary 4, so that Race comes first in the panels.
struct PanelOrderDetailRarityComparer final {
    /// std::out_of_range for a rarity outside the table.
    static int Rank(common::DetailRarity rarity);
    bool operator()(common::DetailRarity a, common::DetailRarity b) const { return Rank(a) < Rank(b); }
};

/// Ranks: Unknown 0, Common 1, Rare 2, Epic 3, Legendary 4, Race 5, so that Race is the rarest loot.
struct LootBoxDetailRarityComparer final {
    /// std::out_of_range for a rarity outside the table.
    static int Rank(common::DetailRarity rarity);
    bool operator()(common::DetailRarity a, common::DetailRarity b) const { return Rank(a) < Rank(b); }
};

struct DetailExtensions final {
    static inline const PanelOrderDetailRarityComparer PanelRarityOrderComparer{};
    static inline const LootBoxDetailRarityComparer LootBoxBoxRarityComparer{};

    /// "Wheel Paint" for Wheel_Disks_Paint; otherwise the category's name with each '_' made a blank ("Body Paint").
    static std::string AsName(common::DetailCategory category);
    /// The rarities in the panels' order, equals keeping their order; std::out_of_range for one outside the table.
    static std::vector<common::DetailRarity> OrderCustom(std::vector<common::DetailRarity> rarities);
};

}  // namespace game::shared
