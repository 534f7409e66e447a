/*
 * Drives scene changes through a World: builder callbacks are registered by name, a scene is
 * loaded at once or by an awaited task, and frames are run by hand to move the tasks on. The first
 * test counts the ticks of a task owned by the old scene to see that it stops with that scene. The
 * second awaits an unregistered name and expects an exception, with the old scene still active.
 */
#include <gtest/gtest.h>

#include "engine/async/Waits.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

struct Starter final : Component {
    explicit Starter(int& starts) : _starts(&starts) {}
    void Start() override { ++*_starts; }
    int* _starts;
};

}  // namespace

TEST(SceneLoader, ReplacesTheActiveSceneAndStopsItsWork) {
    World world;
    SceneLoader& loader = SceneLoader::Of(world);
    int starts = 0;
    loader.Register("Idle", [&](Scene& scene) { scene.CreateNode("road").AddComponent<Starter>(starts); });
    loader.Register("Race", [](Scene& scene) { scene.CreateNode("track"); });
    loader.LoadNow("Idle");
    int ticks = 0;
    auto counting = [](int& count) -> Task<> {
        for (;;) {
            co_await NextFrame();
            ++count;
        }
    };
    counting(ticks).Forget();  // Owned by the Idle scene.
    world.RunFrame(0.016);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(starts, 1);

    // Starts true, so the false expected at the end also proves that the load task ran on past its
    // await.
    bool startedBeforeLoadReturned = true;
    auto load = [](SceneLoader& scenes, int& count, bool& flag) -> Task<> {
        co_await scenes.LoadAsync("Race");
        flag = count > 1;
    };
    // Bound to the world's life and not to the scene's, since the scene active here is the one
    // being replaced.
    load(loader, starts, startedBeforeLoadReturned).Forget(world.Life());
    world.RunFrame(0.016);  // The waiting task resumes once more, in line before the load.
    const int ticksAtLoad = ticks;
    for (int i = 0; i < 3; ++i) world.RunFrame(0.016);
    EXPECT_EQ(world.Active().Name(), "Race");
    EXPECT_NE(world.Active().Find("track"), nullptr);
    EXPECT_EQ(ticks, ticksAtLoad);
    EXPECT_FALSE(startedBeforeLoadReturned);
}

TEST(SceneLoader, UnknownSceneFailsWithoutUnloading) {
    World world;
    SceneLoader& loader = SceneLoader::Of(world);
    loader.Register("Boot", [](Scene& scene) { scene.CreateNode("logo"); });
    loader.LoadNow("Boot");
    bool failed = false;
    auto load = [](SceneLoader& scenes, bool& flag) -> Task<> {
        try {
            co_await scenes.LoadAsync("Nowhere");
        } catch (const std::runtime_error&) {
            flag = true;
        }
    };
    load(loader, failed).Forget(world.Life());
    // No frame has run since the call, so the exception has to reach the task before Forget
    // returns.
    EXPECT_TRUE(failed);
    EXPECT_EQ(world.Active().Name(), "Boot");
}
