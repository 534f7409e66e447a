// The world's clocks: scaled game time, unscaled time and the fixed physics step.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    /// Game time runs at this rate; 0 pauses every scaled clock and runs no physics step.
    float TimeScale = 1;
    /// Game seconds per physics step. The step rate in real time stays 1 / (this / TimeScale).
    float FixedDeltaTime = 0.02f;
    /// Longest frame taken into account, in real seconds, so that a stall does not run a flood of steps.
    float MaxFrameSeconds = 1.0f / 3;
    int MaxStepsPerFrame = 8;

    // Read-only for the game; the world keeps them.
    float DeltaTime = 0;          ///< Scaled seconds of this frame, or of this step while a step runs.
    float UnscaledDeltaTime = 0;  ///< Real seconds of this frame.
    double Seconds = 0;           ///< Scaled seconds since the world started.
    double UnscaledSeconds = 0;
    double FixedSeconds = 0;  ///< Scaled seconds at the start of the current or last step.
    std::int64_t FrameCount = 0;
    std::int64_t StepCount = 0;
    bool InStep = false;
    /// How far the frame lies between the last step and the next, 0..1; drawing interpolates poses by it.
    float StepBlend = 1;
};

}  // namespace engine
