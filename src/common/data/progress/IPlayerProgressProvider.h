// Every read and change of the player's saved progress goes through here.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "common/data/configs/PlayerProjectConfig.h"
#include "common/data/configs/ProductConfig.h"
#include "common/data/progress/ConfigSequence.h"
#include "common/data/progress/DetailCategoryData.h"
#include "common/data/progress/PlayerProgress.h"
#include "engine/async/Task.h"

namespace common {

/// "Current project" is the entry of `Projects` whose `Id` is `CurrentProjectId`; what needs it is valid only after
/// LoadProgressOrInitNew has completed. The Save operations change the tree in memory only; SaveProgress writes it.
/// The provider's own failures throw std::invalid_argument with the message in quotes ({0}, {1} as said); config
/// lookups fail as the static data does. A failing call changes nothing. Returned records and lists are the live
/// ones, valid until the tree's lists grow. Main thread only.
class IPlayerProgressProvider {
public:
    using TuningSequence = ConfigSequence<std::reference_wrapper<const TuningConfig>>;
    using DetailSequence = ConfigSequence<DetailCategoryData>;
    /// An empty predicate lets everything through.
    using TuningPredicate = std::function<bool(const TuningConfig&)>;
    using DetailPredicate = std::function<bool(const DetailCategoryData&)>;

    virtual ~IPlayerProgressProvider() = default;

    /// Reads "Progress" or builds a new game, mends what a damaged file lacks, and selects the current project.
    virtual engine::Task<> LoadProgressOrInitNew() = 0;
    /// "Current project not found in player progress".
    virtual ProjectProgress& GetCurrentProjectProgress() = 0;
    /// "Player progress not found" before loading.
    virtual PlayerProgress& GetPlayerProgress() = 0;
    /// Starts writing the tree and does not wait; writes nothing before loading.
    virtual void SaveProgress() = 0;
    /// Counts one purchase of the product, by its exact id.
    virtual void SavePurchase(const ProductData& purchase) = 0;
    /// "Project with id {0} not found in player progress".
    virtual void SetCurrentLoadedProjectId(std::int32_t id) = 0;
    /// Records that the detail `id` is fitted in `category`, replacing what was there.
    virtual void SavePlacementForCurrentProject(DetailCategory category, std::int32_t id) = 0;
    /// "Detail with id {0} already exists in player progress".
    virtual void SaveDetailForCurrentProject(std::int32_t detailId, bool setCheckedByPlayer) = 0;
    /// "Tuning {0} already exists in player progress", {0} the category's name.
    virtual void SaveTuningForCurrentProject(DetailCategory category) = 0;
    virtual PlayerCarModel GetCurrentCarModel() = 0;
    virtual const PlayerProjectConfig& GetCurrentProjectConfig() = 0;
    virtual const IdlePlayerConfig& GetCurrentIdleSceneData() = 0;
    virtual const RacePlayerConfig& GetCurrentRaceSceneData() = 0;
    virtual RaceProgress& GetCurrentRaceProgress() = 0;
    virtual IdleProgress& GetCurrentIdleProgress() = 0;
    virtual UpgradeProgress& GetCurrentUpgradeProgress() = 0;
    virtual std::vector<TuningProgress>& GetCurrentTuningProgress() = 0;
    virtual std::vector<DetailProgress>& GetCurrentDetailProgress() = 0;
    /// The first of the current project's tunings of that category; "Tuning of category {0} not found in project
    /// {1}", {0} the category's name and {1} the project's id.
    virtual const TuningConfig& GetTuningOfCategoryForCurrentProject(DetailCategory category) = 0;
    virtual TuningSequence GetAllTuningsForCurrentProject(TuningPredicate predicate = {}) = 0;
    virtual DetailSequence GetAllDetailsForCurrentProject(DetailPredicate predicate = {}) = 0;
    /// The first saved project with that id; "Project with id {0} not found in player progress".
    virtual ProjectProgress& GetProjectProgressById(std::int32_t id) = 0;
    virtual const PlayerProjectConfig& GetProjectConfigById(std::int32_t projectId) = 0;
    /// "Detail with id {0} already exists in player progress"; fails as GetProjectProgressById for an unknown
    /// project.
    virtual void SaveDetailForProject(std::int32_t projectId, std::int32_t detailId, bool checkedByPlayer) = 0;
    /// Every (tuning category, detail) of the project's tunings in list order; the config is looked up now.
    virtual DetailSequence GetAllDetailsForProject(std::int32_t id, DetailPredicate predicate = {}) = 0;
    /// The project's tunings in list order; the config is looked up now.
    virtual TuningSequence GetAllTuningsForProject(std::int32_t id, TuningPredicate predicate = {}) = 0;
    /// The pairs a loot box may grant: every detail but each tuning's default one and the one its purchase gives.
    /// The config is looked up when the sequence is first walked, so an unknown id fails then.
    virtual DetailSequence GetAllDroppableDetailsForProject(std::int32_t id, DetailPredicate predicate = {}) = 0;
};

}  // namespace common
