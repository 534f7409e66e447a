// What a task can wait for: the next frame or physics step, the end of a step, a delay or a condition.
#pragma once

#include <functional>

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"

namespace engine {

/// A wait handed to the scheduler. Cancellation through its token throws `OperationCanceled` into the task.
struct ScheduledWait {
    Wait State;

    bool await_ready() const {
        return State.Token.IsCancellationRequested() || (State.What == Wait::Kind::Until && State.Until());
    }
    bool await_suspend(std::coroutine_handle<> frame) {
        State.Waiter = frame;
        CurrentScheduler().Suspend(State);
        return true;
    }
    void await_resume() const {
        if (State.Cancelled || State.Token.IsCancellationRequested()) throw OperationCanceled();
    }
};

inline ScheduledWait MakeWait(Wait::Kind kind, CancellationToken token) {
    ScheduledWait wait;
    wait.State.What = kind;
    wait.State.Token = std::move(token);
    return wait;
}

/// Resumes in the task pass of the next frame (of this frame, when awaited during its physics steps).
inline ScheduledWait NextFrame(CancellationToken token = {}) {
    return MakeWait(Wait::Kind::Frame, std::move(token));
}
/// Resumes after the next physics step's simulation and triggers.
inline ScheduledWait NextStep(CancellationToken token = {}) {
    return MakeWait(Wait::Kind::Step, std::move(token));
}
/// Resumes at the very end of the next physics step.
inline ScheduledWait EndOfStep(CancellationToken token = {}) {
    return MakeWait(Wait::Kind::EndOfStep, std::move(token));
}

enum class DelayClock { Scaled, Unscaled };

/// Resumes in the first frame whose clock has passed `seconds` from now; 0 or less waits one frame.
ScheduledWait Delay(double seconds, DelayClock clock = DelayClock::Scaled, CancellationToken token = {});
/// Checks `condition` now and then once a frame; resumes when it holds.
ScheduledWait WaitUntil(std::function<bool()> condition, CancellationToken token = {});

}  // namespace engine
