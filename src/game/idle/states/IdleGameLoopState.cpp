/*
 * Runs the drive once the scene is in place. Enter wires touch, bonus, stamina and tuning events
 * to handlers that forward to the player controller, the input service or the chest service, joins
 * the physics ticks and waits for the car to set off before it lets the player in. Tick then
 * advances the car first and the traffic, road and chests after it. Exit and DisposeInternal both
 * go through Unwire and leave the tick runner.
 */
#include "game/idle/states/IdleGameLoopState.h"

#include "common/framework/input/IInputService.h"
#include "common/framework/scenes/ILoadingCurtain.h"
#include "common/framework/ticks/UpdateRunner.h"
#include "common/platform/rating/RateMeService.h"
#include "engine/inject/SignalBus.h"
#include "game/idle/bonuses/IdleStatsBonusHandler.h"
#include "game/idle/chests/IIdleChestService.h"
#include "game/idle/chests/IdleDistanceChestService.h"
#include "game/idle/player/IdlePlayerController.h"
#include "game/idle/player/IdlePlayerModel.h"
#include "game/idle/road/IdleRoadService.h"
#include "game/idle/traffic/IdleNPCService.h"
#include "game/idle/tutorial/IIdleTutorial.h"
#include "game/shared/signals/IdleTuningOpenedSignal.h"
#include "game/shared/signals/IdleTuningPreviewSignal.h"

namespace game::idle {

IdleGameLoopState::IdleGameLoopState(IdleStatsBonusHandler& bonusHandler, IdleRoadService& roadService,
                                     IdlePlayerController& playerController, IdleNPCService& npcService,
                                     IIdleTutorial& tutorialService, common::RateMeService& rateMeService,
                                     IIdleChestService& chestService, common::FixedUpdateRunner& fixedUpdate,
                                     common::IInputService& inputService, IdlePlayerModel& model,
                                     common::ILoadingCurtain& curtain, engine::SignalBus& signalBus)
    : _bonusHandler(&bonusHandler),
      _roadService(&roadService),
      _playerController(&playerController),
      _npcService(&npcService),
      _tutorialService(&tutorialService),
      _rateMeService(&rateMeService),
      _chestService(&chestService),
      _fixedUpdate(&fixedUpdate),
      _inputService(&inputService),
      _model(&model),
      _curtain(&curtain),
      _signalBus(&signalBus) {}

engine::Task<> IdleGameLoopState::Enter(engine::CancellationToken token) {
    _inputService->Enable(false);
    _rateMeService->TryToOpenRateMe();
    _previewSubscription = _signalBus->Subscribe<shared::IdleTuningPreviewSignal>(
        [this](const shared::IdleTuningPreviewSignal& signal) { HandlePreview(signal); });
    _tuningOpenedSubscription = _signalBus->Subscribe<shared::IdleTuningOpenedSignal>(
        [this](const shared::IdleTuningOpenedSignal& signal) { HandleTuningOpened(signal); });
    _touchStart = _inputService->OnTouchStart().Subscribe([this] { StartCarAcceleration(); });
    _touchEnd = _inputService->OnTouchEnd().Subscribe([this] { StopCarAcceleration(); });
    _bonusApplied = _bonusHandler->OnBonusApplied.Subscribe([this](common::BonusType) { HandleBonusApplied(); });
    _disposable.Add(_bonusHandler->AreBonusesEnded.Subscribe([this] { HandleAllBonusesEnded(); }));
    _disposable.Add(_model->Stamina.Subscribe([this](float) { CheckIfStaminaEnded(); }));
    // Has to come before the wait: the ticks are what call the controller's Update while
    // StartMoving is pending.
    _fixedUpdate->AddListener(*this);

    // If this throws or is cancelled, nothing below runs: the curtain is not hidden and touch
    // input is not enabled here.
    co_await _playerController->StartMoving(token);

    _chestService->Setup();
    _tutorialService->ProcessCurrentState();
    _curtain->Hide();
    _inputService->Enable(true);
}

engine::Task<> IdleGameLoopState::Exit(engine::CancellationToken) {
    Unwire();
    _bonusApplied.Dispose();
    _playerController->Cleanup();
    _roadService->Cleanup();
    _fixedUpdate->RemoveListener(*this);
    co_return;
}

void IdleGameLoopState::Tick(float deltaTime) {
    _playerController->Update(deltaTime);
    _npcService->Update(deltaTime);
    // The distance is read after the car's update, so a move made in this step already counts for
    // the road.
    _roadService->Update(deltaTime, _model->PathDistance);
    _chestService->Update();
}

// Can run twice, and after Exit as well, so each call here has to tolerate being repeated.
void IdleGameLoopState::DisposeInternal() {
    Unwire();
    _fixedUpdate->RemoveListener(*this);
    _npcService->Dispose();
    _roadService->Dispose();
    _disposable.Dispose();
}

void IdleGameLoopState::Unwire() {
    _previewSubscription.Unsubscribe();
    _tuningOpenedSubscription.Unsubscribe();
    _touchStart.Dispose();
    _touchEnd.Dispose();
    // Comes last, so that a touch end raised by switching input off would find no handler here.
    _inputService->Enable(false);
}

void IdleGameLoopState::HandlePreview(const shared::IdleTuningPreviewSignal& signal) {
    _inputService->Enable(!signal.IsPreview);
}

void IdleGameLoopState::HandleTuningOpened(const shared::IdleTuningOpenedSignal& signal) {
    if (!signal.Show) {
        _chestService->RemoveBlockReason(IdleDistanceChestService::TuningReason);
        return;
    }
    // A finger may still be down when the panel opens, so the input is ended before the chests
    // pause. Closing takes the early return above and only lifts the pause.
    _inputService->ForciblyEndInput();
    _chestService->AddBlockReason(IdleDistanceChestService::TuningReason);
}

// Runs for each bonus applied, while the reason is lifted once, when all have ended. A second
// bonus started during the first makes two adds and one removal, so a reason has to be either
// present or absent, not tallied.
void IdleGameLoopState::HandleBonusApplied() {
    _chestService->AddBlockReason(IdleDistanceChestService::BonusReason);
}

void IdleGameLoopState::HandleAllBonusesEnded() {
    _chestService->RemoveBlockReason(IdleDistanceChestService::BonusReason);
}

void IdleGameLoopState::StartCarAcceleration() {
    _playerController->StartAcceleration();
}

void IdleGameLoopState::StopCarAcceleration() {
    _playerController->StopAcceleration();
}

// Runs on each stamina change and asks the model instead of using the new value. An empty stamina
// breaks the acceleration; a lifted finger goes through StopAcceleration.
void IdleGameLoopState::CheckIfStaminaEnded() {
    if (_model->IsStaminaEmpty()) _playerController->BreakAcceleration();
}

}  // namespace game::idle
