#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/PhysicsTestKit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using namespace physics_test;
using Lines = std::vector<std::string>;

namespace {

const glm::vec3 CarSize{2, 1.5f, 4.5f};

/// Calls a function on every trigger enter.
struct OnEnter final : Component, ITriggerListener {
    explicit OnEnter(std::function<void(Collider&)> action) : Action(std::move(action)) {}
    void OnTriggerEnter(Collider& other) override { Action(other); }
    std::function<void(Collider&)> Action;
};

}  // namespace

TEST(Triggers, EnterStayExitReachBothSidesAndParents) {
    Lines log;  // Outlives the world, whose teardown may still call back.
    World world;
    Node& zone = BoxNode(world, "zone", {3, 0, 0}, {2, 2, 2}, true);
    zone.AddComponent<TriggerLog>(log);
    // The car's listener sits on the parent of the node that carries its collider.
    Node& car = world.Persistent().CreateNode("car");
    car.AddComponent<TriggerLog>(log);
    Node& body = car.CreateChild("body");
    AddBox(body, CarSize);
    car.SetPosition({0, 0, -20});
    car.SetEulerAngles({0, 90, 0});  // Its length now lies along x.

    glm::vec3 closest(0);
    zone.AddComponent<OnEnter>([&](Collider& other) { closest = other.ClosestPoint(zone.Position()); });

    Step(world);
    EXPECT_TRUE(log.empty());
    car.SetPosition({0, 0, 0});  // Reaches x = 2.25, into the zone's x = 2..4.
    Step(world);
    Step(world);
    car.SetPosition({-20, 0, 0});
    Step(world);
    Step(world);

    EXPECT_EQ(log, (Lines{"zone enter body", "car enter zone", "zone stay body", "car stay zone", "zone exit body",
                          "car exit zone"}));
    EXPECT_NEAR(closest.x, 2.25f, 1e-4f);
    EXPECT_NEAR(closest.y, 0, 1e-4f);
    EXPECT_NEAR(closest.z, 0, 1e-4f);
}

TEST(Triggers, FastPassesAreNotMissed) {
    // A car crossing broadside covers 4 units a step at 200 a second, twice the width it and the thin trigger
    // overlap for, so checking only the poses at the steps would miss most of these starting offsets.
    struct Case {
        const char* Name;
        glm::vec3 CarSize, TriggerSize, CarVelocity, TriggerVelocity;
    };
    const Case cases[] = {
        {"thin trigger crossed broadside", CarSize, {0.1f, 3, 6}, {200, 0, 0}, {0, 0, 0}},
        {"both moving, closing at 200", CarSize, {0.1f, 3, 6}, {100, 0, 0}, {-100, 0, 0}},
        {"car-sized boxes head on", {2, 1.5f, 4.5f}, {2, 1.5f, 4.5f}, {200, 0, 0}, {0, 0, 0}},
    };
    for (const Case& test : cases)
        for (float offset = 0; offset < 4; offset += 0.5f) {
            SCOPED_TRACE(std::string(test.Name) + ", offset " + std::to_string(offset));
            Lines log;
            World world;
            Node& trigger = BoxNode(world, "trigger", {0, 0, 0}, test.TriggerSize, true);
            trigger.AddComponent<TriggerLog>(log);
            trigger.AddComponent<StepMover>(test.TriggerVelocity);
            Node& car = BoxNode(world, "car", {-30 - offset, 0, 0}, test.CarSize);
            car.AddComponent<StepMover>(test.CarVelocity);
            Step(world, 20);
            // Entered once and left once; a long overlap may stay a step between.
            if (log.size() < 2) {
                ADD_FAILURE() << log.size() << " callbacks";
                continue;
            }
            EXPECT_EQ(log.front(), "trigger enter car");
            EXPECT_EQ(log.back(), "trigger exit car");
            EXPECT_EQ(std::count(log.begin(), log.end(), "trigger enter car"), 1);
        }
}

TEST(Triggers, LayerMatrixDecidesWhichPairsMeet) {
    struct Case {
        int TriggerLayer, CarLayer;
        bool Separated;  // The two layers are set not to meet.
        bool Meets;
    };
    const Case cases[] = {{0, 0, false, true}, {3, 7, false, true}, {3, 7, true, false}, {7, 7, true, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.TriggerLayer << "-" << test.CarLayer << " separated "
                                        << test.Separated);
        Lines log;
        World world;
        if (test.Separated) PhysicsWorld::Of(world).SetLayersCollide(test.TriggerLayer, test.CarLayer, false);
        Node& zone = BoxNode(world, "zone", {0, 0, 0}, {2, 2, 2}, true, test.TriggerLayer);
        zone.AddComponent<TriggerLog>(log);
        BoxNode(world, "car", {0, 0, 1}, CarSize, false, test.CarLayer);
        Step(world);
        EXPECT_EQ(!log.empty(), test.Meets);
    }
}

TEST(Triggers, SwitchingAColliderOffSendsExitsAndStopsItsTriggers) {
    Lines log;
    World world;
    Node& zone = BoxNode(world, "zone", {0, 0, 0}, {2, 2, 2}, true);
    zone.AddComponent<TriggerLog>(log);
    Node& car = world.Persistent().CreateNode("car");
    car.AddComponent<TriggerLog>(log);
    BoxCollider& box = AddBox(car, CarSize);
    Step(world);
    ASSERT_EQ(log, (Lines{"zone enter car", "car enter zone"}));

    log.clear();
    box.SetEnabled(false);
    Step(world, 3);
    EXPECT_EQ(log, (Lines{"zone exit car", "car exit zone"}));

    log.clear();
    box.SetEnabled(true);
    Step(world);
    EXPECT_EQ(log, (Lines{"zone enter car", "car enter zone"}));

    // A deactivated node's own listener hears nothing more; the other side still hears the exit.
    log.clear();
    car.SetActive(false);
    Step(world, 3);
    EXPECT_EQ(log, (Lines{"zone exit car"}));
}

TEST(Triggers, CallbacksMayDestroyNodesAndSwitchCollidersOff) {
    Lines log;
    World world;
    Node& zone = BoxNode(world, "zone", {0, 0, 0}, {2, 2, 2}, true);
    zone.AddComponent<TriggerLog>(log);
    Node& first = BoxNode(world, "first", {0, 0, 0}, {1, 1, 1});
    Node& second = world.Persistent().CreateNode("second");
    second.AddComponent<SphereCollider>();
    second.AddComponent<TriggerLog>(log);
    Node& third = BoxNode(world, "third", {0, 0.5f, 0}, {1, 1, 1});
    third.AddComponent<TriggerLog>(log);
    // The zone's first enter destroys one car and switches another's collider off, before either hears of it.
    zone.AddComponent<OnEnter>([&](Collider&) {
        if (!second.Alive()) return;
        second.Destroy();
        third.GetComponent<BoxCollider>()->SetEnabled(false);
    });
    Step(world);
    first.Destroy();
    Step(world, 2);
    EXPECT_EQ(log, (Lines{"zone enter first"}));
}
