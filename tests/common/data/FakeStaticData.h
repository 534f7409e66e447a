// A static data service that holds only car projects and the car sounds, built in the test.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "common/data/staticdata/IStaticDataService.h"

namespace common::testing {

// Code under test meets a plain in-memory service here: the two project lookups search Projects
// afresh on each call, and the getters for the rest return null or throw. The references handed
// out point into Projects, so a test that reassigns or grows that vector must fetch them again.
class FakeStaticData final : public IStaticDataService {
public:
    /// A project whose race levels carry these ids, in riding order.
    static PlayerProjectConfig Project(std::int32_t id, std::vector<std::int32_t> levelIds = {}) {
        PlayerProjectConfig project(id);
        // Each id builds a level whose other fields keep their defaults, so {10, 11} gives two
        // levels that differ only in id. An empty list gives a project without races.
        for (std::int32_t level : levelIds) project.RaceConfig.Levels.emplace_back(level);
        return project;
    }

    PlayerCarProjectsConfig Projects;
    /// False stands for the time before the static data has loaded.
    bool Loaded = true;
    /// Null until a test gives one.
    const PlayerSoundConfig* Sounds = nullptr;

    const common::ProductConfig* ProductConfig() const override { return nullptr; }
    const PlayerSoundConfig* SoundConfig() const override { return Sounds; }
    const IdleBonusConfig* IdleBonuses() const override { return nullptr; }
    const IdleStatsInternalConfig* IdleStats() const override { return nullptr; }
    const RaceStatsInternalConfig* RaceStats() const override { return nullptr; }
    const common::GarageCameraConfig* GarageCameraConfig() const override { return nullptr; }
    const PlayerCarProjectsConfig* PlayersProjectConfig() const override { return Loaded ? &Projects : nullptr; }
    engine::Task<> Initialize(engine::CancellationToken) override { co_return; }

    // Goes through the lookup by id, so it throws when DefaultProjectOnStart names no project in
    // the list.
    const PlayerProjectConfig& GetDefaultFirstProject() const override {
        return GetProjectDataById(Projects.DefaultProjectOnStart);
    }
    const PlayerProjectConfig& GetProjectDataById(std::int32_t id) const override {
        // Before loading the search is skipped, and even a listed id ends in the same error as an
        // unknown one.
        if (Loaded)
            for (const PlayerProjectConfig& project : Projects.Projects)
                if (project.Id() == id) return project;
        throw std::runtime_error(fmt::format("Project config for id {} does not exist", id));
    }
    const PlayerProjectConfig& GetProjectDataByModel(PlayerCarModel) const override { throw Unused(); }
    const ResourceAssetData& GetResourceAssetData(ResourceType) const override { throw Unused(); }
    const engine::TemplateRef& GetWindowByType(WindowType) const override { throw Unused(); }
    const StatAssetData& GetStatAssetData(StatType) const override { throw Unused(); }
    const DetailAssetData& GetDetailAssetData(DetailRarity) const override { throw Unused(); }
    const SectorAssetData& GetSectorAssetData(SectorType) const override { throw Unused(); }
    const LootBoxResources& GetLootBoxResources(LootBoxRarity) const override { throw Unused(); }
    const LootRarityData& GetDetailLootBoxData(DetailRarity) const override { throw Unused(); }

private:
    // Returns the exception instead of throwing it, so that the throw stands in each getter and no
    // dummy reference has to be returned. A logic_error is not caught by handlers for the
    // runtime_error of an unknown id.
    static std::logic_error Unused() { return std::logic_error("not held by the fake static data"); }
};

}  // namespace common::testing
