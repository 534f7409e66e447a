// The time service over the engine's clocks, which can be stopped without touching the time scale.
#pragma once

#include "common/framework/ticks/ITimeService.h"
#include "engine/inject/Deps.h"

namespace common {

class PausableTimeService final : public ITimeService {
public:
    using Interfaces = engine::Implements<ITimeService>;
    static constexpr float FixedTimeStep = 0.02f;

    std::chrono::system_clock::time_point UtcNow() const override;
    float DeltaTime() const override;
    float PassedTime() const override;
    float FixedDeltaTime() const override;
    std::int32_t DeltaTimeMilliseconds() const override;
    std::int32_t FixedDeltaTimeMilliseconds() const override;
    void UpdateTimeScale(float timeScale) override;
    void StopTime() override { _paused = true; }
    void StartTime() override { _paused = false; }

private:
    bool _paused = false;
};

}  // namespace common
