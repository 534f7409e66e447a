// Unloading a scene while its work is live runs none of that work afterwards and leaks nothing (ASan checks the
// second half).
#include <gtest/gtest.h>

#include "engine/async/EveryFrame.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/async/Tween.h"
#include "engine/async/TweenRunner.h"
#include "engine/async/Waits.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

TEST(LifetimeRule, UnloadingASceneStopsAllOfItsWork) {
    World world;
    SceneLoader& loader = SceneLoader::Of(world);
    int calls = 0;
    Subject<int> persistentStream;  // Outlives the scene, like an application service's event.
    loader.Register("Idle", [&](Scene& scene) {
        Node& car = scene.CreateNode("car");
        // The counter comes in as a parameter because a coroutine keeps its parameters, while
        // captures stay in the lambda object, which is gone once the scene is built.
        auto forever = [](int& count) -> Task<> {
            for (;;) {
                co_await NextFrame();
                ++count;
            }
        };
        forever(calls).Forget();            // Owned by the scene.
        forever(calls).Forget(car.Life());  // Owned by a node of the scene.
        auto delayed = [](int& count) -> Task<> {
            // Far longer than the three frames run before the unload, so this task is still
            // waiting when its scene goes.
            co_await Delay(5);
            ++count;
        };
        delayed(calls).Forget();
        Tween::Move(car, {0, 0, 100}, 10).OnUpdate([&calls] { ++calls; });
        Tween::DelayedCall(3, [&calls] { ++calls; });
        EveryFrame().Subscribe([&calls](float) { ++calls; }).AddTo(scene.Life());
        persistentStream.Subscribe([&calls](int) { ++calls; }).AddTo(car.Life());
    });
    loader.Register("Race", [](Scene& scene) { scene.CreateNode("track"); });

    // The count is static, so the test compares it with this starting value instead of zero.
    const std::int64_t subscriptionsBefore = Subscription::LiveCount();
    loader.LoadNow("Idle");
    for (int i = 0; i < 3; ++i) world.RunFrame(1.0 / 60);
    persistentStream.OnNext(1);
    EXPECT_GT(calls, 0);
    const std::size_t tasksBefore = world.Tasks().Waiting();
    // The two endless loops and the delayed task.
    EXPECT_GE(tasksBefore, 3u);

    loader.LoadNow("Race");
    const int atUnload = calls;
    // 600 frames make 10 seconds, past the delays of 3 and 5, so a survivor would have had time to
    // fire.
    for (int i = 0; i < 600; ++i) world.RunFrame(1.0 / 60);
    // The stream itself is still alive; only the subscription tied to the car has ended.
    persistentStream.OnNext(2);
    EXPECT_EQ(calls, atUnload);
    EXPECT_EQ(world.Tasks().Waiting(), 0u);
    EXPECT_EQ(world.Tweens().Live(), 0u);
    // Just the new scene's track; the car is gone.
    EXPECT_EQ(world.LiveNodes(), 1u);
    EXPECT_EQ(Subscription::LiveCount(), subscriptionsBefore);
}
