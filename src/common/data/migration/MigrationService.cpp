/*
 * Compares the saved tree's version with the current one and returns at once when they match. An
 * older tree climbs one version per loop pass, each pass running the step for the version it
 * leaves, and is saved once at the end. A newer tree is copied aside, marked current and saved
 * without any step. The steps edit the progress tree in place, and the version 0 step also writes
 * to the preferences.
 */
#include "common/data/migration/MigrationService.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "common/data/progress/GarageTutorialHelper.h"
#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/data/saving/ISaver.h"
#include "common/data/saving/SavedKeysData.h"
#include "common/framework/logging/TesselLogger.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace common {
namespace {

// Ties the task to the current world's lifetime, so the caller goes on without awaiting it.
void Forget(engine::Task<> task) {
    if (engine::World* world = engine::World::TryCurrent()) task.Forget(world->Life());
}

}  // namespace

void MigrationService::Migrate() {
    PlayerProgress& progress = _progress->GetPlayerProgress();
    if (progress.Version == CurrentVersion) return;
    if (progress.Version > CurrentVersion) {
        Forget(_saver->KeepCopy(std::string(SavedKeysData::PlayerProgressKey), "newer",
                                fmt::format("format version {} is newer than this game's {}, whose save will drop "
                                            "what it does not know",
                                            progress.Version, CurrentVersion)));
        // From the next start on the versions match, so the copy is not requested again.
        progress.Version = CurrentVersion;
        _progress->SaveProgress();
        return;
    }
    while (progress.Version < CurrentVersion) {
        if (progress.Version == 0) {
            MigrateFromV0(progress);
            TesselLogger::Log("Migration from v0 to v1 completed", glm::vec4(LogColor) / 255.0f, TesselLogTag::System);
        }
        ++progress.Version;
    }
    _progress->SaveProgress();
}

void MigrationService::MigrateFromV0(PlayerProgress& progress) {
    for (ProjectProgress& project : progress.Projects) {
        // Filled in before the config lookup, so a project without a config gets both parts too;
        // the race part is dereferenced below.
        if (!project.IdleProgress) project.IdleProgress.emplace();
        if (!project.RaceProgress) project.RaceProgress.emplace();
        const PlayerProjectConfig* config = nullptr;
        try {
            config = &_progress->GetProjectConfigById(project.Id);
        } catch (const std::exception& failure) {
            // A project that this game no longer has is kept as it is, rather than stopping every later start.
            engine::Log::Error("{}; the saved project {} is kept as it is", failure.what(), project.Id);
            continue;
        }
        // The level after the passed ones and one more, as the first versioned release chose it.
        const auto& levels = config->RaceConfig.Levels;
        // Widened before the addition so that a huge count cannot overflow, and clamped so that a
        // negative one cannot index before the list. With 3 levels, 1 passed race gives index 2,
        // the last level; 2 give index 3, so no level and InvalidRaceId.
        const std::int64_t position =
            std::max<std::int64_t>(0, std::int64_t(project.RaceProgress->PassedRacesCount) + 1);
        const RaceLevelConfig* level =
            position < std::int64_t(levels.size()) ? &levels[std::size_t(position)] : nullptr;

        auto& details = project.DetailProgresses;
        // An existing entry keeps its state, and no second one is added.
        if (std::none_of(details.begin(), details.end(),
                         [](const DetailProgress& detail) { return detail.Id == TutorialDetailId; }))
            details.push_back({TutorialDetailId, false});
        GarageTutorialHelper::SaveTutorialDetailById(*_preferences, TutorialDetailId);
        project.RaceProgress->CurrentRaceId = level ? level->Id() : RaceProgress::InvalidRaceId;
    }
}

}  // namespace common
