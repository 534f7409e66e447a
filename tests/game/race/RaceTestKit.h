// What the race tests share: a car project and the race tuning served from JSON texts, the player's race car with
// its controllers on a long straight road, and stand-ins for the race screen, the camera and the rival cars.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/data/configs/ConfigsAddresses.h"
#include "common/data/staticdata/StaticDataService.h"
#include "common/platform/IWindowService.h"
#include "engine/async/Subject.h"
#include "engine/async/Task.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/race/RaceComponents.h"
#include "game/race/camera/IRaceCamera.h"
#include "game/race/hud/IRaceScreen.h"
#include "game/race/nitro/RaceHUD.h"
#include "game/race/nitro/RaceNitroController.h"
#include "game/race/player/IRaceCarEffects.h"
#include "game/race/player/RaceArmorController.h"
#include "game/race/player/RacePlayerCar.h"
#include "game/race/player/RacePlayerController.h"
#include "game/race/player/RacePlayerLaneSwitcher.h"
#include "game/race/player/RacePlayerMoveController.h"
#include "game/race/player/RacePlayerSpeedController.h"
#include "game/race/player/RacePlayerStatsHandler.h"
#include "game/race/process/RacePlayerModel.h"
#include "game/race/rivals/IRaceRivals.h"
#include "game/shared/EconomyTestKit.h"
#include "game/shared/cars/CarMoveByPointController.h"
#include "game/shared/cars/SimpleCarAnimationDataProvider.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/details/CarDetailHandleService.h"
#include "game/shared/purchases/PurchaseService.h"
#include "game/shared/road/PathHandleService.h"
#include "game/shared/road/PathMoveController.h"
#include "game/shared/road/RoadTestKit.h"
#include "game/shared/sound/PlayerSoundController.h"
#include "game/shared/stats/PlayerStatsHandler.h"
// The handle fields' types must be complete where the test components are registered.
#include "engine/scene/Node.h"

namespace game::race::testing {

/// Speed stat 20 × 2.5 = 50 world units a second, armour 10. Levels 7, 9 and 11 in that order.
inline constexpr const char* RaceProjects = R"({"DefaultProjectOnStart": 1, "Projects": [{"_id": 1,
  "Model": "Ravivovu_R89",
  "Stats": {"PowerToSpeedMultiplier": 2.5, "BasePower": 20, "BaseArmor": 10, "MaxPowerLevelWithoutTuning": 10,
            "LaneSwitchInterpolationSpeed": {"_min": 10, "_max": 120}},
  "RaceConfig": {"Levels": [{"_id": 7, "TimeToComplete": 30, "BaseDistanceToComplete": 1000},
                            {"_id": 9, "TimeToComplete": 35, "BaseDistanceToComplete": 1200},
                            {"_id": 11, "TimeToComplete": 40, "BaseDistanceToComplete": 1400}],
                 "Traffic": {"DistanceToNPCManeuver": 10}}}]})";

/// Start 60 km/h (34.93), up at 0.4 × 50 = 20 and down at 0.5 × 50 = 25 a second a second; a hit takes 30 a second
/// a second; following under 12. Lethal closing speed 120 km/h (69.87); full-speed hits at 60, full-angle at 45.
inline constexpr const char* RaceStats = R"({"StartSpeed": 60, "SpeedIncomeMultiplier": 0.4,
  "SpeedOutcomeMultiplier": 0.5, "SpeedDecreaseMultiplier": 30, "DistanceToSlowDown": 12,
  "LaneSwitchCurve": {"Keys": [{"Time": 0, "Value": 0}, {"Time": 1, "Value": 1}]},
  "LaneSwitchSpeed": {"_min": 6, "_max": 12}, "LaneOffsetChangeSpeedMult": 8, "OffsetKick": 0.3,
  "OffsetIncomeSpeed": 0.8, "OffsetDamp": 4,
  "RotationCurve": {"Keys": [{"Time": 0, "Value": 0, "OutTangent": 4}, {"Time": 0.3, "Value": 1},
                             {"Time": 1, "Value": 0}]},
  "RotationAngle": {"_min": 6, "_max": 14}, "RotationSpeed": {"_min": 30, "_max": 80},
  "PhysicRotationCurve": {"Keys": [{"Time": 0, "Value": 0}, {"Time": 1, "Value": 1}]},
  "PhysicDampMult": 3, "PhysicSpeedMult": 6, "PhysicRotationMult": 8,
  "LethalCollisionSpeed": 120, "MaxCollisionAngle": 45, "MaxCollisionSpeed": 60})";

