// Catalogue addresses of the templates that the game code asks for by name.
#pragma once

#include <string_view>

namespace common {

struct AssetNames {
    static constexpr std::string_view IdleTuningButton = "Idle Tuning Button";
    static constexpr std::string_view IdleBonusButton = "Idle Bonus Button";
    static constexpr std::string_view RaceFinishLine = "Race Finish Line";
    static constexpr std::string_view RaceCheckpointMarkUI = "Race Checkpoint Mark UI";
    static constexpr std::string_view RaceCheckpointMarkObject = "Race Checkpoint Mark Object";
    static constexpr std::string_view LootCard = "Loot Card";
    /// Listed in the catalogue; nothing loads it.
    static constexpr std::string_view LootBoxRenderTexture = "Loot Box Render Texture";
    static constexpr std::string_view GarageTuningButton = "Garage Tuning Button";
    static constexpr std::string_view GarageCarProjectButton = "Garage Project Button";
    static constexpr std::string_view GarageDetailButton = "Garage Detail Button";
    static constexpr std::string_view GarageDetailPanel = "Garage Detail Panel";
};

}  // namespace common
