// The cost of the tween pass: 100 live tweens of every kind updated each frame, and tweens made and killed each
// frame. Reports allocations per frame as a counter; both must read 0 once the pool is warm.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <vector>

#include "engine/async/Tween.h"
#include "engine/async/TweenRunner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace {

constexpr double Frame = 1.0 / 60;

// 40 moves, 20 punches, 20 values with callbacks, 5 rotations and 5 sequences of two tweens: 100 live tweens.
void LiveTweens(benchmark::State& state) {
    engine::World world;
    engine::Scene& scene = world.Persistent();
    std::vector<float> values(20);
    int updates = 0;
    for (int i = 0; i < 40; ++i)
        engine::Tween::LocalMove(scene.CreateNode("mover"), {float(i), 1, 2}, 0.5f + i * 0.01f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
    for (int i = 0; i < 20; ++i)
        engine::Tween::PunchScale(scene.CreateNode("punched"), glm::vec3(0.2f), 0.4f, 6).SetLoops(-1);
    for (float& value : values)
        engine::Tween::To(value, 1.0f, 0.7f).SetLoops(-1, engine::LoopType::Incremental).OnUpdate([&updates] {
            ++updates;
        });
    for (int i = 0; i < 5; ++i)
        engine::Tween::LocalRotate(scene.CreateNode("turner"), {0, 0, 90}, 1).SetLoops(-1, engine::LoopType::Yoyo);
    for (int i = 0; i < 5; ++i) {
        engine::Node& node = scene.CreateNode("pulsing");
        engine::Sequence sequence = engine::Tween::NewSequence();
        sequence.Append(engine::Tween::Scale(node, 1.2f, 0.2f)).Append(engine::Tween::Scale(node, 1, 0.2f));
        sequence.AppendInterval(0.3f).SetLoops(-1);
    }
    world.RunFrame(Frame);
    if (world.Tweens().Live() != 100) state.SkipWithError("expected 100 live tweens");

    bench::MeasureFrames(state, [&] { world.RunFrame(Frame); });
    benchmark::DoNotOptimize(updates);
}
BENCHMARK(LiveTweens)->Unit(benchmark::kMicrosecond);

// Ten short tweens made and ten killed every frame, as views restart their animations: the pool takes them back.
void MadeAndKilled(benchmark::State& state) {
    engine::World world;
    engine::Node& node = world.Persistent().CreateNode("button");
    std::vector<engine::TweenHandle> running(10);
    float value = 0;
    const auto frame = [&] {
        for (engine::TweenHandle& tween : running) {
            tween.Kill();
            tween = engine::Tween::PunchScale(node, glm::vec3(0.1f), 0.2f, 0, 0);
        }
        engine::Tween::To(value, 1.0f, 0).OnComplete([&value] { value = 0; });
        world.RunFrame(Frame);
    };
    frame();
    frame();

    bench::MeasureFrames(state, [&] { frame(); });
}
BENCHMARK(MadeAndKilled)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
