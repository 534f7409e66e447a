// The second start-up state: the saved progress and settings are read (or made anew) and brought up to date.
#pragma once

#include "engine/inject/Deps.h"
#include "root/states/RootState.h"

namespace common {
class IPlayerProgressProvider;
class MigrationService;
class SettingsService;
}  // namespace common

namespace game::shared {
class RacingDataService;
}

namespace root {

class RootStateMachine;

class LoadPlayerProgressState final : public RootState {
public:
    using Inject = engine::Deps<RootStateMachine&, game::shared::RacingDataService&, common::IPlayerProgressProvider&,
                                common::SettingsService&, common::MigrationService&>;

    LoadPlayerProgressState(RootStateMachine& stateMachine, game::shared::RacingDataService& racingData,
                            common::IPlayerProgressProvider& progress, common::SettingsService& settings,
                            common::MigrationService& migration);

    /// The progress (or a new game), the settings, the migration, the car's rating; then enters GameLoopState and
    /// completes when it has.
    engine::Task<> Enter(engine::CancellationToken token) override;
    /// Nothing to undo.
    engine::Task<> Exit(engine::CancellationToken token) override;

private:
    RootStateMachine* _stateMachine;
    game::shared::RacingDataService* _racingData;
    common::IPlayerProgressProvider* _progress;
    common::SettingsService* _settings;
    common::MigrationService* _migration;
};

}  // namespace root
