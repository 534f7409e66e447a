// The crash: the wreck takes over the car's pose and motion, takes the last hit's push, stays on a road of thick
// parts at top speed and comes to rest while the race model follows it.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/race/RaceTestKit.h"
#include "game/race/crash/RaceCarSimulationService.h"
#include "game/race/crash/RaceSimulationCar.h"

namespace game::race {
namespace {

using testing::RaceRig;

TEST(RaceCrash, TheImpulseIsTheLastHitsPushCutToSeventyFive) {
    struct Case {
        glm::vec3 Force;
        glm::vec3 Impulse;
    };
    for (const Case& test : {Case{{1, 0, 0}, {-75, 0, 0}}, Case{{0, 0, -1}, {0, 0, -75}},
                             Case{{0.6f, 0, 0.8f}, {-58.57f, 0, 46.86f}}, Case{{0, 0, 0}, {0, 0, 0}}}) {
        const glm::vec3 impulse = RaceCarSimulationService::CrashImpulse(test.Force);
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(impulse[axis], test.Impulse[axis], 0.01f) << axis;
    }
}

/// Speed stat 36 × 2.5 = 90 world units a second, the car's top speed late in the game.
constexpr const char* FastProject = R"({"DefaultProjectOnStart": 1, "Projects": [{"_id": 1, "Model": "Ravivovu_R89",
  "Stats": {"PowerToSpeedMultiplier": 2.5, "BasePower": 36, "BaseArmor": 10,
            "LaneSwitchInterpolationSpeed": {"_min": 10, "_max": 120}},
  "RaceConfig": {"Levels": [{"_id": 1, "TimeToComplete": 60, "BaseDistanceToComplete": 3000}]}}]})";

TEST(RaceCrash, TheWreckStartsAsTheCarWasStaysOnTheRoadAtTopSpeedAndComesToRest) {
    RaceRig race{testing::RaceStats, FastProject};
    // The road's crash ground, street and pavements: one box 4 thick under each part of 120, so that the wreck
    // crosses their seams.
    for (int part = -1; part < 40; ++part) {
        engine::Node& ground = race.road.world.Active().CreateNode("Ground " + std::to_string(part));
        ground.SetPosition({0, -2, 60.0f + 120.0f * float(part)});
        ground.AddComponent<engine::BoxCollider>().Size = {200, 4, 120};
    }
    // The wreck: 60 mass units on four sprung wheels that rest it at local y = 0, a box above them.
    engine::Node& wreckNode = race.road.Library().Instantiate("Cars/Wreck", race.road.world.Active());
    RaceSimulationCar& wreck = *wreckNode.GetComponent<RaceSimulationCar>();
    engine::Rigidbody& body = wreckNode.AddComponent<engine::Rigidbody>();
    body.Mass = 60;
    body.Drag = 0.5f;
    body.AngularDrag = 2;
    wreck.Body = &body;
    engine::BoxCollider& shell = wreckNode.Child(0).AddComponent<engine::BoxCollider>();
    shell.Size = {1.8f, 0.8f, 4};
    shell.Center = {0, 0.8f, 0.4f};
    for (std::size_t i = 1; i <= 4; ++i) {
        engine::WheelCollider& wheel = wreckNode.Child(i).AddComponent<engine::WheelCollider>();
        wheel.Spring = 2500;
        wheel.Damper = 300;
    }
    RaceCarSimulationService crash{race.player, race.camera, race.model, race.details};
    crash.Setup(wreck);
    EXPECT_FALSE(wreckNode.ActiveSelf());

    race.Start(100);
    race.Step(200);
    ASSERT_NEAR(race.model.Speed.Value(), 90, 0.01f);
    const glm::vec3 position = race.mover.Position();
    const glm::quat rotation = race.mover.Rotation();
    const glm::vec3 velocity = race.mover.Velocity();
    ASSERT_NEAR(velocity.z, 90, 0.1f);

    const glm::vec3 force(0.6f, 0, 0.8f);
    crash.StartSimulateCar(force, race.car->CenterWorld() + glm::vec3(0.9f, 0.5f, 0));
    EXPECT_FALSE(race.car->GetNode().ActiveSelf());
    EXPECT_FALSE(race.player.IsEnabled());
    EXPECT_TRUE(wreckNode.ActiveSelf());
    EXPECT_EQ(race.camera.Target, &wreckNode);
    EXPECT_LT(glm::length(wreckNode.Position() - position), 1e-4f);
    EXPECT_GT(std::abs(glm::dot(wreckNode.Rotation(), rotation)), 0.99999f);
    const glm::vec3 expected = velocity + RaceCarSimulationService::CrashImpulse(force) / 60.0f;
    EXPECT_LT(glm::length(body.Velocity() - expected), 0.01f) << "the car's motion and the push";
    EXPECT_FLOAT_EQ(race.model.Speed.Value(), glm::length(body.Velocity()));
    EXPECT_EQ(wreck.GetComponent<testing::RecordedEffects>()->CopiedFrom, race.effects);

    float lowest = wreckNode.Position().y;
    int steps = 0;
    while (!body.IsSleeping() && steps < 50 * 40) {
        race.Step();
        ++steps;
        lowest = std::min(lowest, wreckNode.Position().y);
    }
    EXPECT_TRUE(body.IsSleeping()) << "still moving after 40 s at " << glm::length(body.Velocity());
    EXPECT_GT(lowest, -0.3f) << "never into the road";
    EXPECT_GT(wreckNode.Position().z, position.z + 50) << "it went on along the road";
    EXPECT_LT(race.model.Speed.Value(), 0.1f);
    EXPECT_NEAR(race.model.CenterPosition.z, wreck.CenterWorld().z, 1.0f);
}

}  // namespace
}  // namespace game::race
