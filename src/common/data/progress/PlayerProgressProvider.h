// Owns the player's one live progress tree and the current car project for the whole run.
#pragma once

#include <optional>

#include "common/data/progress/IPlayerProgressProvider.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"

namespace common {

class ISaver;
class IStaticDataService;

/// Loaded once at start-up, after the static data; the tree then lives until the application container goes, and
/// is saved once more when it is disposed. A missing or unreadable file gives a new game, written at the next save.
class PlayerProgressProvider final : public IPlayerProgressProvider, public engine::IDisposable {
public:
    using Inject = engine::Deps<ISaver&, IStaticDataService&>;
    using Interfaces = engine::Implements<IPlayerProgressProvider>;

    /// Both must outlive the provider.
    PlayerProgressProvider(ISaver& saver, IStaticDataService& staticData) : _staticData(&staticData), _saver(&saver) {}

    engine::Task<> LoadProgressOrInitNew() override;
    ProjectProgress& GetCurrentProjectProgress() override;
    PlayerProgress& GetPlayerProgress() override;
    void SaveProgress() override;
    void SavePurchase(const ProductData& purchase) override;
    void SetCurrentLoadedProjectId(std::int32_t id) override;
    void SavePlacementForCurrentProject(DetailCategory category, std::int32_t id) override;
    void SaveDetailForCurrentProject(std::int32_t detailId, bool setCheckedByPlayer) override;
    void SaveTuningForCurrentProject(DetailCategory category) override;
    PlayerCarModel GetCurrentCarModel() override;
    const PlayerProjectConfig& GetCurrentProjectConfig() override;
    const IdlePlayerConfig& GetCurrentIdleSceneData() override;
    const RacePlayerConfig& GetCurrentRaceSceneData() override;
    RaceProgress& GetCurrentRaceProgress() override;
    IdleProgress& GetCurrentIdleProgress() override;
    UpgradeProgress& GetCurrentUpgradeProgress() override;
    std::vector<TuningProgress>& GetCurrentTuningProgress() override;
    std::vector<DetailProgress>& GetCurrentDetailProgress() override;
    const TuningConfig& GetTuningOfCategoryForCurrentProject(DetailCategory category) override;
    TuningSequence GetAllTuningsForCurrentProject(TuningPredicate predicate = {}) override;
    DetailSequence GetAllDetailsForCurrentProject(DetailPredicate predicate = {}) override;
    ProjectProgress& GetProjectProgressById(std::int32_t id) override;
    const PlayerProjectConfig& GetProjectConfigById(std::int32_t projectId) override;
    void SaveDetailForProject(std::int32_t projectId, std::int32_t detailId, bool checkedByPlayer) override;
    DetailSequence GetAllDetailsForProject(std::int32_t id, DetailPredicate predicate = {}) override;
    TuningSequence GetAllTuningsForProject(std::int32_t id, TuningPredicate predicate = {}) override;
    DetailSequence GetAllDroppableDetailsForProject(std::int32_t id, DetailPredicate predicate = {}) override;

    /// Saves, as at the end of the run.
    void Dispose() override { SaveProgress(); }

private:
    /// The first saved project with that id, or null.
    static ProjectProgress* FindProject(std::int32_t id, PlayerProgress& progress);
    ProjectProgress* FindProject(std::int32_t id);
    /// The cached entry while it still is the current project's, else the current project found again; null before
    /// loading and when no saved project has the current id.
    ProjectProgress* CurrentProject();

    IStaticDataService* _staticData;
    ISaver* _saver;
    std::optional<PlayerProgress> _playerProgress;
    // Index into _playerProgress->Projects, so that a list that grows later (the developer tools) leaves it valid.
    std::size_t _currentProject = 0;
};

}  // namespace common
