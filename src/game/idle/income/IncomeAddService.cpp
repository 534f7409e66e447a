/*
 * Turns driven distance and overtakes into dollars. A coroutine moves the model's per-step
 * distance into a running total, and PayDistance empties that total once it passes a threshold
 * worked out afresh from the current speed. Overtakes are paid directly by the caller and leave
 * the total alone. Both ways obey the same enabled flag.
 */
#include "game/idle/income/IncomeAddService.h"

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/scene/Node.h"
#include "game/idle/income/IdlePlayerIncomeEmitView.h"
#include "game/idle/player/IOvertakeTraffic.h"
#include "game/idle/player/IdlePlayerModel.h"
#include "game/idle/player/IdlePlayerStatsProvider.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/sound/PlayerSoundController.h"

namespace game::idle {

IncomeAddService::IncomeAddService(shared::ResourceService& resourcesService, IdlePlayerModel& playerModel,
                                   IdlePlayerStatsProvider& statsProvider,
                                   shared::PlayerSoundController& soundController)
    : _resourcesService(&resourcesService),
      _playerModel(&playerModel),
      _statsProvider(&statsProvider),
      _soundController(&soundController) {}

IncomeAddService::~IncomeAddService() {
    Dispose();
}

void IncomeAddService::Setup(IdlePlayerIncomeEmitView* incomeEmitView) {
    _incomeEmitView = incomeEmitView;
    if (incomeEmitView) incomeEmitView->Setup();
}

void IncomeAddService::StartIncomeAdd() {
    // Resetting first ends the old loop and gives the new one its own token; two live loops would
    // compete for the same model distance.
    ResetTask();
    StartIncome(_cts.Token()).Forget(_life);
}

void IncomeAddService::StopIncomeAdd() {
    _playerModel->PassedDistanceForIncomeAdd = 0;
    ResetTask();
}

void IncomeAddService::ResetTask() {
    _cts.Reset();
}

void IncomeAddService::Dispose() {
    _cts.Cancel();
    _life.End();
}

engine::Task<> IncomeAddService::StartIncome(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await engine::EndOfStep(token);
        if (!_enabled) continue;
        _passedDistance += _playerModel->PassedDistanceForIncomeAdd;
        // Taken distance is zeroed so that another pass before the next movement step cannot count
        // it twice.
        _playerModel->PassedDistanceForIncomeAdd = 0;
        // The comparison is strict: with an interval of 10, a total of exactly 10 waits and 10.3
        // pays.
        if (_passedDistance > GetDistanceToIncome()) PayDistance();
    }
}

void IncomeAddService::PayDistance() {
    _passedDistance = 0;
    const std::int32_t amount = _statsProvider->IncomeForPassedDistance();
    // The money is added before the view is looked up, so a car without a view still earns.
    _resourcesService->AddDollars(amount);
    if (IdlePlayerIncomeEmitView* view = _incomeEmitView.Get()) {
        view->EmitBaseIncome(amount);
        _soundController->PlayBaseIncomeSound(view->GetNode());
    }
}

void IncomeAddService::AddOvertakeIncome(IOvertakeCar& overtakenNpc) {
    if (!_enabled) return;
    const std::int32_t amount = _statsProvider->IncomePerOvertake();
    _resourcesService->AddDollars(amount);
    overtakenNpc.AnimateFresnel();
    if (IdlePlayerIncomeEmitView* view = _incomeEmitView.Get()) view->EmitOvertakeIncome(overtakenNpc, amount);
}

float IncomeAddService::GetDistanceToIncome() const {
    const float min = _statsProvider->MinSpeed();
    const float max = _statsProvider->MaxSpeed();
    const float speed = _playerModel->Speed.Value();
    // Equal speeds would divide by zero. With 10 and 30 as limits, speed 20 gives 0.5, and a
    // boosted 35 is clamped to 1.
    const float t = min == max ? 0.0f : std::clamp((speed - min) / (max - min), 0.0f, 1.0f);
    const float curve = _statsProvider->IncomeDistanceInterpolationCurve().Evaluate(t);
    // The curve is inverted so that a higher value shortens the interval: for 5 to 20, a curve
    // value of 0.8 gives 5 + 0.2 * 15 = 8.
    return _statsProvider->IncomeDistanceInterval().Lerp(1 - curve);
}

}  // namespace game::idle