/// The static data, the progress of a new game, the player's stats and the race's reading of them.
class RaceStatsRig {
public:
    explicit RaceStatsRig(std::string statsText = RaceStats, std::string projects = RaceProjects)
        : loaded(Load(std::move(statsText), std::move(projects))) {}

    const common::RaceLevelConfig& Level(std::size_t index) { return progress.GetCurrentRaceSceneData().Levels[index]; }

    shared::testing::TextAssets assets;
    common::StaticDataService data{assets};
    bool loaded;
    shared::testing::FakeProgress progress{data};
    shared::testing::RecordedAnalytics analytics;
    shared::PlayerStatsHandler stats{progress, analytics};
    RacePlayerStatsHandler raceStats{data, stats, progress};

private:
    bool Load(std::string statsText, std::string projects) {
        assets.Texts[std::string(common::ConfigsAddresses::PlayerProjectsConfig)] = std::move(projects);
        assets.Texts[std::string(common::ConfigsAddresses::RaceStatsConfig)] = std::move(statsText);
        engine::Task<> load = data.Initialize();
        EXPECT_TRUE(load.IsCompleted());
        if (load.IsFaulted()) std::rethrow_exception(load.Error());
        return true;
    }
};

/// Records what the race shows on its screen; `Press` presses the nitro button.
struct RecordedScreen final : IRaceScreen {
    std::vector<float> Bonuses;
    std::vector<bool> NitroActive;
    float NitroBar = -1;
    std::vector<std::string> Counts;
    engine::Subject<> Pressed;

    void EmitAdditionalTimeNumbers(float seconds) override { Bonuses.push_back(seconds); }
    engine::Stream<engine::Unit> NitroButtonPressed() const override { return Pressed.AsStream(); }
    void SetActiveNitroButton(bool active) override { NitroActive.push_back(active); }
    void UpdateNitroBar(float fill) override { NitroBar = fill; }
    void UpdateNitroCount(const boost::multiprecision::cpp_int& count) override { Counts.push_back(count.str()); }
    void Press() { Pressed.OnNext(); }
};

struct RecordedCamera final : IRaceCamera {
    std::vector<float> Shakes;
    engine::Node* Target = nullptr;

    void SetNewFollowTarget(engine::Node& target) override { Target = &target; }
    void TriggerCameraShake(float strength) override { Shakes.push_back(strength); }
};

/// A rival that stands where it is put, 4 long, its centre at `Centre` on the path.
struct StillRival final : IRaceRival {
    float Speed = 0;
    float Way = 1;
    float Centre = 0;
    engine::Node* Model = nullptr;
    std::vector<std::pair<float, bool>> Hits;
    int Disabled = 0;

    float CurrentSpeed() const override { return Speed; }
    float Direction() const override { return Way; }
    float DistanceBack() const override { return Centre - 2 * Way; }
    engine::Node* Object() const override { return Model; }
    void ProcessCollision(float resultSpeed, bool shouldSlowNPC) override {
        Hits.emplace_back(resultSpeed, shouldSlowNPC);
    }
    void DisableCollision() override { ++Disabled; }
};

/// The rivals of a test: the closest one ahead in the right lane is whatever `Closest` says.
struct StillRivals final : IRaceRivals {
    std::vector<std::pair<const shared::EntityCar*, StillRival*>> Known;
    StillRival* Closest = nullptr;

