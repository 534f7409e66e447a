// The last start-up state, active for the rest of the run: touch input, the save points and the first scene.
#pragma once

#include "engine/async/CompositeSubscription.h"
#include "engine/inject/Deps.h"
#include "root/states/RootState.h"

namespace common {
class AppEventEmitter;
class IInputService;
class IPlayerProgressProvider;
class ISceneLoader;
class SettingsService;
class UpdateOfferService;
class UpdateRunner;
}  // namespace common

namespace game::shared {
class MainUIController;
}

namespace root {

/// Scene changes between the modes leave it alone, so its input registration and save points hold in every mode.
/// A required update keeps the game on the Boot scene with the update offer, input ticked and saving still on.
class GameLoopState final : public RootState {
public:
    using Inject = engine::Deps<common::ISceneLoader&, common::UpdateRunner&, common::IInputService&,
                                common::SettingsService&, common::IPlayerProgressProvider&, common::AppEventEmitter&,
                                game::shared::MainUIController&, common::UpdateOfferService&>;

    GameLoopState(common::ISceneLoader& sceneLoader, common::UpdateRunner& updateRunner, common::IInputService& input,
                  common::SettingsService& settings, common::IPlayerProgressProvider& progress,
                  common::AppEventEmitter& appEvents, game::shared::MainUIController& mainUIController,
                  common::UpdateOfferService& updateOffer);

    /// Completes when the Idle scene has loaded, or at once when an update is required.
    engine::Task<> Enter(engine::CancellationToken token) override;
    /// Tears the state down (saving both files) and completes at once.
    engine::Task<> Exit(engine::CancellationToken token) override;

private:
    /// Starts writing the progress, then the settings, waiting for neither.
    void SaveAllLocalData();
    void HandleApplicationFocusChanged(bool hasFocus);
    void HandleApplicationQuit();
    /// Saves, takes input off the frame runner and drops the focus and quit handlers.
    void DisposeInternal() override;

    common::ISceneLoader* _sceneLoader;
    common::UpdateRunner* _updateRunner;
    common::IInputService* _input;
    common::SettingsService* _settings;
    common::IPlayerProgressProvider* _progress;
    common::AppEventEmitter* _appEvents;
    game::shared::MainUIController* _mainUIController;
    common::UpdateOfferService* _updateOffer;
    engine::CompositeSubscription _appEventHandlers;
};

}  // namespace root
