// The cost of the traffic: one physics step of 130 moving, animated cars of the game's six types within sight of the
// camera, the animation of that step alone, and filling the idle mode's pools (50 cars of each type) from the game's
// templates.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "common/CommonComponents.h"
#include "common/data/configs/PlayerCarProjectsConfig.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Json.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderCatalogue.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Spline.h"
#include "engine/scene/World.h"
#include "game/shared/SharedComponents.h"
#include "game/shared/cars/CarMoveByPointController.h"
#include "game/shared/cars/EntityCar.h"
#include "game/shared/cars/EntityCarAnimator.h"
#include "game/shared/road/PathHandleService.h"
#include "game/shared/road/PathMoveController.h"
#include "game/shared/traffic/NPCCarController.h"
#include "game/shared/traffic/NPCPoolingService.h"
#include "game/shared/traffic/NPCSoundController.h"

namespace {

using namespace game::shared;

// At Speed this step carries a car 12 × 0.02 = 0.24 units, and the camera is moved by the same
// product.
constexpr float Step = 0.02f;
constexpr float Speed = 12;  // World units per second, for the cars and the camera alike.

// Adds no behaviour to its base: it inherits the constructors and names in Inject the two
// controllers, each as a unique_ptr. NPCPoolingService is instantiated with this type in all three
// benchmarks.
class BenchNPC final : public NPCCarController {
public:
    using Inject = engine::Deps<std::unique_ptr<CarMoveByPointController>, std::unique_ptr<NPCSoundController>>;
    using NPCCarController::NPCCarController;
};

/// A world over the game's assets with its six traffic types, a straight road of 20 km and a main camera.
class Traffic {
public:
    // The order matters. The component types are registered before any template is loaded, because
    // a template names its components by type, and the catalogue is installed before the library
    // that is built over it. Only the first project's idle settings supply the car types.
    Traffic() {
        const std::filesystem::path assets = engine::Catalogue::FindAssetsFolder();
        engine::ShaderCatalogue::SetDirectory((assets / "shaders").string());
        engine::Catalogue& catalogue = engine::Catalogue::Install(world, engine::Catalogue(assets));
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Of(world);
        engine::RegisterEngineComponents(registry);
        common::RegisterCommonComponents(registry);
        RegisterSharedComponents(registry);
        auto& templates = world.AddSystem<engine::TemplateLibrary>(world, catalogue);
        // Swapping with the returned temporary leaves the config in the member, so it stays alive
        // beside the spawn data built from its entries.
        catalogue.Load<common::PlayerCarProjectsConfig>("Player Projects Config").swap(projects);
        for (const common::NPCProjectConfig& npc : projects->Projects.front().IdleConfig.NPCS)
            types.emplace_back(*templates.Load(npc.IdleTemplate.Address).Root().GetComponent<EntityCar>(), npc);
        camera = &world.Active().CreateNode("Main Camera");
        camera->AddComponent<engine::Camera>();
        engine::Node& road = world.Active().CreateNode("Road");
        // The two children are the ends of the road, at z = 0 and z = 20000. They are created
        // before the Spline is added to their parent. The furthest car starts at 218.4, so at 0.24
        // units a step it has over 80,000 steps of road ahead of it.
        road.CreateChild("P00");
        road.CreateChild("P01").SetLocalPosition({0, 0, 20000});
        chain.AddRoadSegmentInFront(road.AddComponent<engine::Spline>());
    }

