// The game's clocks: frame and physics-step durations that read 0 while time is stopped, and the time scale.
#pragma once

#include <chrono>
#include <cstdint>

namespace common {

class ITimeService {
public:
    virtual ~ITimeService() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    /// Scaled seconds of the last frame; 0 while stopped.
    virtual float DeltaTime() const = 0;
    /// Scaled seconds since the start; stopping does not affect it.
    virtual float PassedTime() const = 0;
    /// Seconds of a physics step; 0 while stopped.
    virtual float FixedDeltaTime() const = 0;
    /// The durations times 1000 in single precision, truncated toward zero.
    virtual std::int32_t DeltaTimeMilliseconds() const = 0;
    virtual std::int32_t FixedDeltaTimeMilliseconds() const = 0;
    /// Sets the time scale, then the physics step to it times 0.02 s, so physics keeps 50 steps a real second.
    virtual void UpdateTimeScale(float timeScale) = 0;
    virtual void StopTime() = 0;
    virtual void StartTime() = 0;
};

}  // namespace common
