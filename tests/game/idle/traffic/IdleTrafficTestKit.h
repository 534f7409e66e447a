// What the idle traffic tests share: the game's assets with the idle traffic's components, a car project whose
// traffic layout each test writes, the player's stats and model, the traffic services over one container, and roads
// made of straight splines.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/data/configs/ConfigsAddresses.h"
#include "common/data/staticdata/StaticDataService.h"
#include "common/framework/ticks/ITimeService.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/async/Task.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Random.h"
#include "engine/inject/BindingBuilder.h"
#include "engine/inject/Container.h"
#include "engine/inject/ContractBuilder.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Spline.h"
#include "game/idle/bonuses/IdleBonusEffectProvider.h"
#include "game/idle/player/IdlePlayerModel.h"
#include "game/idle/player/IdlePlayerStatsProvider.h"
#include "game/idle/traffic/IdleNPCCar.h"
#include "game/idle/traffic/IdleNPCController.h"
#include "game/idle/traffic/IdleTrafficComponents.h"
#include "game/shared/EconomyTestKit.h"
#include "game/shared/cars/CarMoveByPointController.h"
#include "game/shared/cars/CarTestKit.h"
#include "game/shared/road/PathHandleService.h"
#include "game/shared/road/PathMoveController.h"
#include "game/shared/road/RoadTestKit.h"
#include "game/shared/road/RoadTrackFactory.h"
#include "game/shared/signals/TrafficPreviewSignal.h"
#include "game/shared/stats/PlayerStatsHandler.h"
#include "game/shared/traffic/NPCColorProvider.h"
#include "game/shared/traffic/NPCFactory.h"
#include "game/shared/traffic/NPCPoolingService.h"
#include "game/shared/traffic/NPCSoundController.h"
#include "game/shared/traffic/NPCSpawnDataHandler.h"

namespace game::idle::testing {

/// The speed stat is 50, so the minimal speed is 10 and the main-road traffic drives at 9. `traffic` is the
/// project's `IdleTrafficConfig` as JSON.
inline std::string TrafficProjects(const std::string& traffic) {
    return fmt::format(R"({{"DefaultProjectOnStart": 1, "Projects": [{{"_id": 1, "Model": "Ravivovu_R89",
  "Stats": {{"PowerToSpeedMultiplier": 2.5, "BasePower": 20, "PowerMultiplier": 1, "MaxPowerLevelWithoutTuning": 10,
            "BaseStamina": 5, "BaseIncome": 2.5, "IncomeForOvertakeMultiplier": 2,
            "LaneSwitchInterpolationSpeed": {{"_min": 10, "_max": 120}}}},
  "IdleConfig": {{"Traffic": {}}}}}]}})",
                       traffic);
}

/// A glow pulse of 1 s that rises straight from 0 to 1.
inline constexpr const char* TrafficStats = R"({"MinimalSpeedMultiplier": 0.2, "OvertakeFresnelPulseDuration": 1,
  "IncomeDistanceInterval": {"_min": 8, "_max": 24}})";

/// Frame time as the test sets it.
class SteppedTime final : public common::ITimeService {
public:
    float Delta = 0;
    std::chrono::system_clock::time_point UtcNow() const override { return {}; }
    float DeltaTime() const override { return Delta; }
    float PassedTime() const override { return 0; }
    float FixedDeltaTime() const override { return 0.02f; }
    std::int32_t DeltaTimeMilliseconds() const override { return 0; }
    std::int32_t FixedDeltaTimeMilliseconds() const override { return 20; }
    void UpdateTimeScale(float) override {}
    void StopTime() override {}
    void StartTime() override {}
};

/// A spline of two points from `start` to `end`, both facing along it, as a root of `scene`.
inline engine::Spline& MakeLine(engine::Scene& scene, glm::vec3 start, glm::vec3 end) {
    const glm::vec3 along = end - start;
    const glm::vec3 facing{0, glm::degrees(std::atan2(along.x, along.z)), 0};
    engine::Node& node = scene.CreateNode("Line");
    node.SetPosition(start);
    node.CreateChild("P00").SetLocalEulerAngles(facing);
    engine::Node& last = node.CreateChild("P01");
    last.SetLocalPosition(along);
    last.SetLocalEulerAngles(facing);
    return node.AddComponent<engine::Spline>();
}

