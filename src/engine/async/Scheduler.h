// Resumes suspended tasks at their points of the frame: the next frame, the next physics step, the end of a step,
// after a delay, or once a condition holds.
#pragma once

#include <coroutine>
#include <functional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/WaitList.h"

namespace engine {

struct Time;

/// One suspended wait. It sits in one of the scheduler's lists until it is due or cancelled.
struct Wait : WaitNode {
    enum class Kind { Frame, Step, EndOfStep, ScaledDelay, UnscaledDelay, Until };
    Kind What = Kind::Frame;
    std::coroutine_handle<> Waiter;
    CancellationToken Token;
    double Due = 0;               // For delays: the clock reading at which it resumes.
    std::int64_t NotBefore = 0;   // Frame waits resume from this frame on.
    std::function<bool()> Until;  // For condition waits.
    bool Cancelled = false;       // Set when it resumes because of its token.
};

class Scheduler final {
public:
    explicit Scheduler(const Time& time) : _time(&time) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    void Suspend(Wait& wait);
    /// Frames are destroyed here, not where their owner ended, when they were running at that moment.
    void DestroyLater(std::coroutine_handle<> frame) { _doomed.push_back(frame); }

    // Called by the world at its points of the frame.
    void RunFrameWaits();
    void RunStepWaits() { RunList(_steps); }
    void RunEndOfStepWaits() { RunList(_endOfSteps); }
    void DestroyDoomed();

    std::size_t Waiting() const;

private:
    void RunList(WaitList& list);
    static void Resume(Wait& wait, bool cancelled);

    const Time* _time;
    WaitList _frames, _steps, _endOfSteps, _delays, _untils;
    WaitList _due;  // What a pass is resuming now.
    std::vector<std::coroutine_handle<>> _doomed;
};

}  // namespace engine
