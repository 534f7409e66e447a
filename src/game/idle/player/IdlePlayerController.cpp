/*
 * Coordinates the services around the player's car and holds little state itself. A press starts
 * income, stamina loss and movement in that order; a release or a break undoes all three.
 * Overtakes arrive from the move controller and upgrades from the stats handler, each through a
 * subscription made in Initialize. The overtake flag ties the two halves together, since it
 * decides whether an overtake event leads to a payment.
 */
#include "game/idle/player/IdlePlayerController.h"

#include "engine/async/Waits.h"
#include "engine/async/WhenAll.h"
#include "engine/scene/Node.h"
#include "game/idle/income/IncomeAddService.h"
#include "game/idle/player/IOvertakeTraffic.h"
#include "game/idle/player/IdleCarAnimator.h"
#include "game/idle/player/IdlePlayerCar.h"
#include "game/idle/player/IdlePlayerFresnelAnimator.h"
#include "game/idle/player/IdlePlayerModel.h"
#include "game/idle/player/IdlePlayerMoveController.h"
#include "game/idle/stamina/StaminaHandleService.h"
#include "game/shared/cars/ICarAnimationStatsProvider.h"
#include "game/shared/details/CarDetailHandleService.h"
#include "game/shared/sound/PlayerSoundController.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::idle {

namespace {

// The token is taken by value, so the coroutine frame holds its own while the delay is pending.
engine::Task<> ScaledDelay(float seconds, engine::CancellationToken token) {
    co_await engine::Delay(seconds, engine::DelayClock::Scaled, std::move(token));
}

}  // namespace

IdlePlayerController::IdlePlayerController(StaminaHandleService& staminaHandleService,
                                           shared::CarDetailHandleService& detailHandleService,
                                           shared::PlayerSoundController& soundController,
                                           IdlePlayerMoveController& moveController, IncomeAddService& incomeAddService,
                                           IdlePlayerFresnelAnimator& fresnelAnimator,
                                           shared::PlayerStatsHandler& statsHandler, IdlePlayerModel& model)
    : _staminaHandleService(&staminaHandleService),
      _detailHandleService(&detailHandleService),
      _soundController(&soundController),
      _moveController(&moveController),
      _incomeAddService(&incomeAddService),
      _fresnelAnimator(&fresnelAnimator),
      _statsHandler(&statsHandler),
      _model(&model) {}

IdlePlayerController::~IdlePlayerController() {
    _statUpgrades.Dispose();
    _disposable.Dispose();
}

void IdlePlayerController::Setup(shared::PathHandleService& pathHandle, IdlePlayerCar& car,
                                 std::shared_ptr<const shared::ICarAnimationStatsProvider> stats) {
    _car = &car;
    // Kept for Initialize, which passes it to the movement; Setup therefore has to come first.
    _stats = std::move(stats);
    if (shared::CarDetailsHolder* holder = car.DetailsHolder()) _detailHandleService->Setup(*holder);
    _fresnelAnimator->Setup(car);
    _moveController->Setup(pathHandle, car);
    _incomeAddService->Setup(car.IncomeEmitView());
    _soundController->Setup();
}

void IdlePlayerController::Initialize(float startDistance) {
    _moveController->Initialize(_stats, startDistance);
    // Meant to run once per setup: a second call would add another overtake subscription beside
    // the first, and each overtake would then be handled twice.
    _disposable.Add(
        _moveController->CaughtUpOvertakeCar().Subscribe([this](IOvertakeCar* car) { HandleOvertake(car); }));
    // The car has been handed over and dressed in Setup by now, so the glow collects the materials
    // it really wears.
    _fresnelAnimator->UpdateMaterials();
    _statUpgrades =
        _statsHandler->OnStatUpgraded.Subscribe([this](common::StatType stat) { HandleStatUpgraded(stat); });
}

engine::Task<> IdlePlayerController::StartMoving(engine::CancellationToken token) {
    _moveController->StartSlowMove();
    // Both waits run side by side, so the longer one decides: sounds ready after 0.2 s still wait
    // for the 0.5 s delay, while sounds taking 0.8 s make it 0.8 s.
    co_await engine::WhenAll(_soundController->StartSoundPlay(), ScaledDelay(StartDelaySeconds, std::move(token)));
}

