/*
 * Runs the countdown of a rewarded-ad card as a task that waits on unscaled time. Opening stores
 * the start time and the task; the time left is worked out from that start on each query, while
 * the task alone decides when the ad completes. Closing early drops the task, so completion is
 * never raised for that showing.
 */
#include "common/platform/ads/RewardedAdCard.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Waits.h"
#include "engine/scene/World.h"

namespace common {

void RewardedAdCard::Open() {
    if (_open) return;
    _open = true;
    _openedAt = engine::World::Current().GetTime().UnscaledSeconds;
    _countdown = Countdown();
}

// The flag falls before OnClosed, so handlers see a closed card and a nested Close does nothing.
void RewardedAdCard::Close() {
    if (!_open) return;
    _open = false;
    _countdown = {};
    OnClosed.OnNext();
}

double RewardedAdCard::SecondsLeft() const {
    if (!_open) return 0;
    const double passed = engine::World::Current().GetTime().UnscaledSeconds - _openedAt;
    return std::max(0.0, CountdownSeconds - passed);
}

// With 2.4 seconds left this gives "3". The lower limit of 1 keeps "0" off the card if the time
// has run out but the task has not yet resumed.
std::string RewardedAdCard::CountdownText() const {
    if (!_open) return {};
    return std::to_string(std::max(1, int(std::ceil(SecondsLeft()))));
}

engine::Task<> RewardedAdCard::Countdown() {
    co_await engine::Delay(CountdownSeconds, engine::DelayClock::Unscaled);
    // Cleared before the signals: a handler that calls Close then returns at once, which avoids a
    // second OnClosed and avoids destroying this task while it is running.
    _open = false;
    OnCompleted.OnNext();
    OnClosed.OnNext();
}

}  // namespace common
