// What the idle tests share: a car project and idle stats served from JSON texts, the player's stats with the
// bonuses, and a drive on a long straight road with the player's car, its controllers and traffic standing still.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/data/configs/ConfigsAddresses.h"
#include "common/data/staticdata/StaticDataService.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/idle/bonuses/IdleBonusEffectProvider.h"
#include "game/idle/income/IdlePlayerIncomeEmitView.h"
#include "game/idle/income/IncomeAddService.h"
#include "game/idle/player/IOvertakeTraffic.h"
#include "game/idle/player/IdleCarAnimator.h"
#include "game/idle/player/IdlePlayerCar.h"
#include "game/idle/player/IdlePlayerController.h"
#include "game/idle/player/IdlePlayerFresnelAnimator.h"
#include "game/idle/player/IdlePlayerModel.h"
#include "game/idle/player/IdlePlayerMoveController.h"
#include "game/idle/player/IdlePlayerOvertakeController.h"
#include "game/idle/player/IdlePlayerSpeedController.h"
#include "game/idle/player/IdlePlayerStatsProvider.h"
#include "game/idle/stamina/StaminaHandleService.h"
#include "game/shared/EconomyTestKit.h"
// The handle fields' types must be complete where the car is registered.
#include "engine/render/MeshRenderer.h"
#include "engine/ui/FloatingTextPool.h"
#include "game/shared/cars/CarMoveByPointController.h"
#include "game/shared/cars/CarPlacement.h"
#include "game/shared/cars/CarTurningsHandler.h"
#include "game/shared/cars/IdleCarLaneSwitcher.h"
#include "game/shared/cars/SimpleCarAnimationDataProvider.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/details/CarDetailHandleService.h"
#include "game/shared/details/CarDetailsHolder.h"
#include "game/shared/road/PathHandleService.h"
#include "game/shared/road/PathMoveController.h"
#include "game/shared/road/RoadTestKit.h"
#include "game/shared/sound/PlayerSoundController.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::idle::testing {

/// Speed stat 20 × 2.5 = 50, 75 at the power cap of 10 levels; stamina 5; income 2.5, 5 an overtake.
inline constexpr const char* IdleProjects = R"({"DefaultProjectOnStart": 1, "Projects": [{"_id": 1,
  "Model": "Ravivovu_R89",
  "Stats": {"PowerToSpeedMultiplier": 2.5, "BasePower": 20, "PowerMultiplier": 1, "MaxPowerLevelWithoutTuning": 10,
            "BaseStamina": 5, "BaseIncome": 2.5, "IncomeForOvertakeMultiplier": 2,
            "LaneSwitchInterpolationSpeed": {"_min": 10, "_max": 120}, "LaneSwitchTMaxDecrease": 0.25}}]})";

/// The minimal speed is 10, the acceleration 17.5 and the deceleration 30 a second at the speed stat.
inline constexpr const char* IdleStats = R"({"StaminaLosePerTick": 0.02, "StaminaRecoverTime": 3,
  "IncomeDistanceInterval": {"_min": 8, "_max": 24}, "SpeedIncomeMultiplier": 0.35, "SpeedOutcomeMultiplier": 0.6,
  "MinimalSpeedMultiplier": 0.2})";

/// The static data, the progress of a new game and the player's stats, idle ones included.
class IdleStatsRig {
public:
    explicit IdleStatsRig(std::string statsText = IdleStats) : loaded(Load(std::move(statsText))) {}

    common::UpgradeProgress& Upgrade() { return progress.GetCurrentUpgradeProgress(); }

    shared::testing::TextAssets assets;
    common::StaticDataService data{assets};
    bool loaded;
    shared::testing::FakeProgress progress{data};
    shared::testing::RecordedAnalytics analytics;
    shared::PlayerStatsHandler stats{progress, analytics};
    IdleBonusEffectProvider bonuses;
    IdlePlayerStatsProvider idleStats{stats, bonuses, data};

private:
    bool Load(std::string statsText) {
        assets.Texts[std::string(common::ConfigsAddresses::PlayerProjectsConfig)] = IdleProjects;
        assets.Texts[std::string(common::ConfigsAddresses::IdleStatsConfig)] = std::move(statsText);
        engine::Task<> load = data.Initialize();
        EXPECT_TRUE(load.IsCompleted());
        if (load.IsFaulted()) std::rethrow_exception(load.Error());
        return true;
    }
};

/// A traffic car that stands where it is put: `Centre` ± 2 along the road.
struct StillCar final : IOvertakeCar {
    StillCar(float centre, shared::RoadLane lane) : Centre(centre), Lane(lane) {}

    float Centre;
    shared::RoadLane Lane;
    int Pulses = 0;

