/*
 * Parks suspended coroutines in lists by kind of wait and resumes them when the world runs the
 * matching pass. Suspend files a wait; a pass first moves what is ready into `_due` and then
 * resumes from there, so a task that waits again during the pass is left for a later one.
 * Coroutine frames handed over for destruction stay in `_doomed` until DestroyDoomed runs.
 */
#include "engine/async/Scheduler.h"

#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

Scheduler& CurrentScheduler() {
    return World::Current().Tasks();
}

Lifetime& DefaultTaskOwner() {
    return World::Current().Active().Life();
}

// Rethrows to learn the error's type, so `error` must not be null. Cancellation is dropped without
// a log line, and its handler stands first so that the broader ones cannot take it.
void ReportUnobserved(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& failure) {
        Log::Error("Unobserved task failure: {}", failure.what());
    } catch (...) {
        Log::Error("Unobserved task failure of an unknown kind");
    }
}

Scheduler::~Scheduler() {
    // Frames still waiting now belong to owners that outlived the world; they are left alone, never resumed.
    DestroyDoomed();
}

void Scheduler::Suspend(Wait& wait) {
    switch (wait.What) {
        case Wait::Kind::Frame:
            _frames.PushBack(wait);
            break;
        case Wait::Kind::Step:
            _steps.PushBack(wait);
            break;
        case Wait::Kind::EndOfStep:
            _endOfSteps.PushBack(wait);
            break;
        case Wait::Kind::ScaledDelay:
        case Wait::Kind::UnscaledDelay:
            _delays.PushBack(wait);
            break;
        case Wait::Kind::Until:
            _untils.PushBack(wait);
            break;
    }
}

// The flag is set before the coroutine runs, as it may read it at once; `wait` is not touched
// afterwards, since it may not outlast the resume.
void Scheduler::Resume(Wait& wait, bool cancelled) {
    wait.Cancelled = cancelled;
    wait.Waiter.resume();
}

void Scheduler::RunList(WaitList& list) {
    // Take everything that is waiting now; what resumes and waits again goes to the fresh list.
    while (WaitNode* node = list.PopFront()) _due.PushBack(*node);
    while (WaitNode* node = _due.PopFront()) {
        auto& wait = static_cast<Wait&>(*node);
        // The token is read just before the resume, so a cancellation made by a task resumed
        // earlier in this pass still counts.
        Resume(wait, wait.Token.IsCancellationRequested());
    }
}

void Scheduler::RunFrameWaits() {
    // Cancelled step waits must end even while no step runs (a time scale of 0).
    for (WaitList* list : {&_steps, &_endOfSteps}) {
        for (WaitNode* node = list->Front(); node;) {
            // Taken before the move, because pushing the node onto `_due` changes its links.
            WaitNode* next = WaitList::Next(*node);
            if (static_cast<Wait&>(*node).Token.IsCancellationRequested()) _due.PushBack(*node);
            node = next;
        }
    }
    for (WaitNode* node = _delays.Front(); node;) {
        WaitNode* next = WaitList::Next(*node);
        auto& wait = static_cast<Wait&>(*node);
        const double clock = wait.What == Wait::Kind::ScaledDelay ? _time->Seconds : _time->UnscaledSeconds;
        if (clock >= wait.Due || wait.Token.IsCancellationRequested()) _due.PushBack(wait);
        node = next;
    }
    // Conditions are asked before this pass resumes anything, and not at all once the token is
    // cancelled.
    for (WaitNode* node = _untils.Front(); node;) {
        WaitNode* next = WaitList::Next(*node);
        auto& wait = static_cast<Wait&>(*node);
        bool ready = wait.Token.IsCancellationRequested();
        if (!ready) {
            try {
                ready = wait.Until();
            } catch (const std::exception& failure) {
                Log::Error("A waited condition failed: {}", failure.what());
                // A condition that throws ends its wait instead of being asked again; with the
                // token replaced, cancelling the original no longer marks this wait as cancelled.
                wait.Token = {};
                ready = true;
            }
        }
        if (ready) _due.PushBack(wait);
        node = next;
    }
    while (WaitNode* node = _frames.PopFront()) _due.PushBack(*node);
    while (WaitNode* node = _due.PopFront()) {
        auto& wait = static_cast<Wait&>(*node);
        Resume(wait, wait.Token.IsCancellationRequested());
    }
}

void Scheduler::DestroyDoomed() {
    while (!_doomed.empty()) {
        // Destroying a frame runs destructors that may call DestroyLater, so the batch is moved
        // out first and the outer loop repeats until nothing new was added.
        auto frames = std::move(_doomed);
        _doomed.clear();
        for (auto frame : frames) frame.destroy();
    }
}

std::size_t Scheduler::Waiting() const {
    std::size_t count = 0;
    // Waits already moved to `_due` are not counted, so a call from inside a pass sees fewer.
    for (const WaitList* list : {&_frames, &_steps, &_endOfSteps, &_delays, &_untils})
        for (WaitNode* node = list->Front(); node; node = WaitList::Next(*node)) ++count;
    return count;
}

ScheduledWait Delay(double seconds, DelayClock clock, CancellationToken token) {
    if (seconds <= 0) return NextFrame(std::move(token));
    const Time& time = World::Current().GetTime();
    ScheduledWait wait =
        MakeWait(clock == DelayClock::Scaled ? Wait::Kind::ScaledDelay : Wait::Kind::UnscaledDelay, std::move(token));
    // Fixed when Delay is called: at a clock of 10, a delay of 2.5 gives 12.5, and the first frame
    // pass to read 12.5 or more resumes it.
    wait.State.Due = (clock == DelayClock::Scaled ? time.Seconds : time.UnscaledSeconds) + seconds;
    return wait;
}

ScheduledWait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    ScheduledWait wait = MakeWait(Wait::Kind::Until, std::move(token));
    wait.State.Until = std::move(condition);
    return wait;
}

}  // namespace engine