    IRaceRival* ClosestRightLaneCar() const override { return Closest; }
    IRaceRival& FindCarCorrespondToObject(const shared::EntityCar& car) override {
        for (auto& [model, rival] : Known)
            if (model == &car) return *rival;
        throw std::runtime_error("Car " + car.GetNode().Name() + " not found");
    }
};

/// Effects that only write down what they were asked to show.
struct RecordedEffects final : engine::Component, IRaceCarEffects {
    std::vector<float> Damage, Smoke;
    std::vector<glm::vec3> Sparks;
    std::vector<bool> Nitro;
    const IRaceCarEffects* CopiedFrom = nullptr;

    void PlayDamageParticle(float percent) override { Damage.push_back(percent); }
    void PlaySmokeParticle(float percent) override { Smoke.push_back(percent); }
    void PlaySparksParticle(const glm::vec3& point) override { Sparks.push_back(point); }
    void PlayNitroParticle(bool play) override { Nitro.push_back(play); }
    void CopyParticlesState(const IRaceCarEffects& from) override { CopiedFrom = &from; }
};

/// A race car 4 long whose centre is 0.4 ahead of its origin, with recorded effects and a nitro display.
inline constexpr const char* RaceCar = R"({
    "Components": [{"Type": "RacePlayerCar", "_placement": "", "_hud": "HUD"}, {"Type": "CarPlacement", "Size": ""},
                   {"Type": "SizeDeterminer", "startPos": 2.4, "endPos": -1.6}, {"Type": "RecordedEffects"}],
    "Children": [{"Name": "HUD", "Components": [{"Type": "RaceHUD", "Canvas": "HUD", "NitroFill": "HUD",
                                                  "NitroText": "HUD/Text"},
                                                 {"Type": "CanvasGroup"}, {"Type": "Image"}],
                  "Children": [{"Name": "Text", "Components": [{"Type": "Label"}]}]}]})";

/// The crash copy of `RaceCar` without its physics, which the test adds (content cannot name those components
/// yet): a shell and four wheel places.
inline constexpr const char* WreckCar = R"({
    "Components": [{"Type": "RaceSimulationCar", "Size": ""}, {"Type": "SizeDeterminer", "startPos": 2.4,
                    "endPos": -1.6}, {"Type": "RecordedEffects"}],
    "Children": [{"Name": "Shell"}, {"Name": "FL", "Position": [-0.8, 0.6, 1.7]},
                 {"Name": "FR", "Position": [0.8, 0.6, 1.7]}, {"Name": "BL", "Position": [-0.8, 0.6, -0.9]},
                 {"Name": "BR", "Position": [0.8, 0.6, -0.9]}]})";

/// A rival's model: 4 long, centred on its origin.
inline constexpr const char* RivalCar = R"({
    "Components": [{"Type": "EntityCar", "_placement": ""}, {"Type": "CarPlacement", "Size": ""},
                   {"Type": "SizeDeterminer", "startPos": 2, "endPos": -2}]})";

struct NoWindows final : common::IWindowService {
    void Open(common::WindowType, std::function<void()>) override {}
    void Close(common::WindowType) override {}
};

/// The player's race car with every controller of its own on a straight chain: a first segment of 200 and a second
/// of 5000. Each physics step moves the car first, then runs `AfterMove` (where the race loop updates the road and
/// the race process); `Step` runs steps of 0.02 s.
class RaceRig {
public:
    static constexpr float StepSeconds = 0.02f;

    explicit RaceRig(std::string statsText = RaceStats, std::string projects = RaceProjects)
        : stats(std::move(statsText), std::move(projects)) {
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Of(road.world);
        RegisterRaceComponents(registry);
        registry.Register<RecordedEffects>("RecordedEffects");
        road.Add("Cars/Race", RaceCar);
        road.Add("Cars/Rival", RivalCar);
        road.Add("Cars/Wreck", WreckCar);
        car = road.Library().Instantiate("Cars/Race", road.world.Active()).GetComponent<RacePlayerCar>();
        effects = car->GetComponent<RecordedEffects>();
        first = &shared::testing::MakeStraight(road.world.Active(), {0, 0, 0}, 200);
        chain.AddRoadSegmentInFront(*first);
        chain.AddRoadSegmentInFront(shared::testing::MakeStraight(road.world.Active(), {0, 0, 200}, 5000));
        road.world.Hooks(engine::Phase::Step).Add([this] {
            if (!driving) return;
            player.Update(StepSeconds);
            if (AfterMove) AfterMove();
        });
    }

