// The cost of one frame of the engine core: 10,000 inactive nodes, 150 moving nodes, 100 tweens and 20 waiting
// tasks.
// Reports allocations per frame as a counter; it must read 0.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "engine/async/Tween.h"
#include "engine/async/TweenOptions.h"
#include "engine/async/Waits.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace {

// Changes its node's position and rotation on each update, so a moving node has new transforms
// every frame. At 60 frames a second it advances 10 / 60, about 0.17 units, and its z doubles as
// the angle about y.
struct Mover final : engine::Component {
    void Update() override {
        engine::Node& node = GetNode();
        glm::vec3 position = node.LocalPosition();
        position.z += 10 * GetWorld().GetTime().DeltaTime;
        node.SetLocalPosition(position);
        node.SetLocalEulerAngles({0, position.z, 0});
    }
};

// Never finishes by itself. The counter is held by reference and must outlive the task.
engine::Task<> WaitForever(int& resumes) {
    for (;;) {
        co_await engine::NextFrame();
        ++resumes;
    }
}

void Frame(benchmark::State& state) {
    engine::World world;
    engine::Scene& scene = world.Persistent();
    engine::Node& hidden = scene.CreateNode("hidden");
    // These nodes carry a Mover too, so the frame shows what inactive components cost; the parent
    // is switched off once all of them are in place.
    for (int i = 0; i < 10000; ++i) hidden.CreateChild("inactive").AddComponent<Mover>();
    hidden.SetActive(false);
    for (int i = 0; i < 150; ++i) {
        engine::Node& car = scene.CreateNode("car");
        // Gives each car two levels of descendants below the node that moves.
        car.CreateChild("body").CreateChild("wheel");
        car.AddComponent<Mover>();
    }
    engine::Node& spinners = scene.CreateNode("spinners");
    for (int i = 0; i < 100; ++i)
        engine::Tween::LocalMove(spinners.CreateChild("spinner"), {0, 1, float(i)}, 2)
            .SetLoops(-1, engine::LoopType::Yoyo);
    int resumes = 0;
    for (int i = 0; i < 20; ++i) WaitForever(resumes).Forget(world.Life());
    // One frame runs unmeasured, so allocations made only by the first frame stay out of the
    // average.
    world.RunFrame(1.0 / 60);

    bench::MeasureFrames(state, [&] { world.RunFrame(1.0 / 60); });
}
BENCHMARK(Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
