/*
 * Sums frame deltas while running and raises its event on the tick that reaches the expiry time.
 */
#include "game/shared/purchases/SimpleTimer.h"

#include "common/framework/ticks/ITimeService.h"

namespace game::shared {

void SimpleTimer::Launch(float seconds) {
    _expireTime = seconds;
    Launch();
}

void SimpleTimer::Launch() {
    _passedTime = 0;
    _isRunning = true;
}

void SimpleTimer::Tick() {
    if (!_isRunning) return;
    _passedTime += _time->DeltaTime();
    // With 1 second set and deltas of 0.4, the third tick expires, at 1.2.
    if (_passedTime < _expireTime) return;
    OnExpired.OnNext();
    _isRunning = false;
}

}  // namespace game::shared
