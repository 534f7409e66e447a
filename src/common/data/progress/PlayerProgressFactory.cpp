/*
 * Makes records already in the current format, so a tree built from them needs no migration.
 */
#include "common/data/progress/PlayerProgressFactory.h"

#include "common/data/migration/MigrationService.h"

namespace common {

PlayerProgress PlayerProgressFactory::EmptyProgress(std::int32_t currentProjectId) {
    PlayerProgress progress;
    progress.Version = MigrationService::CurrentVersion;
    progress.CurrentProjectId = currentProjectId;
    return progress;
}

ProjectProgress PlayerProgressFactory::EmptyProject(std::int32_t id) {
    ProjectProgress project;
    project.Id = id;
    // Each emplace puts a default-valued record into its optional, so the repair at load finds
    // nothing to fill in.
    project.UpgradeProgress.emplace();
    project.RaceProgress.emplace();
    project.IdleProgress.emplace();
    return project;
}

}  // namespace common
