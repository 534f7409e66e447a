/*
 * Brings a loaded tree in line with the configured projects, in place, and tells whether it
 * changed anything. It first fills in missing records, then adds configured projects that have no
 * entry and mends race ids, and last settles the current project. The order matters, as race
 * mending dereferences a record the first step made sure of. Saved projects without a config are
 * kept.
 */
#include "common/data/progress/SavedProgressRepair.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/data/progress/PlayerProgressFactory.h"
#include "common/data/staticdata/IStaticDataService.h"
#include "engine/core/Log.h"

namespace common {
namespace {

// `expected` only silences the warning; the record is made either way.
template <typename Record>
bool FillIn(std::optional<Record>& record, std::int32_t projectId, const char* name, bool expected) {
    if (record) return false;
    record.emplace();
    if (!expected)
        engine::Log::Warning("Project {} had no {} in the saved progress; a new one was made", projectId, name);
    return true;
}

ProjectProgress* Find(PlayerProgress& progress, std::int32_t id) {
    const auto found = std::find_if(progress.Projects.begin(), progress.Projects.end(),
                                    [id](const ProjectProgress& project) { return project.Id == id; });
    return found == progress.Projects.end() ? nullptr : &*found;
}

// An unknown race id is replaced by the level at the position of the passed count. With levels 10,
// 20, 30 and one race passed, a saved 99 becomes 20; with three passed it becomes -1.
bool MendRace(RaceProgress& race, const PlayerProjectConfig& config) {
    const auto& levels = config.RaceConfig.Levels;
    if (race.CurrentRaceId == RaceProgress::InvalidRaceId) return false;
    const bool known = std::any_of(levels.begin(), levels.end(),
                                   [&](const RaceLevelConfig& level) { return level.Id() == race.CurrentRaceId; });
    if (known) return false;
    const std::int32_t old = race.CurrentRaceId;
    // A negative count, or one not below the number of levels, selects no level, so the index that
    // follows stays in range even for an empty list.
    const bool allPassed = race.PassedRacesCount < 0 || std::size_t(race.PassedRacesCount) >= levels.size();
    race.CurrentRaceId = allPassed ? RaceProgress::InvalidRaceId : levels[std::size_t(race.PassedRacesCount)].Id();
    engine::Log::Error("Race with id {} not found in project {}; the race to ride is now {}", old, config.Id(),
                       race.CurrentRaceId);
    return true;
}

}  // namespace

bool SavedProgressRepair::Repair(PlayerProgress& progress, const IStaticDataService& staticData) {
    bool changed = false;
    // In such a tree missing race and idle records are expected, and its race ids are left alone.
    // The version itself is not raised here.
    const bool beforeVersioning = progress.Version < 1;
    for (ProjectProgress& project : progress.Projects) {
        changed |= FillIn(project.UpgradeProgress, project.Id, "UpgradeProgress", false);
        changed |= FillIn(project.RaceProgress, project.Id, "RaceProgress", beforeVersioning);
        changed |= FillIn(project.IdleProgress, project.Id, "IdleProgress", beforeVersioning);
    }

    const PlayerCarProjectsConfig* projects = staticData.PlayersProjectConfig();
    if (!projects) return changed;
    for (const PlayerProjectConfig& config : projects->Projects) {
        // Looked up afresh for each config, since an append may move the entries.
        ProjectProgress* project = Find(progress, config.Id());
        if (!project) {
            progress.Projects.push_back(PlayerProgressFactory::EmptyProject(config.Id()));
            engine::Log::Warning("Project {} was missing from the saved progress; a new one was made", config.Id());
            changed = true;
        } else if (!beforeVersioning) {
            changed |= MendRace(*project->RaceProgress, config);
        }
    }
    // Checked after the missing projects were added: with only project 1 saved, 1 and 2 configured
    // and 2 current, entry 2 now exists and stays current.
    const std::int32_t current = progress.CurrentProjectId;
    const bool configured = std::any_of(projects->Projects.begin(), projects->Projects.end(),
                                        [&](const PlayerProjectConfig& config) { return config.Id() == current; });
    const bool saved = Find(progress, current) != nullptr;
    if (!saved || !configured) {
        const std::int32_t fallback = staticData.GetDefaultFirstProject().Id();
        const std::string problem = !saved ? fmt::format("Project with id {} not found in player progress", current)
                                           : fmt::format("Project config for id {} does not exist", current);
        engine::Log::Error("{}; the default project {} is current", problem, fallback);
        progress.CurrentProjectId = fallback;
        changed = true;
    }
    return changed;
}

}  // namespace common
