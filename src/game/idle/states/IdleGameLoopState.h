// The Idle scene's endless state: touch input drives the car's acceleration, the stamina can break it off, and every
// physics step moves the car and streams the road.
#pragma once

#include "common/framework/ticks/ITickListener.h"
#include "engine/async/CompositeSubscription.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Deps.h"
#include "engine/inject/SignalSubscription.h"
#include "game/idle/states/IdleState.h"

namespace common {
class FixedUpdateRunner;
class IInputService;
class ILoadingCurtain;
class RateMeService;
}  // namespace common

namespace engine {
class SignalBus;
}

namespace game::shared {
class IdleTuningOpenedSignal;
class IdleTuningPreviewSignal;
}  // namespace game::shared

namespace game::idle {

class IIdleChestService;
class IIdleTutorial;
class IdleNPCService;
class IdleRoadService;
class IdlePlayerController;
class IdlePlayerModel;
class IdleStatsBonusHandler;

/// Touch input is off from the start of the entry until its very end, whatever switched it on before (the HUD's
/// set-up does): a touch while the car sets off starts nothing. Ticking starts with the physics step after the
/// registration, so the car already drives at its minimal speed while the entry waits.
///
/// The distance chests count after the car's movement in every step, and pause while the tuning panel is open
/// ("Tuning") and from a rewarded bonus until every bonus has ended ("Bonus").
///
/// The tutorial applies its stored stage once the car has set off and the chests are set up, before the curtain
/// goes.
class IdleGameLoopState final : public IdleState, public common::ITickListener {
public:
    using Inject = engine::Deps<IdleStatsBonusHandler&, IdleRoadService&, IdlePlayerController&, IdleNPCService&,
                                IIdleTutorial&, common::RateMeService&, IIdleChestService&, common::FixedUpdateRunner&,
                                common::IInputService&, IdlePlayerModel&, common::ILoadingCurtain&, engine::SignalBus&>;

    IdleGameLoopState(IdleStatsBonusHandler& bonusHandler, IdleRoadService& roadService,
                      IdlePlayerController& playerController, IdleNPCService& npcService,
                      IIdleTutorial& tutorialService, common::RateMeService& rateMeService,
                      IIdleChestService& chestService, common::FixedUpdateRunner& fixedUpdate,
                      common::IInputService& inputService, IdlePlayerModel& model, common::ILoadingCurtain& curtain,
                      engine::SignalBus& signalBus);

    /// Completes when the car has set off, the curtain has started to go and touch input is on.
    engine::Task<> Enter(engine::CancellationToken token) override;
    /// Tears the wiring down and completes at once; nothing leaves the loop, so only a change of state would.
    engine::Task<> Exit(engine::CancellationToken token) override;
    /// One physics step of `deltaTime` seconds.
    void Tick(float deltaTime) override;

private:
    void DisposeInternal() override;
    void HandlePreview(const shared::IdleTuningPreviewSignal& signal);
    void HandleTuningOpened(const shared::IdleTuningOpenedSignal& signal);
    void StartCarAcceleration();
    void StopCarAcceleration();
    void HandleBonusApplied();
    void HandleAllBonusesEnded();
    void CheckIfStaminaEnded();
    /// Drops the signal and touch handlers and switches touch input off.
    void Unwire();

    engine::CompositeSubscription _disposable;
    IdleStatsBonusHandler* _bonusHandler;
    IdleRoadService* _roadService;
    IdlePlayerController* _playerController;
    IdleNPCService* _npcService;
    IIdleTutorial* _tutorialService;
    common::RateMeService* _rateMeService;
    IIdleChestService* _chestService;
    common::FixedUpdateRunner* _fixedUpdate;
    common::IInputService* _inputService;
    IdlePlayerModel* _model;
    common::ILoadingCurtain* _curtain;
    engine::SignalBus* _signalBus;
    engine::SignalSubscription _previewSubscription;
    engine::SignalSubscription _tuningOpenedSubscription;
    engine::Subscription _touchStart;
    engine::Subscription _touchEnd;
    engine::Subscription _bonusApplied;
};

}  // namespace game::idle
