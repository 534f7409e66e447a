/*
 * Covers the runners that tick listeners, the pausable clock that supplies their delta, and the
 * counter for identifiers. A runner visits its listeners in a pass each time the test calls Tick
 * or FixedTick; the world's frames only advance the clock. Pausing a runner skips its passes,
 * whereas stopping time keeps the passes and hands out a delta of zero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/framework/services/IdentifierService.h"
#include "common/framework/ticks/PausableTimeService.h"
#include "common/framework/ticks/UpdateRunner.h"
#include "engine/scene/World.h"

using namespace common;

namespace {

// The delta is recorded before OnTick runs, so a tick that throws or removes its listener is still
// counted.
struct Listener final : ITickListener {
    void Tick(float delta) override {
        Deltas.push_back(delta);
        if (OnTick) OnTick();
    }
    std::vector<float> Deltas;
    std::function<void()> OnTick;
};

}  // namespace

TEST(TickRunner, ListenersTickInOrderOnceAndMayLeaveDuringAPass) {
    engine::World world;
    PausableTimeService time;
    UpdateRunner runner(time);
    Listener a, b, c;
    runner.AddListener(a);
    // A second registration of the same listener is ignored.
    runner.AddListener(a);
    runner.AddListener(b);
    runner.AddListener(c);
    // The list changes while the pass is going through it, and b and c must still get their tick.
    a.OnTick = [&] { runner.RemoveListener(a); };  // A loop state leaving itself.
    runner.Tick();
    EXPECT_EQ(a.Deltas.size(), 1u);
    EXPECT_EQ(b.Deltas.size(), 1u);
    EXPECT_EQ(c.Deltas.size(), 1u);
    runner.Tick();
    EXPECT_EQ(a.Deltas.size(), 1u);
    EXPECT_EQ(b.Deltas.size(), 2u);
    runner.Pause();
    runner.Tick();
    EXPECT_EQ(b.Deltas.size(), 2u);
    runner.Unpause();
    runner.Tick();
    EXPECT_EQ(b.Deltas.size(), 3u);
}

TEST(TickRunner, AFailingListenerEndsThePass) {
    engine::World world;
    PausableTimeService time;
    FixedUpdateRunner runner(time);
    Listener a, b;
    a.OnTick = [] { throw std::runtime_error("broken"); };
    runner.AddListener(a);
    runner.AddListener(b);
    // The exception leaves FixedTick and b is skipped for that pass; the next pass starts normally
    // and reaches it.
    EXPECT_THROW(runner.FixedTick(), std::runtime_error);
    EXPECT_TRUE(b.Deltas.empty());
    a.OnTick = nullptr;
    runner.FixedTick();
    EXPECT_EQ(b.Deltas.size(), 1u);
}

TEST(PausableTime, StoppedTimeReadsZeroButStillTicks) {
    engine::World world;
    PausableTimeService time;
    UpdateRunner runner(time);
    Listener listener;
    runner.AddListener(listener);
    // 0.0166 s is 16.6 ms, a value that truncates to 16 but would round to 17.
    world.RunFrame(0.0166);
    runner.Tick();
    EXPECT_EQ(time.DeltaTimeMilliseconds(), 16);  // Truncated, not rounded.
    time.StopTime();
    runner.Tick();
    EXPECT_EQ(listener.Deltas.back(), 0.0f);
    EXPECT_EQ(time.FixedDeltaTime(), 0.0f);
    const float passed = time.PassedTime();
    world.RunFrame(0.0166);
    // Passed time keeps growing while the clock is stopped; only the deltas read zero.
    EXPECT_GT(time.PassedTime(), passed);
    time.StartTime();
    EXPECT_GT(time.DeltaTime(), 0.0f);
}

TEST(PausableTime, TimeScaleSetsThePhysicsStep) {
    engine::World world;
    PausableTimeService time;
    time.UpdateTimeScale(1);
    EXPECT_FLOAT_EQ(time.FixedDeltaTime(), 0.02f);
    time.UpdateTimeScale(2);
    // The step is 0.02 s times the scale, so scale 2 gives 0.04 and scale 0.5 gives 0.01.
    EXPECT_FLOAT_EQ(time.FixedDeltaTime(), 0.04f);
    time.UpdateTimeScale(0.5f);
    EXPECT_FLOAT_EQ(time.FixedDeltaTime(), 0.01f);
}

TEST(IdentifierService, CountsFromOne) {
    IdentifierService ids;
    EXPECT_EQ(ids.Next(), 1);
    EXPECT_EQ(ids.Next(), 2);
}
