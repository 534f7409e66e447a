/*
 * Answers time queries from the current world's clock, looked up afresh on each call, and lets one
 * flag turn the frame and step durations to 0. That flag leaves the engine's clock alone, so
 * `PassedTime` and `UtcNow` ignore it.
 */
#include "common/framework/ticks/PausableTimeService.h"

#include "engine/device/Platform.h"
#include "engine/scene/World.h"

namespace common {
namespace {

const engine::Time& Clock() {
    return engine::World::Current().GetTime();
}

}  // namespace

std::chrono::system_clock::time_point PausableTimeService::UtcNow() const {
    return engine::Platform::Of(engine::World::Current()).UtcNow();
}

float PausableTimeService::DeltaTime() const {
    // Inside a physics step the engine's frame delta is the step; the frame runner only ticks between frames.
    const engine::Time& time = Clock();
    return _paused ? 0 : time.InStep ? time.FixedDeltaTime : time.DeltaTime;
}

float PausableTimeService::PassedTime() const {
    return float(Clock().Seconds);
}

float PausableTimeService::FixedDeltaTime() const {
    return _paused ? 0 : Clock().FixedDeltaTime;
}

std::int32_t PausableTimeService::DeltaTimeMilliseconds() const {
    // The cast drops the fraction: a 0.0167 s frame gives 16, and one under a millisecond gives 0.
    return _paused ? 0 : std::int32_t(DeltaTime() * 1000.0f);
}

std::int32_t PausableTimeService::FixedDeltaTimeMilliseconds() const {
    return _paused ? 0 : std::int32_t(FixedDeltaTime() * 1000.0f);
}

void PausableTimeService::UpdateTimeScale(float timeScale) {
    engine::Time& time = engine::World::Current().GetTime();
    time.TimeScale = timeScale;
    // A scale of 0.5 makes the step 0.01 s.
    time.FixedDeltaTime = time.TimeScale * FixedTimeStep;
}

}  // namespace common
