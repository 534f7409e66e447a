/*
 * Hooks up input and the save handlers, checks for a required update and, if there is none, shows
 * the gameplay UI and loads the Idle scene. Focus loss, quitting and disposal all save through
 * SaveAllLocalData. What Enter registers is undone in DisposeInternal, which Exit reaches through
 * the base class's Dispose.
 */
#include "root/states/GameLoopState.h"

#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/framework/app/AppEventEmitter.h"
#include "common/framework/input/IInputService.h"
#include "common/framework/scenes/ISceneLoader.h"
#include "common/framework/ticks/UpdateRunner.h"
#include "common/platform/remote/UpdateOfferService.h"
#include "common/platform/settings/SettingsService.h"
#include "game/shared/hud/MainUIController.h"

namespace root {

GameLoopState::GameLoopState(common::ISceneLoader& sceneLoader, common::UpdateRunner& updateRunner,
                             common::IInputService& input, common::SettingsService& settings,
                             common::IPlayerProgressProvider& progress, common::AppEventEmitter& appEvents,
                             game::shared::MainUIController& mainUIController, common::UpdateOfferService& updateOffer)
    : _sceneLoader(&sceneLoader),
      _updateRunner(&updateRunner),
      _input(&input),
      _settings(&settings),
      _progress(&progress),
      _appEvents(&appEvents),
      _mainUIController(&mainUIController),
      _updateOffer(&updateOffer) {}

engine::Task<> GameLoopState::Enter(engine::CancellationToken) {
    // Input and both handlers are registered ahead of the update check, because the early return
    // below would otherwise skip them.
    _updateRunner->AddListener(*_input);
    // The lambdas capture this, so their subscriptions are kept in _appEventHandlers and dropped
    // when the state is disposed.
    _appEventHandlers.Add(_appEvents->ApplicationFocusChanged.Subscribe(
        [this](bool hasFocus) { HandleApplicationFocusChanged(hasFocus); }));
    _appEventHandlers.Add(_appEvents->ApplicationQuit.Subscribe([this] { HandleApplicationQuit(); }));

    // An update that is required has already opened its offer over the Boot scene here.
    _updateOffer->CheckForRequiredUpdate();
    if (_updateOffer->IsUpdateRequired()) co_return;

    _mainUIController->EnableGameplayUI(true);
    // The idle mode's own boot state raises the curtain, so the first load goes without it.
    co_await _sceneLoader->Load(SceneName::Idle, false, {});
}

engine::Task<> GameLoopState::Exit(engine::CancellationToken) {
    // Qualified because RootState inherits a Dispose from each of its two bases, and the bare name
    // would be ambiguous.
    common::BaseState::Dispose();
    co_return;
}

void GameLoopState::SaveAllLocalData() {
    _progress->SaveProgress();
    _settings->SaveSettings();
}

void GameLoopState::HandleApplicationFocusChanged(bool hasFocus) {
    if (!hasFocus) SaveAllLocalData();
}

void GameLoopState::HandleApplicationQuit() {
    SaveAllLocalData();
}

void GameLoopState::DisposeInternal() {
    // The container disposes every state, so this can run without Enter having run, when input was
    // never added and there are no handlers to drop.
    SaveAllLocalData();
    _updateRunner->RemoveListener(*_input);
    _appEventHandlers.Dispose();
}

}  // namespace root
