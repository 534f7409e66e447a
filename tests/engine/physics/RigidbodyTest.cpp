/*
 * Checks the rigid body solver against results worked out by hand: resting height, spin from an
 * off-centre push, force modes, rotation, and a body shown again after being inactive. Each case
 * gets a fresh world, so no motion carries over. AddBody sets the mass and switches off angular
 * drag, and Step then advances the world by whole physics steps. Some checks come before any step,
 * because impulses and velocities must be readable at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/PhysicsTestKit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using namespace physics_test;

namespace {

Rigidbody& AddBody(Node& node, float mass, bool gravity = true) {
    auto& body = node.AddComponent<Rigidbody>();
    body.Mass = mass;
    body.UseGravity = gravity;
    // Drag would slow the spin and spoil the exact angles expected below.
    body.AngularDrag = 0;
    return body;
}

}  // namespace

TEST(Rigidbody, FallingBoxComesToRestOnAThickGroundBox) {
    // At 120 the crate covers 2.4 units in a 0.02 s step, more than its own height, so the faster
    // cases test that it doesn't sink into the ground or pass through it.
    for (const float speed : {0.0f, 30.0f, 60.0f, 120.0f}) {
        SCOPED_TRACE("falling at " + std::to_string(speed));
        World world;
        BoxNode(world, "ground", {0, -2, 0}, {50, 4, 50});  // Its top is at y = 0.
        Node& crate = BoxNode(world, "crate", {0, 5, 0}, {1, 1, 1});
        Rigidbody& body = AddBody(crate, 10);
        body.SetVelocity({0, -speed, 0});
        Step(world, 200);
        // A crate 1 unit high rests with its centre half a unit above the ground's top.
        EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
        EXPECT_LT(glm::length(body.Velocity()), 0.05f);
        EXPECT_TRUE(body.IsSleeping());
    }
}

TEST(Rigidbody, ImpulseAtAPointSpinsAboutTheCentreOfMass) {
    // A 2 × 1 × 4 box of mass 2 has a moment of 2 / 12 × (2² + 4²) = 10 / 3 about y.
    struct Case {
        glm::vec3 LocalPoint;
        float SpinY;
    };
    // A push of 1 along x at z = 2 gives an angular impulse of 2 about y, and 2 / (10 / 3) = 0.6.
    // Pushing at the other end reverses the sign, and pushing at the centre gives no spin.
    const Case cases[] = {{{0, 0, 2}, 0.6f}, {{0, 0, -2}, -0.6f}, {{0, 0, 0}, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "pushed at z " << test.LocalPoint.z);
        World world;
        Node& node = BoxNode(world, "plank", {0, 0, 0}, {2, 1, 4});
        Rigidbody& body = AddBody(node, 2, false);
        body.AddForceAtPosition({1, 0, 0}, node.TransformPoint(test.LocalPoint), ForceMode::Impulse);
        // The push point doesn't matter for the linear part: 1 / 2 = 0.5 in all three cases.
        EXPECT_NEAR(body.Velocity().x, 0.5f, 1e-4f);
        EXPECT_NEAR(body.AngularVelocity().y, test.SpinY, 1e-3f);
        // 50 steps of 0.02 s make one second, so the angle turned and the distance moved equal the
        // two speeds.
        Step(world, 50);
        // Spinning positively about y for a second turns +z towards +x.
        const glm::vec3 forward = node.Forward();
        EXPECT_NEAR(std::atan2(forward.x, forward.z), test.SpinY, 0.01f);
        EXPECT_NEAR(node.Position().x, 0.5f, 0.01f);
    }
}

TEST(Rigidbody, ForceModesScaleAsDocumented) {
    struct Case {
        ForceMode Mode;
        float VelocityAfterOneStep;  // From 10 units on a body of mass 2, over a 0.02 s step.
    };
    // Force is divided by mass and spread over time, 10 / 2 × 0.02 = 0.1; Impulse is divided by
    // mass, 10 / 2 = 5; VelocityChange ignores mass and gives 10.
    const Case cases[] = {{ForceMode::Force, 0.1f}, {ForceMode::Impulse, 5}, {ForceMode::VelocityChange, 10}};
    for (const Case& test : cases) {
        SCOPED_TRACE(int(test.Mode));
        World world;
        Rigidbody& body = AddBody(BoxNode(world, "box", {0, 0, 0}, {1, 1, 1}), 2, false);
        body.Drag = 0;
        body.AddForce({0, 0, 10}, test.Mode);
        Step(world);
        EXPECT_NEAR(body.Velocity().z, test.VelocityAfterOneStep, 1e-4f);
        body.AddTorque({0, 10, 0}, test.Mode);
        Step(world);
        // Just the direction of the spin is checked, as its size depends on the box's moment as
        // well as the mode.
        EXPECT_GT(body.AngularVelocity().y, 0);
    }
}

TEST(Rigidbody, TurnedNodeIsTurnedTheSameWayInTheSolver) {
    // A rod along local z: turned 90 degrees about y it must lie along world +x, and any turn must survive a
    // round trip through the solver.
    for (const glm::vec3 degrees : {glm::vec3(0, 90, 0), glm::vec3(30, 60, 10)}) {
        SCOPED_TRACE(testing::Message() << degrees.x << " " << degrees.y << " " << degrees.z);
        World world;
        Node& rod = BoxNode(world, "rod", {0, 0, 0}, {0.5f, 0.5f, 10});
        rod.SetEulerAngles(degrees);
        const glm::quat turned = rod.Rotation();
        // Gravity is off so that the rod stays where the rays below expect it.
        AddBody(rod, 1, false);
        Step(world, 5);
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_GT(std::abs(glm::dot(rod.Rotation(), turned)), 0.99999f);
        PhysicsWorld& physics = PhysicsWorld::Of(world);
        const glm::vec3 above(0, 5, 0);
        // Looks straight down at a point 4 along the rod, inside its half length of 5, and then at
        // one 4 to its side, far outside its half width of 0.25.
        EXPECT_TRUE(physics.Raycast(rod.TransformPoint({0, 0, 4}) + above, {0, -1, 0}, 10));
        EXPECT_FALSE(physics.Raycast(rod.TransformPoint({4, 0, 0}) + above, {0, -1, 0}, 10));
    }
    // The same check without a body or a step: the collider alone must take its turn from the
    // node.
    World world;
    Node& rod = BoxNode(world, "rod", {0, 0, 0}, {0.5f, 0.5f, 10});
    rod.SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(PhysicsWorld::Of(world).Raycast({4, 5, 0}, {0, -1, 0}, 10));
    EXPECT_FALSE(PhysicsWorld::Of(world).Raycast({0, 5, 4}, {0, -1, 0}, 10));
}

TEST(Rigidbody, ShownCopyTakesOverPoseVelocityAndImpulse) {
    World world;
    BoxNode(world, "ground", {0, -2, 0}, {50, 4, 50});
    Node& copy = BoxNode(world, "copy", {0, 0.5f, 0}, {2, 1, 4});
    Rigidbody& body = AddBody(copy, 100);
    // The steps run while the copy is inactive, so the solver's last knowledge of it can be out of
    // date when it is shown again.
    copy.SetActive(false);
    Step(world, 3);

    copy.SetActive(true);
    // The pose has to be set before the impulse, which is applied at the copy's new position.
    copy.SetPose({10, 3, 0}, Node::EulerToQuat({0, 90, 0}));
    body.SetVelocity({0, 0, 5});
    // The impulse must already see the copy's mass and pose: 100 units on 100 mass adds 1 unit a second.
    body.AddForceAtPosition({0, 0, 100}, copy.Position(), ForceMode::Impulse);
    EXPECT_NEAR(body.Velocity().z, 6, 1e-4f);
    // The push goes through the new centre, so there is no spin. Measured from the old pose, the
    // same point would be 10 units off along x and would turn the copy.
    EXPECT_NEAR(glm::length(body.AngularVelocity()), 0, 1e-4f);
    Step(world);
    EXPECT_NEAR(copy.Position().x, 10, 1e-4f);
    // One step of 0.02 s at speed 6 moves it 0.12.
    EXPECT_NEAR(copy.Position().z, 0.12f, 1e-3f);
    EXPECT_LT(copy.Position().y, 3);
    EXPECT_NEAR(glm::distance(copy.Forward(), glm::vec3(1, 0, 0)), 0, 1e-4f);
}
