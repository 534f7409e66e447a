// Pays the idle player while the finger is held: dollars for every stretch of road driven, the stretch shrinking as
// the car nears its maximal speed, and dollars for every traffic car overtaken.
#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"
#include "engine/scene/Handle.h"

namespace game::shared {
class PlayerSoundController;
class ResourceService;
}  // namespace game::shared

namespace game::idle {

class IOvertakeCar;
class IdlePlayerIncomeEmitView;
class IdlePlayerModel;
class IdlePlayerStatsProvider;

/// One per Idle scene. Between `StartIncomeAdd` and `StopIncomeAdd` it gathers, at the end of every physics step, the
/// distance the movement wrote into the model for that step, and once the gathered distance exceeds the interval it
/// pays once and starts over from 0 (the excess is dropped). What is gathered stays over a stop for the next start.
/// While switched off by `EnableIncomeAdd`, neither distance nor overtakes pay, and distance driven meanwhile is
/// lost. The number view is optional.
class IncomeAddService final : public engine::IDisposable {
public:
    using Inject = engine::Deps<shared::ResourceService&, IdlePlayerModel&, IdlePlayerStatsProvider&,
                                shared::PlayerSoundController&>;

    IncomeAddService(shared::ResourceService& resourcesService, IdlePlayerModel& playerModel,
                     IdlePlayerStatsProvider& statsProvider, shared::PlayerSoundController& soundController);
    IncomeAddService(const IncomeAddService&) = delete;
    IncomeAddService& operator=(const IncomeAddService&) = delete;
    ~IncomeAddService() override;

    /// The car's floating numbers; set once with the car, before any acceleration.
    void Setup(IdlePlayerIncomeEmitView* incomeEmitView);
    /// Starts the distance income, replacing a run under way.
    void StartIncomeAdd();
    /// Ends the distance income and drops the model's pending distance.
    void StopIncomeAdd();
    void EnableIncomeAdd(bool enable) { _enabled = enable; }
    /// Pays one overtake of `overtakenNpc`, unless switched off.
    void AddOvertakeIncome(IOvertakeCar& overtakenNpc);
    void Dispose() override;

    /// World units between payments at the model's speed now.
    float GetDistanceToIncome() const;
    /// Gathered towards the next payment.
    float PassedDistance() const { return _passedDistance; }
    bool Enabled() const { return _enabled; }

private:
    void ResetTask();
    engine::Task<> StartIncome(engine::CancellationToken token);
    void PayDistance();

    shared::ResourceService* _resourcesService;
    IdlePlayerModel* _playerModel;
    IdlePlayerStatsProvider* _statsProvider;
    shared::PlayerSoundController* _soundController;
    engine::CancellationSource _cts;  // Of the run under way; a new one at every start and stop.
    float _passedDistance = 0;        // World units.
    bool _enabled = true;
    engine::Handle<IdlePlayerIncomeEmitView> _incomeEmitView;
    engine::Lifetime _life;  // Owns the run; ends first when the service goes.
};

}  // namespace game::idle