    float PathDistance() const override { return Centre; }
    float DistanceFront() const override { return Centre + 2; }
    float DistanceBack() const override { return Centre - 2; }
    shared::RoadLane CarLane() const override { return Lane; }
    engine::Node* IncomePoint() const override { return nullptr; }
    void AnimateFresnel() override { ++Pulses; }
};

/// Cars in road order, handed out as the main-road traffic hands out its own.
struct StillTraffic final : IOvertakeTraffic {
    std::vector<StillCar> Cars;

    OvertakeCars UpdateCarToOvertake(const IOvertakeCar* previous) override {
        const float after = previous ? previous->DistanceFront() : 0;
        for (std::size_t i = 0; i < Cars.size(); ++i)
            if (Cars[i].DistanceFront() > after) return {&Cars[i], i + 1 < Cars.size() ? &Cars[i + 1] : nullptr};
        return {};
    }
};

/// A car 4 long whose centre is its origin.
inline constexpr const char* IdleCar = R"({
    "Components": [{"Type": "IdlePlayerCar", "_placement": ""}, {"Type": "CarPlacement", "Size": ""},
                   {"Type": "SizeDeterminer", "startPos": 2, "endPos": -2}]})";

/// The player's car with its controllers on a straight chain: a first segment of 200 and a second of 5000. The
/// player controller moves the car in every physics step, before the tasks waiting for the end of the step, as the
/// idle loop does; `Step` runs one step of 0.02 s.
class DrivingRig {
public:
    static constexpr float StepSeconds = 0.02f;

    DrivingRig() {
        engine::ComponentRegistry::Of(road.world).Register<IdlePlayerCar>("IdlePlayerCar");
        road.Add("Cars/Idle", IdleCar);
        car = road.Library().Instantiate("Cars/Idle", road.world.Active()).GetComponent<IdlePlayerCar>();
        first = &shared::testing::MakeStraight(road.world.Active(), {0, 0, 0}, 200);
        chain.AddRoadSegmentInFront(*first);
        chain.AddRoadSegmentInFront(shared::testing::MakeStraight(road.world.Active(), {0, 0, 200}, 5000));
        road.world.Hooks(engine::Phase::Step).Add([this] {
            if (driving) player.Update(StepSeconds);
        });
    }

    /// Puts the car at `startDistance` and starts it at its minimal speed.
    void Start(float startDistance) {
        player.Setup(chain, *car,
                     std::make_shared<shared::SimpleCarAnimationDataProvider>(common::CarAnimationStats{}));
        player.Initialize(startDistance);
        stamina.Initialize();
        starting = player.StartMoving({});
        driving = true;
    }
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) road.world.RunFrame(StepSeconds);
    }
    /// Watches the stamina as the idle loop does: at 0 the acceleration is broken off.
    void WatchStamina() {
        watcher = model.Stamina.Subscribe([this](float) {
            if (model.IsStaminaEmpty()) player.BreakAcceleration();
        });
    }
    boost::multiprecision::cpp_int Dollars() const { return resources.GetDollars(); }

    shared::testing::RoadWorld road;
    IdleStatsRig rig;
    shared::PathHandleService chain;
    engine::Spline* first = nullptr;
    IdlePlayerCar* car = nullptr;
    IdlePlayerModel model{rig.stats.GetCurrentStamina(), rig.stats.GetCurrentSpeed()};
    shared::CarTurningsHandler turnings;
    IdlePlayerSpeedController speed{rig.idleStats, turnings};
    StillTraffic traffic;
    IdlePlayerOvertakeController overtake{traffic, rig.stats, model};
    shared::IdleCarLaneSwitcher laneSwitcher{rig.stats};
    shared::PlayerSoundController sounds{rig.data};
    IdlePlayerMoveController mover{
        speed,
        sounds,
        overtake,
        model,
        std::make_unique<shared::CarMoveByPointController>(std::make_unique<shared::PathMoveController>()),
        laneSwitcher,
        rig.data};
    shared::testing::ScratchPreferences preferences;
    std::unique_ptr<engine::SignalBus> bus = shared::testing::EconomyBus();
    shared::ResourceService resources{preferences.Service, *bus};
    IncomeAddService income{resources, model, rig.idleStats, sounds};
    StaminaHandleService stamina{rig.stats, model, rig.idleStats};
    shared::CarDetailHandleService details{rig.progress};
    IdlePlayerFresnelAnimator glow{rig.data};
    IdlePlayerController player{stamina, details, sounds, mover, income, glow, rig.stats, model};
    engine::Task<> starting;
    engine::Subscription watcher;
    bool driving = false;
};

}  // namespace game::idle::testing
