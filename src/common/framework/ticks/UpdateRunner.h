// Ticks the services that need a call every frame (touch input, the garage camera) or every physics step (the idle
// or race loop).
#pragma once

#include "common/framework/ticks/ITimeService.h"
#include "common/framework/ticks/TickListeners.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"

namespace common {

/// What both runners share: the listeners, the pause switch and the time service.
class TickRunner : public ITickSource {
public:
    using Inject = engine::Deps<ITimeService&>;
    using Interfaces = engine::Implements<ITickSource>;
    explicit TickRunner(ITimeService& time) : _time(&time) {}

    void AddListener(ITickListener& listener) final { _listeners.Add(listener); }
    void RemoveListener(ITickListener& listener) final { _listeners.Remove(listener); }
    void Pause() final { _isRunning = false; }
    void Unpause() final { _isRunning = true; }

protected:
    /// `delta` reads the time service anew for each listener.
    template <typename Delta>
    void Pass(Delta delta) {
        if (_isRunning) _listeners.Tick([this, delta] { return (_time->*delta)(); });
    }

private:
    TickListeners _listeners;
    ITimeService* _time;
    bool _isRunning = true;
};

/// Once a frame, from the container's frame hook, with `ITimeService::DeltaTime`.
class UpdateRunner final : public TickRunner, public engine::ITickable {
public:
    using TickRunner::TickRunner;
    void Tick() override { Pass(&ITimeService::DeltaTime); }
};

/// Once a physics step, from the container's step hook, with `ITimeService::FixedDeltaTime`.
class FixedUpdateRunner final : public TickRunner, public engine::IFixedTickable {
public:
    using TickRunner::TickRunner;
    void FixedTick() override { Pass(&ITimeService::FixedDeltaTime); }
};

}  // namespace common
