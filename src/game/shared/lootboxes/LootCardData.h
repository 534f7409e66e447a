// What one reward card of an opened loot box shows.
#pragma once

#include <glm/vec4.hpp>

#include <string>

#include "common/data/configs/ContentAssets.h"
#include "common/data/configs/LootType.h"

namespace game::shared {

/// Colours are red, green, blue and alpha, 0 to 1; a card made without one holds 0, 0, 0, 0.
struct LootCardData {
    std::string Name;
    std::string Label;
    common::ImageRef Icon;
    glm::vec4 LabelColor{0, 0, 0, 0};  ///< The rarity stripe of a detail card.
    glm::vec4 BackColor{0, 0, 0, 0};
    common::LootType LootType = common::LootType::Unknown;
};

}  // namespace game::shared
