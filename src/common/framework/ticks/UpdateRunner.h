// Ticks the services that need a call every frame (touch input, the garage camera) or every physics step (the idle
// or race loop).
#pragma once

#include "common/framework/ticks/ITimeService.h"
#include "common/framework/ticks/TickListeners.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"

namespace common {

/// Once a frame, from the container's frame hook, with `ITimeService::DeltaTime`.
class UpdateRunner final : public ITickSource, public engine::ITickable {
public:
    using Inject = engine::Deps<ITimeService&>;
    using Interfaces = engine::Implements<ITickSource>;
    explicit UpdateRunner(ITimeService& time) : _time(&time) {}

    void Tick() override {
        if (_isRunning) _listeners.Tick([this] { return _time->DeltaTime(); });
    }
    void AddListener(ITickListener& listener) override { _listeners.Add(listener); }
    void RemoveListener(ITickListener& listener) override { _listeners.Remove(listener); }
    void Pause() override { _isRunning = false; }
    void Unpause() override { _isRunning = true; }

private:
    TickListeners _listeners;
    ITimeService* _time;
    bool _isRunning = true;
};

/// Once a physics step, from the container's step hook, with `ITimeService::FixedDeltaTime`.
class FixedUpdateRunner final : public ITickSource, public engine::IFixedTickable {
public:
    using Inject = engine::Deps<ITimeService&>;
    using Interfaces = engine::Implements<ITickSource>;
    explicit FixedUpdateRunner(ITimeService& time) : _time(&time) {}

    void FixedTick() override {
        if (_isRunning) _listeners.Tick([this] { return _time->FixedDeltaTime(); });
    }
    void AddListener(ITickListener& listener) override { _listeners.Add(listener); }
    void RemoveListener(ITickListener& listener) override { _listeners.Remove(listener); }
    void Pause() override { _isRunning = false; }
    void Unpause() override { _isRunning = true; }

private:
    TickListeners _listeners;
    ITimeService* _time;
    bool _isRunning = true;
};

}  // namespace common
