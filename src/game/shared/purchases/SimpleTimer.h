// A countdown driven every frame by its container, raising an event once when the time has passed.
#pragma once

#include "engine/async/Subject.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"

namespace common {
class ITimeService;
}

namespace game::shared {

/// Counts the time service's frame delta, so it stands still while time is paused. Stopped when made.
class SimpleTimer final : public engine::ITickable {
public:
    using Inject = engine::Deps<common::ITimeService&>;

    explicit SimpleTimer(common::ITimeService& time) : _time(&time) {}

    /// Raised once when the summed deltas reach the expiry time; the timer is stopped after the handlers ran, so a
    /// handler that relaunches it finds it stopped again.
    engine::Subject<> OnExpired;

    bool IsRunning() const { return _isRunning; }
    /// Seconds; changes nothing else.
    void SetTime(float seconds) { _expireTime = seconds; }
    /// Sets the expiry time, clears the elapsed time and starts.
    void Launch(float seconds);
    /// Clears the elapsed time and starts with the expiry time already set.
    void Launch();
    /// Keeps the elapsed time.
    void Stop() { _isRunning = false; }

    void Tick() override;

private:
    common::ITimeService* _time;
    float _expireTime = 0;
    float _passedTime = 0;
    bool _isRunning = false;
};

}  // namespace game::shared
