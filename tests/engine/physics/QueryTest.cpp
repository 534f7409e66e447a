/*
 * Checks ray and sphere casts against boxes whose faces lie at known distances. Each test builds
 * its nodes and queries at once, without running a frame, so the physics world has to know the new
 * colliders already. Hits are identified by the node name of their collider.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/PhysicsTestKit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using namespace physics_test;

// Three unit boxes stand in a row along +z, with near faces at 4.5, 9.5 and 14.5. Each case
// changes the mask, the trigger rule or the reach, and so changes which face is met first.
TEST(PhysicsQueries, RaycastHonoursLayersTriggersAndDistance) {
    World world;
    BoxNode(world, "trigger", {0, 0, 5}, {1, 1, 1}, true, 1);
    BoxNode(world, "near", {0, 0, 10}, {1, 1, 1}, false, 2);
    BoxNode(world, "far", {0, 0, 15}, {1, 1, 1}, false, 3);
    PhysicsWorld& physics = PhysicsWorld::Of(world);

    struct Case {
        std::uint32_t Mask;
        QueryTriggers Triggers;
        float MaxDistance;
        const char* Expected;  // Null for no hit.
        float Distance;
    };
    const Case cases[] = {
        {AllLayers, QueryTriggers::Ignore, 100, "near", 9.5f},
        {AllLayers, QueryTriggers::Collide, 100, "trigger", 4.5f},
        {AllLayers & ~LayerBit(2), QueryTriggers::Ignore, 100, "far", 14.5f},
        {LayerBit(1), QueryTriggers::Ignore, 100, nullptr, 0},
        {AllLayers, QueryTriggers::Ignore, 9, nullptr, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << test.Mask << " max " << test.MaxDistance);
        // The direction has length 2 on purpose: distances must still come out in world units, 9.5
        // and not 4.75.
        const auto hit = physics.Raycast({0, 0, 0}, {0, 0, 2}, test.MaxDistance, test.Mask, test.Triggers);
        ASSERT_EQ(hit.has_value(), test.Expected != nullptr);
        // An expected miss has no collider, distance or normal to read.
        if (!hit) continue;
        EXPECT_EQ(hit->HitCollider->GetNode().Name(), test.Expected);
        EXPECT_NEAR(hit->Distance, test.Distance, 1e-3f);
        EXPECT_NEAR(glm::distance(hit->Normal, glm::vec3(0, 0, -1)), 0, 1e-4f);
    }
}

TEST(PhysicsQueries, SphereCastTouchesWhatTheRayPasses) {
    World world;
    BoxNode(world, "post", {1.3f, 0, 10}, {1, 1, 1});
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 50));
    // The post begins at x = 0.8, beyond the ray but within the sphere's radius of 1. The sphere
    // meets the edge at z = 9.5 when its centre is at 9.5 - √(1 - 0.8²) = 8.9.
    const auto hit = physics.SphereCast({0, 0, 0}, 1, {0, 0, 1}, 50);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->HitCollider->GetNode().Name(), "post");
    EXPECT_GT(hit->Distance, 8.5f);
    EXPECT_LT(hit->Distance, 10);
}

TEST(PhysicsQueries, RaysTellApartTheCollidersOfOneBody) {
    World world;
    Node& car = world.Persistent().CreateNode("car");
    car.SetPosition({0, 0, 20});
    auto& body = car.AddComponent<Rigidbody>();
    body.UseGravity = false;
    Node& cabin = car.CreateChild("cabin");
    cabin.SetLocalPosition({0, 1, 0});
    AddBox(cabin, {1, 1, 1}, false, 4);
    Node& chassis = car.CreateChild("chassis");
    AddBox(chassis, {2, 0.5f, 4}, false, 5);
    PhysicsWorld& physics = PhysicsWorld::Of(world);

    const auto top = physics.Raycast({0, 10, 20}, {0, -1, 0}, 20);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->HitCollider->GetNode().Name(), "cabin");
    // The collider is on a child node, yet the hit reports the body on the parent.
    EXPECT_EQ(top->Body, &body);
    // Without the cabin's layer the same ray goes on to the chassis, whose top is at 0.5 / 2 =
    // 0.25.
    const auto under = physics.Raycast({0, 10, 20}, {0, -1, 0}, 20, ~LayerBit(4));
    ASSERT_TRUE(under);
    EXPECT_EQ(under->HitCollider->GetNode().Name(), "chassis");
    EXPECT_NEAR(under->Point.y, 0.25f, 1e-3f);
}
