/*
 * Paces the loop against a due time that moves on by one period a frame, so small oversleeps do
 * not add up.
 */
#include "engine/device/FramePacer.h"

#include <thread>

namespace engine {

void FramePacer::SetTargetFrameRate(int framesPerSecond) {
    _rate = framesPerSecond;
    // A rate of 0 or less gives a zero period, which `Wait` takes as no sleeping.
    _period = framesPerSecond > 0
                  ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))
                  : Clock::duration{};
}

// With a period of 16 ms and a due time of 100, returning at 103 makes the next due time 116, but
// returning at 120 makes it 136.
double FramePacer::Wait() {
    Clock::time_point now = Clock::now();
    if (!_started) {
        _started = true;
        _last = now;
        _due = now + _period;
        return 0;
    }
    if (_period.count() > 0 && now < _due) {
        std::this_thread::sleep_until(_due);
        now = Clock::now();
    }
    const double seconds = std::chrono::duration<double>(now - _last).count();
    _last = now;
    // Late frames move the schedule instead of piling up debt.
    _due = now >= _due + _period ? now + _period : _due + _period;
    return seconds;
}

}  // namespace engine
