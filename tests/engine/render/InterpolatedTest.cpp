#include <gtest/gtest.h>

#include "engine/render/Interpolated.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

/// Moves its node one unit along +x every physics step.
struct Stepper final : Component {
    void FixedUpdate() override { GetNode().SetPosition(GetNode().Position() + glm::vec3(1, 0, 0)); }
};

}  // namespace

TEST(Interpolated, DrawsBetweenTheLastTwoStepsWithItsChildren) {
    World world;
    world.GetTime().FixedDeltaTime = 0.02f;
    Node& car = world.Active().CreateNode("Car");
    car.AddComponent<Stepper>();
    auto& blend = car.AddComponent<Interpolated>();
    Node& wheel = car.CreateChild("Wheel");
    wheel.SetLocalPosition({0, 0, 2});

    world.RunFrame(0.02);  // Starts, then steps to x = 1.
    world.RunFrame(0.03);  // One more step to x = 2, and half a step left over.
    ASSERT_EQ(car.Position().x, 2);
    ASSERT_NEAR(world.GetTime().StepBlend, 0.5f, 1e-4f);
    EXPECT_NEAR(blend.Position().x, 1.5f, 1e-4f);
    const glm::vec3 drawnWheel(Interpolated::DrawnLocalToWorld(wheel)[3]);
    EXPECT_NEAR(glm::distance(drawnWheel, glm::vec3(1.5f, 0, 2)), 0, 1e-4f);
}

TEST(Interpolated, AMoveOutsideAStepIsDrawnAtOnce) {
    World world;
    world.GetTime().FixedDeltaTime = 0.02f;
    Node& car = world.Active().CreateNode("Car");
    car.AddComponent<Stepper>();
    auto& blend = car.AddComponent<Interpolated>();
    world.RunFrame(0.02);
    world.RunFrame(0.03);
    car.SetPosition({100, 0, 0});  // A teleport, between steps.
    EXPECT_EQ(blend.Position(), glm::vec3(100, 0, 0));
    world.RunFrame(0.02);  // The next step goes on from there, with no blend back to the old place.
    EXPECT_GE(blend.Position().x, 100);
}
