// The configs that the whole game shares, loaded once at start-up, and the lookups by id, model, type and rarity.
#pragma once

#include <cstdint>

#include "common/data/configs/AssetDataConfig.h"
#include "common/data/configs/GarageCameraConfig.h"
#include "common/data/configs/IdleBonusConfig.h"
#include "common/data/configs/IdleStatsInternalConfig.h"
#include "common/data/configs/PlayerCarProjectsConfig.h"
#include "common/data/configs/PlayerSoundConfig.h"
#include "common/data/configs/ProductConfig.h"
#include "common/data/configs/RaceStatsInternalConfig.h"
#include "common/data/configs/WindowType.h"
#include "engine/assets/TemplateRef.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

namespace common {

/// Before `Initialize` has completed the configs read null and every lookup fails with its message, even for keys
/// that the content holds. Afterwards nothing changes for the rest of the run, and what the lookups return lives as
/// long as the service. Main thread only.
class IStaticDataService {
public:
    virtual ~IStaticDataService() = default;

    virtual const common::ProductConfig* ProductConfig() const = 0;
    virtual const PlayerSoundConfig* SoundConfig() const = 0;
    virtual const IdleBonusConfig* IdleBonuses() const = 0;
    virtual const IdleStatsInternalConfig* IdleStats() const = 0;
    virtual const RaceStatsInternalConfig* RaceStats() const = 0;
    virtual const common::GarageCameraConfig* GarageCameraConfig() const = 0;
    virtual const PlayerCarProjectsConfig* PlayersProjectConfig() const = 0;

    /// Loads the nine configs; fails with the first failure of any of them, or with a content error for a repeated
    /// key. The token is not passed on to the loads.
    virtual engine::Task<> Initialize(engine::CancellationToken token = {}) = 0;

    // Each lookup throws std::runtime_error with the message in quotes, {0} being the key as text.

    /// "Project config for id {0} does not exist", for the default project's id.
    virtual const PlayerProjectConfig& GetDefaultFirstProject() const = 0;
    /// "Project config for id {0} does not exist".
    virtual const PlayerProjectConfig& GetProjectDataById(std::int32_t id) const = 0;
    /// The first project of that model in list order; "Project config for model {0} does not exist".
    virtual const PlayerProjectConfig& GetProjectDataByModel(PlayerCarModel model) const = 0;
    /// "Resource data for type {0} does not exist".
    virtual const ResourceAssetData& GetResourceAssetData(ResourceType type) const = 0;
    /// The template of the window of that kind; "Window prefab for type {0} does not exist". The window factory
    /// finds the window component on its root.
    virtual const engine::TemplateRef& GetWindowByType(WindowType type) const = 0;
    /// "Stat data for type {0} does not exist".
    virtual const StatAssetData& GetStatAssetData(StatType type) const = 0;
    /// "Detail data for rarity {0} does not exist".
    virtual const DetailAssetData& GetDetailAssetData(DetailRarity rarity) const = 0;
    /// "Sector data for type {0} does not exist".
    virtual const SectorAssetData& GetSectorAssetData(SectorType type) const = 0;
    /// "Loot box resources for rarity {0} does not exist".
    virtual const LootBoxResources& GetLootBoxResources(LootBoxRarity rarity) const = 0;
    /// The reveal looks of a chest whose rarest detail has `higherRarity`; "Loot rarity data for rarity {0} does
    /// not exist".
    virtual const LootRarityData& GetDetailLootBoxData(DetailRarity higherRarity) const = 0;
};

}  // namespace common
