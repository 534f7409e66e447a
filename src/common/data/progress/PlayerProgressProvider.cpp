/*
 * Holds one progress tree in memory and answers reads and changes by searching its lists, joining
 * saved records to their configs by project id. Loading comes first: it reads or builds the tree,
 * has it repaired, checks the current project and only then puts the tree in place. Calls about
 * the current project go through a cached index that is checked at each use. Changes stay in
 * memory until the tree is handed to the saver. The tuning and detail queries return sequences
 * that walk the configs, not the saved records, so they also yield what the player does not own.
 */
#include "common/data/progress/PlayerProgressProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "common/data/progress/PlayerProgressFactory.h"
#include "common/data/progress/SavedProgressRepair.h"
#include "common/data/saving/ISaver.h"
#include "common/data/saving/SavedKeysData.h"
#include "common/data/staticdata/IStaticDataService.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/World.h"

namespace common {
namespace {

// Being noreturn, it lets callers dereference the pointer they tested right after the call.
[[noreturn]] void ProjectNotFound(std::int32_t id) {
    throw std::invalid_argument(fmt::format("Project with id {} not found in player progress", id));
}

// Where an optional record is missing in spite of the repair at load, it is made now rather than read through.
template <typename Record>
Record& Present(std::optional<Record>& record) {
    // The record is made inside the tree, so changes through the returned reference are saved with
    // it; a temporary default would lose them.
    if (!record) record.emplace();
    return *record;
}

}  // namespace

engine::Task<> PlayerProgressProvider::LoadProgressOrInitNew() {
    // The tree is kept in a local until the end, so while the read is suspended, or after a
    // failure, the provider does not expose a half-prepared one.
    std::optional<PlayerProgress> loaded =
        co_await _saver->LoadData<PlayerProgress>(std::string(SavedKeysData::PlayerProgressKey));
    if (!loaded) {
        loaded = PlayerProgressFactory::EmptyProgress(_staticData->GetDefaultFirstProject().Id());
        for (const PlayerProjectConfig& project : _staticData->PlayersProjectConfig()->Projects)
            loaded->Projects.push_back(PlayerProgressFactory::EmptyProject(project.Id()));
    }
    // The result is not used: a mended tree is not written here, only by the next save.
    SavedProgressRepair::Repair(*loaded, *_staticData);
    // Repair returns before looking at the current id when there is no project config, so the id
    // is checked here as well, ahead of the move.
    if (!FindProject(loaded->CurrentProjectId, *loaded)) ProjectNotFound(loaded->CurrentProjectId);
    _playerProgress = std::move(loaded);
    // Called for its side effect of setting the cached index.
    CurrentProject();
}

ProjectProgress* PlayerProgressProvider::FindProject(std::int32_t id, PlayerProgress& progress) {
    auto& projects = progress.Projects;
    const auto found = std::find_if(projects.begin(), projects.end(),
                                    [id](const ProjectProgress& project) { return project.Id == id; });
    return found == projects.end() ? nullptr : &*found;
}

ProjectProgress* PlayerProgressProvider::FindProject(std::int32_t id) {
    return _playerProgress ? FindProject(id, *_playerProgress) : nullptr;
}

// The index is trusted only if it is in range and its entry has the current id. With index 0 on
// project 1 and a current id of 3, the test fails, the search finds project 3 at, say, position 2,
// and the index becomes 2 for later calls.
ProjectProgress* PlayerProgressProvider::CurrentProject() {
    if (!_playerProgress) return nullptr;
    auto& projects = _playerProgress->Projects;
    const std::int32_t id = _playerProgress->CurrentProjectId;
    if (_currentProject < projects.size() && projects[_currentProject].Id == id) return &projects[_currentProject];
    ProjectProgress* found = FindProject(id);
    // Subtracting the start of the vector's storage turns the pointer into an index. When nothing
    // is found the old index stays, and the next call tests it again.
    if (found) _currentProject = std::size_t(found - projects.data());
    return found;
}

ProjectProgress& PlayerProgressProvider::GetCurrentProjectProgress() {
    ProjectProgress* project = CurrentProject();
    if (!project) throw std::invalid_argument("Current project not found in player progress");
    return *project;
}

PlayerProgress& PlayerProgressProvider::GetPlayerProgress() {
    if (!_playerProgress) throw std::invalid_argument("Player progress not found");
    return *_playerProgress;
}

void PlayerProgressProvider::SaveProgress() {
    // Dispose comes here too, even if loading never completed; there is no tree to write then.
    if (!_playerProgress) return;
    engine::Task<> save = _saver->SaveData(std::string(SavedKeysData::PlayerProgressKey), *_playerProgress);
    // The write itself runs on regardless; the task only reports its end, and belongs to the whole run.
    if (engine::World* world = engine::World::TryCurrent()) save.Forget(world->Life());
}

// A product's first purchase adds an entry with count 1 and later ones raise it, so three
// purchases of one id leave one entry with 3. Before loading this throws, so a purchase is not
// lost silently.
void PlayerProgressProvider::SavePurchase(const ProductData& purchase) {
    auto& purchases = GetPlayerProgress().Purchases;
    const auto found = std::find_if(purchases.begin(), purchases.end(),
                                    [&](const PurchaseProgress& saved) { return saved.Id == purchase.Id; });
    if (found != purchases.end())
        ++found->PurchasedCount;
    else
        purchases.push_back({purchase.Id, 1});
}

void PlayerProgressProvider::SetCurrentLoadedProjectId(std::int32_t id) {
    // The search gives null both before loading and for an unknown id, so the throw below also
    // guards the use of the tree after it.
    ProjectProgress* project = FindProject(id);
    if (!project) ProjectNotFound(id);
    _playerProgress->CurrentProjectId = id;
    // Set together with the id, so the next CurrentProject call hits the cache without searching.
    _currentProject = std::size_t(project - _playerProgress->Projects.data());
}

void PlayerProgressProvider::SavePlacementForCurrentProject(DetailCategory category, std::int32_t id) {
    auto& placements = GetCurrentProjectProgress().SavedDetailCategories;
    auto found = std::find_if(placements.begin(), placements.end(),
                              [&](const SavedDetailCategory& placement) { return placement.Type == category; });
    // The insertion may move the list's storage, so `found` must take the returned iterator; the 0
    // is overwritten at once. Neither the id's category nor its ownership is checked here.
    if (found == placements.end()) found = placements.insert(placements.end(), SavedDetailCategory{category, 0});
    found->DetailId = id;
}

void PlayerProgressProvider::SaveDetailForCurrentProject(std::int32_t detailId, bool setCheckedByPlayer) {
    SaveDetailForProject(GetCurrentProjectProgress().Id, detailId, setCheckedByPlayer);
}

void PlayerProgressProvider::SaveDetailForProject(std::int32_t projectId, std::int32_t detailId, bool checkedByPlayer) {
    auto& details = GetProjectProgressById(projectId).DetailProgresses;
    // The duplicate test comes before the append, so a refused detail leaves the list as it was.
    if (std::any_of(details.begin(), details.end(),
                    [&](const DetailProgress& detail) { return detail.Id == detailId; }))
        throw std::invalid_argument(fmt::format("Detail with id {} already exists in player progress", detailId));
    details.push_back({detailId, checkedByPlayer});
}

// A second purchase of a category throws instead of being ignored, so a caller that may repeat one
// has to look in the owned tunings first.
void PlayerProgressProvider::SaveTuningForCurrentProject(DetailCategory category) {
    auto& tunings = GetCurrentProjectProgress().TuningProgresses;
    if (std::any_of(tunings.begin(), tunings.end(),
                    [&](const TuningProgress& tuning) { return tuning.Type == category; }))
        throw std::invalid_argument(
            fmt::format("Tuning {} already exists in player progress", engine::EnumName(category)));
    tunings.push_back({category, false});
}

PlayerCarModel PlayerProgressProvider::GetCurrentCarModel() {
    return GetCurrentProjectConfig().Model;
}

const PlayerProjectConfig& PlayerProgressProvider::GetCurrentProjectConfig() {
    // Going through the saved project means a missing current project fails with the provider's
    // own message before the config lookup is tried.
    return _staticData->GetProjectDataById(GetCurrentProjectProgress().Id);
}

const IdlePlayerConfig& PlayerProgressProvider::GetCurrentIdleSceneData() {
    return GetCurrentProjectConfig().IdleConfig;
}

const RacePlayerConfig& PlayerProgressProvider::GetCurrentRaceSceneData() {
    return GetCurrentProjectConfig().RaceConfig;
}

RaceProgress& PlayerProgressProvider::GetCurrentRaceProgress() {
    return Present(GetCurrentProjectProgress().RaceProgress);
}

IdleProgress& PlayerProgressProvider::GetCurrentIdleProgress() {
    return Present(GetCurrentProjectProgress().IdleProgress);
}

UpgradeProgress& PlayerProgressProvider::GetCurrentUpgradeProgress() {
    return Present(GetCurrentProjectProgress().UpgradeProgress);
}

std::vector<TuningProgress>& PlayerProgressProvider::GetCurrentTuningProgress() {
    return GetCurrentProjectProgress().TuningProgresses;
}

std::vector<DetailProgress>& PlayerProgressProvider::GetCurrentDetailProgress() {
    return GetCurrentProjectProgress().DetailProgresses;
}

// Searches the config, so a category is found whether or not the player has bought it.
const TuningConfig& PlayerProgressProvider::GetTuningOfCategoryForCurrentProject(DetailCategory category) {
    const PlayerProjectConfig& config = GetCurrentProjectConfig();
    for (const TuningConfig& tuning : config.Tunings)
        if (tuning.Category == category) return tuning;
    throw std::invalid_argument(fmt::format("Tuning of category {} not found in project {}", engine::EnumName(category),
                                            GetCurrentProjectProgress().Id));
}

IPlayerProgressProvider::TuningSequence PlayerProgressProvider::GetAllTuningsForCurrentProject(
    TuningPredicate predicate) {
    // The current project is resolved now, so a sequence already handed out keeps to its project
    // when another becomes current.
    return GetAllTuningsForProject(GetCurrentProjectConfig().Id(), std::move(predicate));
}

IPlayerProgressProvider::DetailSequence PlayerProgressProvider::GetAllDetailsForCurrentProject(
    DetailPredicate predicate) {
    return GetAllDetailsForProject(GetCurrentProjectConfig().Id(), std::move(predicate));
}

ProjectProgress& PlayerProgressProvider::GetProjectProgressById(std::int32_t id) {
    ProjectProgress* project = FindProject(id);
    if (!project) ProjectNotFound(id);
    return *project;
}

const PlayerProjectConfig& PlayerProgressProvider::GetProjectConfigById(std::int32_t projectId) {
    return _staticData->GetProjectDataById(projectId);
}

IPlayerProgressProvider::TuningSequence PlayerProgressProvider::GetAllTuningsForProject(std::int32_t id,
                                                                                        TuningPredicate predicate) {
    // The sequence keeps a pointer into the config, so the static data must outlive it.
    const std::vector<TuningConfig>* tunings = &GetProjectConfigById(id).Tunings;
    return TuningSequence([tunings, predicate = std::move(predicate)] {
        // Each Next made here has its own index starting at 0 and its own copy of the predicate,
        // so walks do not disturb one another.
        return TuningSequence::Next(
            [tunings, predicate,
             index = std::size_t(0)]() mutable -> std::optional<std::reference_wrapper<const TuningConfig>> {
                // The index moves on before the predicate is asked, so the following call resumes
                // after the tuning just returned. For tunings A, B, C with B refused, the calls
                // give A, C and then nullopt, which repeats from there on.
                while (index < tunings->size()) {
                    const TuningConfig& tuning = (*tunings)[index++];
                    if (!predicate || predicate(tuning)) return std::cref(tuning);
                }
                return std::nullopt;
            });
    });
}

namespace {

// Walks (tuning category, detail) over every tuning and each of its details, skipping what `keep` refuses.
IPlayerProgressProvider::DetailSequence::Next WalkDetails(
    const std::vector<TuningConfig>& tunings, std::function<bool(const TuningConfig&, const DetailConfig&)> keep) {
    // The two indexes are the whole state of the walk. `tunings` is captured by reference and must
    // outlive the returned function.
    return [&tunings, keep = std::move(keep), tuning = std::size_t(0),
            detail = std::size_t(0)]() mutable -> std::optional<DetailCategoryData> {
        // The detail index goes back to 0 only when the tuning advances, so a return from the
        // inner loop resumes where it stopped. Tunings with 2, 0 and 1 details give (0,0), (0,1),
        // (2,0); without the reset the last would be skipped.
        for (; tuning < tunings.size(); ++tuning, detail = 0) {
            const TuningConfig& current = tunings[tuning];
            while (detail < current.Details.size()) {
                const DetailConfig& option = current.Details[detail++];
                // `option` refers to the config's own element, so the address stays good after
                // this call returns.
                if (keep(current, option)) return DetailCategoryData(current.Category, &option);
            }
        }
        return std::nullopt;
    };
}

}  // namespace

IPlayerProgressProvider::DetailSequence PlayerProgressProvider::GetAllDetailsForProject(std::int32_t id,
                                                                                        DetailPredicate predicate) {
    const std::vector<TuningConfig>* tunings = &GetProjectConfigById(id).Tunings;
    return DetailSequence([tunings, predicate = std::move(predicate)] {
        return WalkDetails(*tunings, [predicate](const TuningConfig& tuning, const DetailConfig& detail) {
            // Calling an empty std::function throws, hence the test before the call.
            return !predicate || predicate(DetailCategoryData(tuning.Category, &detail));
        });
    });
}

IPlayerProgressProvider::DetailSequence PlayerProgressProvider::GetAllDroppableDetailsForProject(
    std::int32_t id, DetailPredicate predicate) {
    // Captures the provider and the id instead of the tunings, which puts the lookup off until the
    // walk; the provider must therefore outlive the sequence.
    return DetailSequence([this, id, predicate = std::move(predicate)] {
        const std::vector<TuningConfig>& tunings = GetProjectConfigById(id).Tunings;
        return WalkDetails(tunings, [predicate](const TuningConfig& tuning, const DetailConfig& detail) {
            // The tuning's two indexes are compared with `InsidePlacementDetailId`, not with the
            // detail's `Id`. With a default of 0 and a purchase detail of 2, placements 0 to 3
            // leave 1 and 3. Details the player already owns are not left out here; that is up to
            // the predicate.
            const int placement = detail.InsidePlacementDetailId;
            if (placement == tuning.IndexOfDefaultDetail || placement == tuning.IndexOfDetailOpenedOnPurchase)
                return false;
            return !predicate || predicate(DetailCategoryData(tuning.Category, &detail));
        });
    });
}

}  // namespace common
