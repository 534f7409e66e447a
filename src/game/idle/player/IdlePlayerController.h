// The front of the idle player's car that the loop, the tuning purchase and the tutorial call: it couples the
// acceleration to the stamina and the income, pays overtakes while the finger is held, and plays the car's upgrade
// and tuning effects.
#pragma once

#include <memory>

#include "common/data/configs/DetailCategory.h"
#include "common/data/configs/StatType.h"
#include "engine/async/Cancellation.h"
#include "engine/async/CompositeSubscription.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"
#include "engine/scene/Handle.h"

namespace game::shared {
class CarDetailHandleService;
class ICarAnimationStatsProvider;
class PathHandleService;
class PlayerSoundController;
class PlayerStatsHandler;
}  // namespace game::shared

namespace game::idle {

class IOvertakeCar;
class IdlePlayerCar;
class IdlePlayerFresnelAnimator;
class IdlePlayerModel;
class IdlePlayerMoveController;
class IncomeAddService;
class StaminaHandleService;

/// One per Idle scene. `Setup` with the car once it is made, `Initialize` once the road is laid, `StartMoving` when
/// the loop starts, then `Update` every physics step. A press while the stamina is blocked does nothing, and so does
/// a press whose first stamina loss empties the stamina: the press is broken off at once.
class IdlePlayerController final : public engine::IDisposable {
public:
    using Inject = engine::Deps<StaminaHandleService&, shared::CarDetailHandleService&, shared::PlayerSoundController&,
                                IdlePlayerMoveController&, IncomeAddService&, IdlePlayerFresnelAnimator&,
                                shared::PlayerStatsHandler&, IdlePlayerModel&>;

    /// Scaled seconds the car drives at its minimal speed before the loop lets the finger in.
    static constexpr float StartDelaySeconds = 0.5f;

    IdlePlayerController(StaminaHandleService& staminaHandleService,
                         shared::CarDetailHandleService& detailHandleService,
                         shared::PlayerSoundController& soundController, IdlePlayerMoveController& moveController,
                         IncomeAddService& incomeAddService, IdlePlayerFresnelAnimator& fresnelAnimator,
                         shared::PlayerStatsHandler& statsHandler, IdlePlayerModel& model);
    ~IdlePlayerController() override;

    /// Dresses the car in its saved details, hands it to the movement and the income and makes its sounds.
    void Setup(shared::PathHandleService& pathHandle, IdlePlayerCar& car,
               std::shared_ptr<const shared::ICarAnimationStatsProvider> stats);
    /// Puts the car on the road at `startDistance` and starts listening for overtakes and upgrades.
    void Initialize(float startDistance);
    /// Sets off at the minimal speed; completes once the car's loops have started and `StartDelaySeconds` have
    /// passed. The token cancels only the delay.
    engine::Task<> StartMoving(engine::CancellationToken token);
    void Update(float deltaTime);

    void StartAcceleration();
    void StopAcceleration();
    /// The stamina ran out: a release with the block on a new press, and steam.
    void BreakAcceleration();
    void EnableIncomeAdd(bool enable);
    void AnimateTuningPurchased();
    void UpdateMaterials(common::DetailCategory category);
    /// Stops the distance income.
    void Cleanup();
    void Dispose() override;

    bool ShouldAddIncomeForOvertake() const { return _shouldAddIncomeForOvertake; }
    IdlePlayerCar* Car() const { return _car.Get(); }

private:
    void HandleStatUpgraded(common::StatType stat);
    void HandleOvertake(IOvertakeCar* overtakenNpc);

    engine::CompositeSubscription _disposable;
    StaminaHandleService* _staminaHandleService;
    shared::CarDetailHandleService* _detailHandleService;
    shared::PlayerSoundController* _soundController;
    IdlePlayerMoveController* _moveController;
    IncomeAddService* _incomeAddService;
    IdlePlayerFresnelAnimator* _fresnelAnimator;
    shared::PlayerStatsHandler* _statsHandler;
    IdlePlayerModel* _model;
    std::shared_ptr<const shared::ICarAnimationStatsProvider> _stats;
    engine::Handle<IdlePlayerCar> _car;
    engine::Subscription _statUpgrades;
    bool _shouldAddIncomeForOvertake = false;  // From the start to the end of an acceleration.
};

}  // namespace game::idle
