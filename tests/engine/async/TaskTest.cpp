/*
 * Checks coroutine tasks driven by a world's frames. A task runs at once up to its first real
 * wait, and RunFrame then resumes those whose wait is over. Tasks are either kept in a handle or
 * forgotten to an owner whose end stops them, and failures and cancellations arrive as exceptions
 * at the await or, with nobody awaiting, in the log. The world comes first in each test, since the
 * waits belong to it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr double Frame = 1.0 / 60;

// Counts after each wait, so the counter equals the frames resumed so far. It is held by reference
// and must outlive the task.
Task<> CountFrames(int& counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        ++counter;
    }
}

Task<int> Twice(TaskCompletionSource<int>& source) {
    co_return 2 * co_await source;
}

// Waits a frame first, so the exception comes out of a resumed task and not out of the call that
// started it.
Task<> Fail() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

}  // namespace

TEST(Task, StartsAtOnceAndResumesEachFrame) {
    World world;
    int counter = 0;
    Task<> task = CountFrames(counter, 3);
    EXPECT_EQ(counter, 0);
    EXPECT_FALSE(task.IsCompleted());
    for (int i = 0; i < 3; ++i) world.RunFrame(Frame);
    EXPECT_EQ(counter, 3);
    EXPECT_TRUE(task.IsCompleted());
}

TEST(Task, AwaitingACompletedSourceDoesNotYield) {
    World world;
    TaskCompletionSource<int> source;
    source.TrySetResult(21);
    Task<int> task = Twice(source);
    // No frame has been run, so the task went straight through its await.
    EXPECT_TRUE(task.IsCompleted());
}

TEST(Task, ForgottenTaskStopsWithItsOwnerWithoutResuming) {
    World world;
    int counter = 0;
    Node& node = world.Persistent().CreateNode("owner");
    CountFrames(counter, 100).Forget(node.Life());
    world.RunFrame(Frame);
    node.Destroy();
    for (int i = 0; i < 5; ++i) world.RunFrame(Frame);
    // Only the frame before Destroy counts; the remaining 99 waits are dropped without running the
    // code after them.
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(world.Tasks().Waiting(), 0u);
}

TEST(Task, TaskThatDestroysItsOwnerStopsAtItsNextWait) {
    World world;
    Node& node = world.Persistent().CreateNode("owner");
    int after = 0;
    // State goes in as parameters, which the coroutine keeps; captures would stay in the lambda
    // object and be lost if that went first.
    auto body = [](Node& owner, int& reached) -> Task<> {
        co_await NextFrame();
        owner.Destroy();
        ++reached;  // Still runs: the task was running when its owner went.
        co_await NextFrame();
        ++reached;
    };
    body(node, after).Forget(node.Life());
    for (int i = 0; i < 3; ++i) world.RunFrame(Frame);
    EXPECT_EQ(after, 1);
}

TEST(Task, DelaysFollowTheirClock) {
    World world;
    int scaled = 0, unscaled = 0;
    auto wait = [](double seconds, DelayClock clock, int& done) -> Task<> {
        co_await Delay(seconds, clock);
        ++done;
    };
    Task<> a = wait(0.5, DelayClock::Scaled, scaled);
    Task<> b = wait(0.5, DelayClock::Unscaled, unscaled);
    world.GetTime().TimeScale = 0;
    // Forty frames are about 0.67 s, enough for a delay of 0.5 s on the clock that still runs.
    for (int i = 0; i < 40; ++i) world.RunFrame(Frame);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    world.GetTime().TimeScale = 1;
    for (int i = 0; i < 40; ++i) world.RunFrame(Frame);
    EXPECT_EQ(scaled, 1);
}

TEST(Task, CancellationThrowsIntoTheWaitAndCanComeFromInside) {
    World world;
    CancellationSource source;
    bool cancelled = false;
    auto body = [](CancellationSource& own, bool& seen) -> Task<> {
        try {
            // Cancels before the delay begins, so the await throws at once and the task completes
            // without a frame.
            own.Cancel();
            co_await Delay(10, DelayClock::Scaled, own.Token());
        } catch (const OperationCanceled&) {
            seen = true;
        }
    };
    Task<> task = body(source, cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(task.IsCompleted());

    CancellationSource later;
    bool stopped = false;
    auto waiting = [](CancellationToken token, bool& seen) -> Task<> {
        try {
            // The condition is never true, so cancellation is the one way out of this wait.
            co_await WaitUntil([] { return false; }, token);
        } catch (const OperationCanceled&) {
            seen = true;
        }
    };
    Task<> second = waiting(later.Token(), stopped);
    world.RunFrame(Frame);
    later.Cancel();
    world.RunFrame(Frame);
    EXPECT_TRUE(stopped);
}

TEST(Task, WhenAllRunsTheRestAfterAFailureAndReportsIt) {
    World world;
    int counter = 0;
    bool failed = false;
    auto all = [](int& count, bool& sawFailure) -> Task<> {
        try {
            // Fail throws in the first frame, but the exception is passed on only when the
            // counting task has finished its three frames.
            co_await WhenAll(Fail(), CountFrames(count, 3));
        } catch (const std::runtime_error&) {
            sawFailure = true;
        }
    };
    Task<> task = all(counter, failed);
    for (int i = 0; i < 4; ++i) world.RunFrame(Frame);
    EXPECT_TRUE(failed);
    EXPECT_EQ(counter, 3);
}

TEST(Task, UnobservedFailureGoesToTheLog) {
    World world;
    Log::SetEchoToStandardError(false);
    const int before = Log::ErrorCount();
    // Nobody can await a forgotten task, so its exception is counted as a logged error.
    Fail().Forget(world.Life());
    world.RunFrame(Frame);
    Log::SetEchoToStandardError(true);
    EXPECT_EQ(Log::ErrorCount(), before + 1);
}

TEST(Task, StepWaitsRunInPhysicsSteps) {
    World world;
    int steps = 0;
    auto body = [](int& count) -> Task<> {
        // Has no end of its own; the lifetime it is forgotten to stops it.
        for (;;) {
            co_await NextStep();
            ++count;
        }
    };
    body(steps).Forget(world.Life());
    world.RunFrame(0.1);  // Five steps of 0.02 s.
    EXPECT_EQ(steps, 5);
    // With time stopped a frame contains no physics steps, so the wait is not resumed.
    world.GetTime().TimeScale = 0;
    world.RunFrame(0.1);
    EXPECT_EQ(steps, 5);
}
