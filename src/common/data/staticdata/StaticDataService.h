// Loads the nine shared configs through the asset provider and keeps them, indexed, for the whole run.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "common/data/configs/WindowsConfig.h"
#include "common/data/staticdata/IStaticDataService.h"
#include "engine/inject/Deps.h"

namespace common {

class IAssetProvider;

class StaticDataService final : public IStaticDataService {
public:
    using Inject = engine::Deps<IAssetProvider&>;
    using Interfaces = engine::Implements<IStaticDataService>;

    /// The provider must outlive the service; the loaded configs stay in its cache.
    explicit StaticDataService(IAssetProvider& assetProvider);

    const common::ProductConfig* ProductConfig() const override { return _productConfig.get(); }
    const PlayerSoundConfig* SoundConfig() const override { return _soundConfig.get(); }
    const IdleBonusConfig* IdleBonuses() const override { return _idleBonuses.get(); }
    const IdleStatsInternalConfig* IdleStats() const override { return _idleStats.get(); }
    const RaceStatsInternalConfig* RaceStats() const override { return _raceStats.get(); }
    const common::GarageCameraConfig* GarageCameraConfig() const override { return _garageCameraConfig.get(); }
    const PlayerCarProjectsConfig* PlayersProjectConfig() const override { return _playersProjectConfig.get(); }

    /// Starts the loads in the order products, projects, race constants, idle constants (then idle bonuses), garage
    /// camera, windows, resources, sounds, then waits for all; each runs to its end even after another failed. The
    /// window templates are not loaded here: the window factory loads each from its reference.
    engine::Task<> Initialize(engine::CancellationToken token = {}) override;

    const PlayerProjectConfig& GetDefaultFirstProject() const override;
    const PlayerProjectConfig& GetProjectDataById(std::int32_t id) const override;
    const PlayerProjectConfig& GetProjectDataByModel(PlayerCarModel model) const override;
    const ResourceAssetData& GetResourceAssetData(ResourceType type) const override;
    const engine::TemplateRef& GetWindowByType(WindowType type) const override;
    const StatAssetData& GetStatAssetData(StatType type) const override;
    const DetailAssetData& GetDetailAssetData(DetailRarity rarity) const override;
    const SectorAssetData& GetSectorAssetData(SectorType type) const override;
    const LootBoxResources& GetLootBoxResources(LootBoxRarity rarity) const override;
    const LootRarityData& GetDetailLootBoxData(DetailRarity higherRarity) const override;

private:
    engine::Task<> LoadProducts();
    engine::Task<> LoadProjects();
    engine::Task<> LoadRaceStats();
    engine::Task<> LoadIdleStats();
    engine::Task<> LoadGarageCamera();
    engine::Task<> LoadWindows();
    engine::Task<> LoadResources();
    engine::Task<> LoadSounds();

    IAssetProvider* _assetProvider;
    std::map<std::int32_t, const PlayerProjectConfig*> _projectData;
    std::map<WindowType, const engine::TemplateRef*> _windowTemplates;
    std::map<ResourceType, const ResourceAssetData*> _resourceData;
    std::map<StatType, const StatAssetData*> _statsData;
    std::map<DetailRarity, const DetailAssetData*> _detailData;
    std::map<SectorType, const SectorAssetData*> _sectorData;
    const std::map<LootBoxRarity, LootBoxResources>* _lootBoxes = nullptr;
    const std::map<DetailRarity, LootRarityData>* _lootRarities = nullptr;
    std::int32_t _defaultFirstProjectId = 0;

    // The loaded configs; the tables point into them.
    std::shared_ptr<const PlayerCarProjectsConfig> _playersProjectConfig;
    std::shared_ptr<const common::ProductConfig> _productConfig;
    std::shared_ptr<const PlayerSoundConfig> _soundConfig;
    std::shared_ptr<const IdleBonusConfig> _idleBonuses;
    std::shared_ptr<const IdleStatsInternalConfig> _idleStats;
    std::shared_ptr<const RaceStatsInternalConfig> _raceStats;
    std::shared_ptr<const common::GarageCameraConfig> _garageCameraConfig;
    std::shared_ptr<const WindowsConfig> _windowsConfig;
    std::shared_ptr<const AssetDataConfig> _resourcesConfig;
};

}  // namespace common
