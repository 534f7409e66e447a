#include <gtest/gtest.h>

#include "engine/physics/PhysicsTestKit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;
using namespace physics_test;

TEST(WheelCollider, WheelsHoldTheCarBodyAboveTheGroundThroughTriggers) {
    World world;
    BoxNode(world, "ground", {0, -2, 0}, {50, 4, 50});
    // A trigger lying on the road must not hold the wheels up.
    BoxNode(world, "zone", {0, 0.25f, 0}, {50, 0.5f, 50}, true);

    Node& car = BoxNode(world, "car", {0, 2, 0}, {1.8f, 0.6f, 4});
    auto& body = car.AddComponent<Rigidbody>();
    body.Mass = 1000;
    WheelCollider* wheels[4];
    const glm::vec3 corners[4] = {
        {-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}};
    for (int i = 0; i < 4; ++i) {
        Node& node = car.CreateChild("wheel");
        node.SetLocalPosition(corners[i]);
        wheels[i] = &node.AddComponent<WheelCollider>();
    }
    Step(world, 200);

    // Each spring carries 1000 × 9.81 / 4 at 35000 per unit: 0.07 of its 0.3 travel, so the wheel centre sits
    // a radius (0.35) up and the body's underside 0.58 up.
    EXPECT_NEAR(car.Position().y, 0.88f, 0.03f);
    EXPECT_LT(glm::length(body.Velocity()), 0.05f);
    for (WheelCollider* wheel : wheels) {
        EXPECT_TRUE(wheel->IsGrounded());
        glm::vec3 position;
        glm::quat rotation;
        wheel->GetWorldPose(position, rotation);
        EXPECT_NEAR(position.y, 0.35f, 0.03f);
    }

    // Rolling forward turns the top of each wheel forward.
    body.SetVelocity({0, 0, 5});
    Step(world, 2);
    glm::vec3 position;
    glm::quat rotation;
    wheels[0]->GetWorldPose(position, rotation);
    EXPECT_GT((rotation * glm::vec3(0, 1, 0)).z, 0.3f);
}
