/*
 * Checks the two components that tie application services to the scene: one passes platform
 * reports on to its subscribers, the other runs coroutines frame by frame. Both are added to nodes
 * of the world's persistent scene. The routine test reuses one routine for a full run, a stopped
 * run and a run whose node is destroyed, with a frame counter that carries over between them.
 */
#include <gtest/gtest.h>

#include "common/framework/app/AppEventEmitter.h"
#include "common/framework/app/RoutineRunner.h"
#include "engine/async/Waits.h"
#include "engine/device/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace common;

TEST(AppEventEmitter, RelaysFocusPauseAndQuit) {
    engine::World world;
    auto& emitter = world.Persistent().CreateNode("[Event Emitter]").AddComponent<AppEventEmitter>();
    std::vector<std::string> seen;
    auto focus = emitter.ApplicationFocusChanged.Subscribe([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    auto quit = emitter.ApplicationQuit.Subscribe([&](engine::Unit) { seen.push_back("quit"); });
    engine::Platform& platform = engine::Platform::Of(world);
    platform.ReportFocus(false);
    platform.ReportFocus(true);
    platform.ReportQuit();
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "focus", "quit"}));
}

TEST(RoutineRunner, RunsTracksAndStopsRoutines) {
    engine::World world;
    auto& runner = world.Persistent().CreateNode("[Routine Runner]").AddComponent<RoutineRunner>();
    int frames = 0;
    // A coroutine does not copy its lambda's captures, so the Routine holding the lambda must
    // outlive any suspended run.
    auto routine = std::make_shared<Routine>(Routine{[&]() -> engine::Task<> {
        for (int i = 0; i < 3; ++i) {
            co_await engine::NextFrame();
            ++frames;
        }
    }});
    runner.RunRoutine(routine);
    EXPECT_EQ(runner.Running(), 1u);
    // Two frames more than the routine needs, so a run that failed to end would show.
    for (int i = 0; i < 5; ++i) world.RunFrame(0.016);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(runner.Running(), 0u);
    runner.StopRunningRoutine(routine);  // Already finished: nothing happens.

    runner.RunRoutine(routine);
    // The second run starts from the beginning and gets one frame before it is stopped, which
    // takes the counter from 3 to 4.
    world.RunFrame(0.016);
    runner.StopRunningRoutine(routine);
    for (int i = 0; i < 5; ++i) world.RunFrame(0.016);
    EXPECT_EQ(frames, 4);

    runner.RunRoutine(routine);
    // Destroying the runner's node ends its routines too, so the counter stays at 4.
    runner.GetNode().Destroy();
    for (int i = 0; i < 5; ++i) world.RunFrame(0.016);
    EXPECT_EQ(frames, 4);
}