/// The world, the stats and the traffic's shared services: one pool and one bag of idle traffic cars over the
/// game's hatchback and sedan, made through a container that binds what the cars and the lanes ask for.
class TrafficRig {
public:
    explicit TrafficRig(const std::string& traffic = "{}") : loaded(Load(traffic)) {
        engine::SoundSystemOptions options;
        options.Folder = MILEPOST_ASSETS_DIR "/sounds";
        options.Output = engine::SoundOutput::Loopback;
        cars.world.AddSystem<engine::SoundSystem>(options).LoadBank("Master");
        RegisterIdleTrafficComponents(engine::ComponentRegistry::Of(cars.world));
        bus.DeclareSignal<shared::TrafficPreviewSignal>(engine::NoSubscribers::Allow);

        container.Bind<common::ITimeService>().To<SteppedTime>().FromInstance(time);
        container.Bind<common::IStaticDataService>().To<common::StaticDataService>().FromInstance(data);
        container.Bind<engine::SignalBus>().ToSelf().FromInstance(bus);
        container.Bind<common::IPlayerProgressProvider>().To<shared::testing::FakeProgress>().FromInstance(progress);
        container.Bind<IdlePlayerStatsProvider>().ToSelf().FromInstance(idleStats);
        container.Bind<shared::NPCPoolingService<IdleNPCController>>().ToSelf().FromInstance(pool);
        container.Bind<shared::NPCSpawnDataHandler<IdleNPCController>>().ToSelf().FromInstance(bag);
        container.Initialize();

        const std::vector<common::NPCProjectConfig>& npcs = game.Project().IdleConfig.NPCS;
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string address = "Traffic/Idle " + std::string(i == 0 ? "Hatchback" : "Sedan");
            const engine::Prototype& prototype = engine::TemplateLibrary::Of(cars.world).Load(address);
            types.emplace_back(*prototype.Root().GetComponent<IdleNPCCar>(), npcs[i]);
        }
        engine::Random::Shared().Seed(11);
        IdleNPCController::PreviewEnabledLastSignal() = shared::TrafficPreviewSignal{};
    }

    /// A straight chain of one spline `length` long from `start` along +z.
    std::unique_ptr<shared::PathHandleService> Straight(glm::vec3 start, float length) {
        engine::Spline& spline = MakeLine(cars.world.Active(), start, start + glm::vec3(0, 0, length));
        auto chain = std::make_unique<shared::PathHandleService>();
        chain->AddRoadSegmentInFront(spline);
        return chain;
    }
    void Frame(float seconds) {
        time.Delta = seconds;
        cars.world.RunFrame(seconds);
    }

    shared::testing::CarWorld cars;
    shared::testing::TextAssets assets;
    common::StaticDataService data{assets};
    bool loaded;
    shared::testing::FakeProgress progress{data};
    shared::testing::RecordedAnalytics analytics;
    shared::PlayerStatsHandler stats{progress, analytics};
    IdleBonusEffectProvider bonuses;
    IdlePlayerStatsProvider idleStats{stats, bonuses, data};
    IdlePlayerModel model{5, 50};
    SteppedTime time;
    engine::SignalBus bus;
    engine::Container container;
    shared::NPCFactory factory{container};
    shared::NPCColorProvider colors;
    shared::NPCPoolingService<IdleNPCController> pool{factory, colors};
    shared::NPCSpawnDataHandler<IdleNPCController> bag{pool};
    shared::testing::ProjectProgress game;  // The game's traffic types.
    std::vector<shared::NPCSpawnData> types;

private:
    bool Load(const std::string& traffic) {
        assets.Texts[std::string(common::ConfigsAddresses::PlayerProjectsConfig)] = TrafficProjects(traffic);
        assets.Texts[std::string(common::ConfigsAddresses::IdleStatsConfig)] = TrafficStats;
        engine::Task<> load = data.Initialize();
        EXPECT_TRUE(load.IsCompleted());
        if (load.IsFaulted()) std::rethrow_exception(load.Error());
        return true;
    }
};

}  // namespace game::idle::testing