    /// Sets the model up for `level` (the project's first by default), puts the car at `startDistance` and starts
    /// the race.
    void Start(float startDistance, const common::RaceLevelConfig* level = nullptr) {
        model.Setup(100, level ? *level : stats.Level(0));
        player.Setup(chain, *car,
                     std::make_shared<shared::SimpleCarAnimationDataProvider>(common::CarAnimationStats{}));
        player.Initialize(startDistance);
        starting = player.StartRace({});
        driving = true;
    }
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) road.world.RunFrame(StepSeconds);
    }
    /// A rival model at path distance `centre` in `lane`, driving at `speed` along `way` (+1 or -1).
    StillRival& AddRival(float centre, shared::RoadLane lane, float rivalSpeed, float way = 1) {
        auto rival = std::make_unique<StillRival>();
        rival->Speed = rivalSpeed;
        rival->Way = way;
        rival->Centre = centre;
        engine::Node& node = road.Library().Instantiate("Cars/Rival", road.world.Active());
        glm::vec3 position(0), tangent(0);
        glm::quat rotation(1, 0, 0, 0);
        chain.EvaluatePathByDistance(centre, position, rotation, tangent);
        const float side = lane == shared::RoadLane::Left ? -1.5f : 1.5f;
        const glm::quat turned = rotation * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
        node.SetPose(position + glm::vec3(side, 0, 0), way > 0 ? rotation : turned);
        rival->Model = &node;
        rivals.Known.emplace_back(node.GetComponent<shared::EntityCar>(), rival.get());
        owned.push_back(std::move(rival));
        return *owned.back();
    }
    /// The hit as a rival's trigger reports it.
    void Hit(const StillRival& rival, RaceCollisionPart part, glm::vec3 force, glm::vec3 point = {0, 0.5f, 0}) {
        car->NotifyCollidedOnPart({rival.Model->GetComponent<shared::EntityCar>(), part, point, force});
    }

    shared::testing::RoadWorld road;
    RaceStatsRig stats;
    shared::PathHandleService chain;
    engine::Spline* first = nullptr;
    RacePlayerCar* car = nullptr;
    RecordedEffects* effects = nullptr;
    shared::testing::ScratchPreferences preferences;
    std::unique_ptr<engine::SignalBus> bus = shared::testing::EconomyBus();
    shared::ResourceService resources{preferences.Service, *bus};
    NoWindows windows;
    shared::PurchaseService purchases{stats.progress, resources, stats.stats, windows};
    RecordedScreen screen;
    RecordedCamera camera;
    StillRivals rivals;
    std::vector<std::unique_ptr<StillRival>> owned;
    RacePlayerModel model;
    RacePlayerSpeedController speed{stats.raceStats};
    RacePlayerLaneSwitcher lanes{stats.data, stats.stats};
    RaceNitroController nitro{screen, purchases, preferences.Service};
    shared::PlayerSoundController sounds{stats.data};
    RacePlayerMoveController mover{
        std::make_unique<shared::CarMoveByPointController>(std::make_unique<shared::PathMoveController>()),
        lanes,
        nitro,
        speed,
        model,
        stats.raceStats,
        sounds};
    RaceArmorController armor{model, stats.stats};
    shared::CarDetailHandleService details{stats.progress};
    RacePlayerController player{mover, rivals, armor, model, stats.raceStats, camera, sounds, details, nitro};
    std::function<void()> AfterMove;
    engine::Task<> starting;
    bool driving = false;
};

}  // namespace game::race::testing