    // Declared first and so destroyed last: the spawn data, the road chain and the factory, all
    // built from its nodes and templates, go before it.
    engine::World world;
    std::shared_ptr<common::PlayerCarProjectsConfig> projects;
    std::vector<NPCSpawnData> types;
    engine::Node* camera = nullptr;
    PathHandleService chain;
    engine::Container container;
    // Takes the container in its initialiser, so the container has to stay declared above it.
    NPCFactory factory{container};
    NPCColorProvider colors;
};

// Times MoveByTick of every car and nothing else: the world runs no frame and nothing is drawn
// inside the loop. Making and placing the cars happens before the measurement starts.
void TrafficStep130(benchmark::State& state) {
    Traffic traffic;
    NPCPoolingService<BenchNPC> pool{traffic.factory, traffic.colors};
    // The second argument is how many cars of each type to make in advance. Zero leaves the pool
    // empty, and the cars are obtained one by one through ProvideCar below.
    pool.Setup(traffic.types, 0);
    std::vector<std::shared_ptr<BenchNPC>> cars;
    for (int i = 0; i < 130; ++i) {
        // Both lanes, from 60 behind the camera to 60 ahead, the camera keeping pace: every car is animated.
        std::shared_ptr<BenchNPC> car = pool.ProvideCar(traffic.types[std::size_t(i) % traffic.types.size()]);
        // Halving i puts two cars at each distance, one per lane: cars 0 and 1 stand at 100, cars
        // 128 and 129 at 100 + 64 × 1.85 = 218.4. Seen from the camera at 160, that is from 60
        // behind to 58.4 ahead.
        car->Setup(traffic.chain, 100 + float(i / 2) * 1.85f, i % 2 == 0 ? RoadLane::Left : RoadLane::Right,
                   common::RoadDirection::Forward);
        car->SetSpeed(Speed);
        cars.push_back(std::move(car));
    }
    glm::vec3 eye{0, 3, 160};
    bench::MeasureFrames(state, [&] {
        // Advancing by the distance a car covers at Speed keeps the camera level with the row. A
        // camera left standing would see the cars drive away, and the load would change during the
        // run.
        eye.z += Speed * Step;
        traffic.camera->SetPosition(eye);
        for (const std::shared_ptr<BenchNPC>& car : cars) car->MoveByTick(Step);
    });
    state.counters["cars"] = double(cars.size());
}
BENCHMARK(TrafficStep130)->Unit(benchmark::kMicrosecond);

// The animation alone: the same 130 cars standing in their places while their wheels turn and their bodies settle.
void Animate130(benchmark::State& state) {
    // The set-up repeats that of TrafficStep130, so the two results can be compared: the
    // difference is what moving the cars costs on top of animating them.
    Traffic traffic;
    NPCPoolingService<BenchNPC> pool{traffic.factory, traffic.colors};
    pool.Setup(traffic.types, 0);
    std::vector<EntityCarAnimator*> animators;
    std::vector<std::shared_ptr<BenchNPC>> cars;
    for (int i = 0; i < 130; ++i) {
        std::shared_ptr<BenchNPC> car = pool.ProvideCar(traffic.types[std::size_t(i) % traffic.types.size()]);
        car->Setup(traffic.chain, 100 + float(i / 2) * 1.85f, i % 2 == 0 ? RoadLane::Left : RoadLane::Right,
                   common::RoadDirection::Forward);
        // The pointer has to be taken before the next line moves the car away and leaves it null.
        // The vector of cars keeps the controllers alive while these raw pointers are in use.
        animators.push_back(car->Animator());
        cars.push_back(std::move(car));
    }
    traffic.camera->SetPosition({0, 3, 160});
    float turn = 0;
    bench::MeasureFrames(state, [&] {
        // Sweeps the steering from 0 to just past 1, jumps to -1 and climbs again, about 200 steps
        // a round, so the animators get a different turn on each call.
        turn = turn > 1 ? -1 : turn + 0.01f;
        for (EntityCarAnimator* animator : animators) animator->UpdateAnimation(Step, Speed, turn);
    });
}
BENCHMARK(Animate130)->Unit(benchmark::kMicrosecond);

// Times building a pool and filling it with 50 cars of each type. Traffic is made once outside the
// loop, so reading the templates is not part of the result.
void FillIdlePools(benchmark::State& state) {
    Traffic traffic;
    for (auto _ : state) {
        NPCPoolingService<BenchNPC> pool{traffic.factory, traffic.colors};
        pool.Setup(traffic.types, 50);
        // Emptying the pool is kept off the clock. The pool's own destructor runs at the end of
        // the loop body, after the clock has resumed, which is why Dispose is called here by hand.
        state.PauseTiming();
        pool.Dispose();
        // A frame follows each of the two removals, so that whatever the world puts off until a
        // frame is finished during the pause and not in the next timed fill.
        traffic.world.RunFrame(1.0 / 60);
        if (engine::Node* parent = traffic.factory.Parent()) parent->Destroy();
        traffic.world.RunFrame(1.0 / 60);
        state.ResumeTiming();
    }
    // Worked out rather than counted: 50 × 6 types = 300 cars for each iteration.
    state.counters["cars"] = double(50 * traffic.types.size());
}
BENCHMARK(FillIdlePools)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
