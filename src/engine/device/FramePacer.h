// Keeps the frame loop at a target rate by sleeping, since the window runs with vsync off.
#pragma once

#include <chrono>

namespace engine {

class FramePacer final {
public:
    /// `framesPerSecond` of 0 or less never sleeps.
    explicit FramePacer(int framesPerSecond = 60) { SetTargetFrameRate(framesPerSecond); }

    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return _rate; }

    /// Sleeps until the next frame is due and returns the real seconds since the previous call (0 the first time).
    /// A frame that ran late does not make the next ones hurry: the schedule restarts from now.
    double Wait();

private:
    using Clock = std::chrono::steady_clock;
    int _rate = 60;
    Clock::duration _period{};
    Clock::time_point _due{};
    Clock::time_point _last{};
    bool _started = false;
};

}  // namespace engine
