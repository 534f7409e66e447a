// Bodies, colliders and wheels written in content: a car template with a body on four wheels and a trigger, over a
// ground template, copied into the world and left to settle.
#include <gtest/gtest.h>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/TemplateKit.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTestKit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace {

using namespace engine;

// Centred at -2 and 4 high, so its top is at y = 0.
constexpr const char* Ground =
    R"({"Components": [{"Type": "BoxCollider", "Center": [0, -2, 0], "Size": [50, 4, 50]}]})";

// The wheels range from all defaults (FR, BL) to nearly every field written out (BR), so both ways
// of writing content are loaded. The car starts at y = 2 and has to drop onto its wheels.
constexpr const char* Car = R"({
    "Position": [0, 2, 0],
    "Components": [{"Type": "Rigidbody", "Mass": 1000, "Drag": 0.1, "AngularDrag": 0.2, "CenterOfMass": [0, -0.1, 0]},
                   {"Type": "BoxCollider", "Size": [1.8, 0.6, 4]}],
    "Children": [
        {"Name": "FL", "Position": [-0.8, -0.3, 1.4], "Components": [{"Type": "WheelCollider", "Spring": 35000}]},
        {"Name": "FR", "Position": [0.8, -0.3, 1.4], "Components": [{"Type": "WheelCollider"}]},
        {"Name": "BL", "Position": [-0.8, -0.3, -1.4], "Components": [{"Type": "WheelCollider"}]},
        {"Name": "BR", "Position": [0.8, -0.3, -1.4],
         "Components": [{"Type": "WheelCollider", "Radius": 0.35, "SuspensionDistance": 0.3, "Damper": 4500,
                         "SidewaysFriction": 1, "RollingFriction": 0.02, "Layer": 3}]},
        {"Name": "Sensor", "Components": [{"Type": "SphereCollider", "Radius": 1.5, "IsTrigger": true, "Layer": 5},
                                           {"Type": "CapsuleCollider", "Radius": 0.2, "Height": 1, "Direction": 2,
                                            "IsTrigger": true}]}]
})";

// Registers the engine's components in the test's world, so that the "Type" names in the JSON can
// become components, and adds both templates under the names the test instantiates.
class PhysicsContentTest : public template_kit::TemplateTest {
protected:
    PhysicsContentTest() {
        RegisterEngineComponents(ComponentRegistry::Of(world));
        Add("Templates/Ground", "Template", "templates/Ground.json", Ground);
        Add("Templates/Car", "Template", "templates/Car.json", Car);
    }
};

TEST_F(PhysicsContentTest, ACarWrittenInContentStandsOnItsWheelsWithItsFieldsAsWritten) {
    Library().Instantiate("Templates/Ground", world.Active());
    Node& car = Library().Instantiate("Templates/Car", world.Active());

    const auto* body = car.GetComponent<Rigidbody>();
    // Stops the test here if the body is missing, since the following lines read through the
    // pointer.
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Mass, 1000);
    EXPECT_FLOAT_EQ(body->Drag, 0.1f);
    EXPECT_FLOAT_EQ(body->AngularDrag, 0.2f);
    EXPECT_EQ(body->CenterOfMass, glm::vec3(0, -0.1f, 0));
    EXPECT_EQ(car.GetComponent<BoxCollider>()->Size, glm::vec3(1.8f, 0.6f, 4));
    // BR is the wheel that writes these fields out; the others leave them at their defaults.
    const auto* wheel = car.Find("BR")->GetComponent<WheelCollider>();
    EXPECT_EQ(wheel->Layer, 3);
    EXPECT_FLOAT_EQ(wheel->RollingFriction, 0.02f);
    // The sensor sits at the car's origin with a radius of 1.5, more than the car's resting height
    // of 0.88. If its trigger flag were lost, the sphere would prop the car up and the height
    // check below would fail as well.
    const Node& sensor = *car.Find("Sensor");
    EXPECT_TRUE(sensor.GetComponent<SphereCollider>()->IsTrigger);
    EXPECT_EQ(sensor.GetComponent<SphereCollider>()->Layer, 5);
    EXPECT_EQ(sensor.GetComponent<CapsuleCollider>()->Direction, 2);

    // Enough steps for the car to drop and stop bouncing. The body box is 0.6 high, so an
    // underside at 0.58 puts the node at 0.58 + 0.3 = 0.88.
    physics_test::Step(world, 200);
    // As the wheel test's car built in code: each spring carries a quarter of the weight, the underside at 0.58.
    EXPECT_NEAR(car.Position().y, 0.88f, 0.04f);
    // Height alone could hide a wheel hanging in the air, so each one is asked, and its name is
    // printed on failure.
    for (const char* name : {"FL", "FR", "BL", "BR"})
        EXPECT_TRUE(car.Find(name)->GetComponent<WheelCollider>()->IsGrounded()) << name;
}

}  // namespace
