/*
 * Loads the progress and then the settings, each awaited in turn, before the synchronous migration
 * and rating refresh, and finishes by entering GameLoopState.
 */
#include "root/states/LoadPlayerProgressState.h"

#include "common/data/migration/MigrationService.h"
#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/platform/settings/SettingsService.h"
#include "game/shared/racing/RacingDataService.h"
#include "root/states/GameLoopState.h"
#include "root/states/RootStateMachine.h"

namespace root {

LoadPlayerProgressState::LoadPlayerProgressState(RootStateMachine& stateMachine,
                                                 game::shared::RacingDataService& racingData,
                                                 common::IPlayerProgressProvider& progress,
                                                 common::SettingsService& settings, common::MigrationService& migration)
    : _stateMachine(&stateMachine),
      _racingData(&racingData),
      _progress(&progress),
      _settings(&settings),
      _migration(&migration) {}

engine::Task<> LoadPlayerProgressState::Enter(engine::CancellationToken token) {
    co_await _progress->LoadProgressOrInitNew();
    co_await _settings->LoadSettings();
    // Needs both loads finished, and runs before the rating so that the rating is worked out from
    // migrated data.
    _migration->Migrate();
    _racingData->RefreshCarRating();
    // GameLoopState saves on focus loss and on quitting, so entering it last means those saves
    // write data that is already loaded and migrated.
    co_await _stateMachine->Enter<GameLoopState>(token);
}

engine::Task<> LoadPlayerProgressState::Exit(engine::CancellationToken) {
    co_return;
}

}  // namespace root