void IdlePlayerController::Update(float deltaTime) {
    _moveController->Move(deltaTime);
}

void IdlePlayerController::StartAcceleration() {
    if (_staminaHandleService->IsBlocked()) return;
    // The flag and the income go on before the stamina loss, because that call can already lead to
    // BreakAcceleration, which switches both off. Set afterwards, they would stay on for a press
    // that has ended.
    _shouldAddIncomeForOvertake = true;
    _incomeAddService->StartIncomeAdd();
    _staminaHandleService->StartStaminaLose();
    if (_model->IsStaminaEmpty()) {
        // The first loss emptied the stamina, and the loop's watcher has broken the press off already; unless the
        // stamina was empty before it, when nothing changed to tell the watcher.
        if (!_staminaHandleService->IsBlocked()) BreakAcceleration();
        return;
    }
    // Movement comes last, so a press broken off by its first loss never speeds the car up.
    _moveController->StartAcceleration();
}

void IdlePlayerController::StopAcceleration() {
    // Cleared at the release, so a car passed while the speed is still falling earns nothing.
    _shouldAddIncomeForOvertake = false;
    _incomeAddService->StopIncomeAdd();
    _staminaHandleService->StartStaminaRecovery();
    _moveController->StopAcceleration();
}

void IdlePlayerController::BreakAcceleration() {
    _shouldAddIncomeForOvertake = false;
    // Unlike a plain release, this recovery brings the cooldown during which StartAcceleration
    // turns a new press away. It can run while StartAcceleration is still on the stack, which is
    // why that method checks the block again.
    _staminaHandleService->StartStaminaRecoveryWithCooldownForLose();
    _incomeAddService->StopIncomeAdd();
    _moveController->StopAcceleration();
    _soundController->PlaySteamOutcomeSound();
    if (_car && _car->EffectsAnimator()) _car->EffectsAnimator()->PlaySteamParticles();
}

void IdlePlayerController::EnableIncomeAdd(bool enable) {
    _incomeAddService->EnableIncomeAdd(enable);
}

void IdlePlayerController::AnimateTuningPurchased() {
    _soundController->PlayDetailChangeSound();
    if (_car && _car->EffectsAnimator()) _car->EffectsAnimator()->PlayTuningSetupParticle();
}

void IdlePlayerController::UpdateMaterials(common::DetailCategory category) {
    // The glow takes the new body materials.
    if (category == common::DetailCategory::Body_Paint) _fresnelAnimator->UpdateMaterials();
}

void IdlePlayerController::Cleanup() {
    // Dispose does not end the income run, so a caller that needs payments stopped before the
    // income service itself is disposed has to call this.
    _incomeAddService->StopIncomeAdd();
}

void IdlePlayerController::Dispose() {
    // Upgrade events are cut off first, so none can start an effect while the sounds are being
    // torn down.
    _statUpgrades.Dispose();
    _soundController->DisposeAllSounds();
    _disposable.Dispose();
}

void IdlePlayerController::HandleStatUpgraded(common::StatType stat) {
    // Particles are optional but the glow is not tied to them: a car without an effects component
    // still pulses on an upgrade.
    IdleCarAnimator* effects = _car ? _car->EffectsAnimator() : nullptr;
    switch (stat) {
        case common::StatType::Power:
            if (effects) effects->PlayPowerUpgradeParticle();
            _fresnelAnimator->PowerAnimateFresnel();
            return;
        case common::StatType::Income:
            if (effects) effects->PlayIncomeUpgradeParticle();
            _fresnelAnimator->IncomeAnimateFresnel();
            return;
        case common::StatType::Stamina:
            if (effects) effects->PlayStaminaUpgradeParticle();
            _fresnelAnimator->StaminaAnimateFresnel();
            return;
        default:
            return;
    }
}

void IdlePlayerController::HandleOvertake(IOvertakeCar* overtakenNpc) {
    if (!_shouldAddIncomeForOvertake || !overtakenNpc) return;
    // The point only places the sound; an overtaken car without one is still passed on for
    // payment.
    if (engine::Node* point = overtakenNpc->IncomePoint()) _soundController->PlayOvertakeIncomeSound(*point);
    _incomeAddService->AddOvertakeIncome(*overtakenNpc);
}

}  // namespace game::idle
