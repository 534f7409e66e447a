/*
 * Drains the player's stamina step by step or refills it with a tween, never both: every start
 * goes through ResetTask, which stops the other. Both write Stamina and then StaminaPercent in the
 * model. _isRecovering marks a running refill and _isBlocked a cooldown, and either one refuses a
 * new recovery start. Initialize subscribes to stat upgrades, so that a running refill follows a
 * changed maximum.
 */
#include "game/idle/stamina/StaminaHandleService.h"

#include <algorithm>

#include "engine/async/Ease.h"
#include "engine/async/Tween.h"
#include "engine/async/Waits.h"
#include "game/idle/IdleGameplayConstants.h"
#include "game/idle/player/IdlePlayerModel.h"
#include "game/idle/player/IdlePlayerStatsProvider.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::idle {

StaminaHandleService::StaminaHandleService(shared::PlayerStatsHandler& statsHandler, IdlePlayerModel& model,
                                           IdlePlayerStatsProvider& idleStats)
    : _statsHandler(&statsHandler), _model(&model), _idleStats(&idleStats) {}

StaminaHandleService::~StaminaHandleService() {
    Dispose();
}

void StaminaHandleService::Initialize() {
    _statUpgrades =
        _statsHandler->OnStatUpgraded.Subscribe([this](common::StatType stat) { UpdateCurrentHandledStamina(stat); });
}

// Must bear a second call, because the destructor calls it again after an explicit Dispose.
void StaminaHandleService::Dispose() {
    _statUpgrades.Dispose();
    _cts.Cancel();
    _life.End();
}

void StaminaHandleService::StartStaminaLose() {
    ResetTask();
    StaminaLose(_cts.Token()).Forget(_life);
}

void StaminaHandleService::StartStaminaRecovery() {
    if (_isRecovering || _isBlocked) return;
    ResetTask();
    StaminaRecover(0);
}

void StaminaHandleService::StartStaminaRecoveryWithCooldownForLose() {
    if (_isRecovering || _isBlocked) return;
    ResetTask();
    StaminaRecover(IdleGameplayConstants::StaminaRecoverCooldownOnOverflow);
}

void StaminaHandleService::ResetTask() {
    _staminaRecoverTween.Kill();
    _cts.Reset();
}

engine::Task<> StaminaHandleService::StaminaLose(engine::CancellationToken token) {
    // Cleared before the loop, because emptying the stamina can request recovery from inside
    // SetValue, and that request is refused while the flag is set.
    _isRecovering = false;
    while (!token.IsCancellationRequested() && !_model->IsStaminaEmpty()) {
        // Reaching 0 breaks the acceleration from inside this call, which cancels `token`.
        _model->Stamina.SetValue(std::max(0.0f, _model->Stamina.Value() - _idleStats->StaminaLosePerTick()));
        UpdateStaminaPercent();
        co_await engine::EndOfStep(token);
    }
}

void StaminaHandleService::StaminaRecover(float delay) {
    _isRecovering = true;
    // Brings the percentage up to date with the current maximum before it sets the duration below.
    UpdateStaminaPercent();
    const float percent = _model->StaminaPercent.Value();
    const float recoverTime = _idleStats->StaminaRecoverTime();
    // The delay does not put off the refill, which starts at once below. It only refuses further
    // recovery starts until it has passed, even if a drain begins meanwhile.
    if (delay > 0) {
        _isBlocked = true;
        _blockRecoverTween = engine::Tween::DelayedCall(delay, [this] { _isBlocked = false; });
        _blockRecoverTween.SetOwner(_life);
    }
    // The recover time is that of a full refill, scaled by the missing share: at 0.25 full and a
    // time of 8, the tween lasts 6. With linear easing the rate is thus the same from any starting
    // level.
    _staminaRecoverTween = engine::Tween::To<float>([this] { return _model->Stamina.Value(); },
                                                    [this](float stamina) {
                                                        _model->Stamina.SetValue(stamina);
                                                        UpdateStaminaPercent();
                                                    },
                                                    _statsHandler->GetCurrentStamina(), (1 - percent) * recoverTime);
    _staminaRecoverTween.SetEase(engine::Ease::Linear).OnComplete([this] { _isRecovering = false; }).SetOwner(_life);
}

void StaminaHandleService::UpdateStaminaPercent() {
    const float maximum = _statsHandler->GetCurrentStamina();
    // A maximum of zero gives 0 instead of a division by zero.
    const float percent = maximum > 0 ? _model->Stamina.Value() / maximum : 0.0f;
    _model->StaminaPercent.SetValue(std::clamp(percent, 0.0f, 1.0f));
}

void StaminaHandleService::UpdateCurrentHandledStamina(common::StatType stat) {
    if (stat != common::StatType::Stamina || !_isRecovering) return;
    // The running tween still aims at the old maximum and would write Stamina alongside the new
    // one, so it is killed first. The zero delay leaves a running cooldown as it is.
    _staminaRecoverTween.Kill();
    StaminaRecover(0);
}

}  // namespace game::idle
