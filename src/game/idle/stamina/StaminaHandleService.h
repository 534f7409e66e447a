// The idle player's stamina, shown as the engine's heat: drained every physics step while the finger is held,
// refilled at a steady rate once it is lifted, and, when it runs out, a short block on a new acceleration.
#pragma once

#include "common/data/configs/StatType.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/async/TweenHandle.h"
#include "engine/core/Lifetime.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"

namespace game::shared {
class PlayerStatsHandler;
}

namespace game::idle {

class IdlePlayerModel;
class IdlePlayerStatsProvider;

/// One per Idle scene. Keeps the model's `Stamina` (in the stamina stat's units, never below 0) and `StaminaPercent`
/// (over the stamina stat, read anew each time) current. The drain takes one loss at its start and one at the end of
/// every physics step after; the refill tweens to the stamina stat over the spent share of `StaminaRecoverTime`, so
/// the rate is the same from any level. Both the refill and the block run on scaled frame time. A drain and a refill
/// never run together: starting either stops the other. Disposing stops both.
class StaminaHandleService final : public engine::IInitializable, public engine::IDisposable {
public:
    using Inject = engine::Deps<shared::PlayerStatsHandler&, IdlePlayerModel&, IdlePlayerStatsProvider&>;

    StaminaHandleService(shared::PlayerStatsHandler& statsHandler, IdlePlayerModel& model,
                         IdlePlayerStatsProvider& idleStats);
    StaminaHandleService(const StaminaHandleService&) = delete;
    StaminaHandleService& operator=(const StaminaHandleService&) = delete;
    ~StaminaHandleService() override;

    /// Listens for stamina upgrades.
    void Initialize() override;
    void Dispose() override;

    /// Starts the drain, stopping a refill where it is. The player controller does not call it while blocked.
    void StartStaminaLose();
    /// Starts the refill, unless one runs or a block is on.
    void StartStaminaRecovery();
    /// As StartStaminaRecovery, and blocks a new acceleration for `StaminaRecoverCooldownOnOverflow` seconds: the
    /// stamina has run out.
    void StartStaminaRecoveryWithCooldownForLose();

    /// From the moment the stamina ran out until the block's delay has passed.
    bool IsBlocked() const { return _isBlocked; }
    void SetIsBlocked(bool blocked) { _isBlocked = blocked; }
    bool IsRecovering() const { return _isRecovering; }

private:
    void ResetTask();
    engine::Task<> StaminaLose(engine::CancellationToken token);
    void StaminaRecover(float delay);
    void UpdateStaminaPercent();
    void UpdateCurrentHandledStamina(common::StatType stat);

    shared::PlayerStatsHandler* _statsHandler;
    IdlePlayerModel* _model;
    IdlePlayerStatsProvider* _idleStats;
    engine::CancellationSource _cts;  // Of the drain under way; a new one at every drain and refill start.
    engine::TweenHandle _staminaRecoverTween;
    engine::TweenHandle _blockRecoverTween;
    engine::Subscription _statUpgrades;
    bool _isBlocked = false;
    bool _isRecovering = false;
    engine::Lifetime _life;  // Owns the drain and both tweens; ends first when the service goes.
};

}  // namespace game::idle
