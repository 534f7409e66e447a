/*
 * Follows templates from file to live nodes: loading gives a sleeping prototype, and instantiating
 * copies it into a scene or under a node, where the copy wakes. The kit's components write to a
 * shared journal as they wake, so its content shows what ran and in which order. Further tests
 * cover inheritance between templates, templates held in component fields, copies of live nodes
 * made without a file, and the registry of component types that copying depends on.
 */
#include <glm/gtc/epsilon.hpp>

#include "engine/assets/TemplateKit.h"
#include "engine/scene/Instantiate.h"

using namespace template_kit;

namespace {

// Compares component by component with a tolerance, since values such as -1.2 have no exact binary
// form.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-5f));
}

}  // namespace

TEST_F(TemplateTest, PrototypesNeverRunAndInstancesWakeInTreeOrder) {
    const Prototype& car = Library().Load("Templates/Car");
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(car.Root().ActiveInHierarchy());
    EXPECT_EQ(car.File(), "assets/templates/Car.json");

    Node& copy = Library().Instantiate(car, world.Active());
    // Parents come before children, and a wheel is both woken and enabled before its sibling
    // wakes. Car has no Enable entry because CarBody does not override OnEnable; Lamp writes
    // nothing at all.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake Car", "Awake Wheel FL", "Enable Wheel FL", "Awake Wheel FR",
                                                   "Enable Wheel FR"}));
    EXPECT_EQ(&copy.GetScene(), &world.Active());
    // The car's file gives no Name, so the copy is called after the template.
    EXPECT_EQ(copy.Name(), "Car");
    EXPECT_TRUE(Near(copy.LocalPosition(), {0, 0.5f, 0}));
    // Compared exactly, unlike the position: the angles must come back as the file wrote them.
    EXPECT_EQ(copy.LocalEulerAngles(), glm::vec3(0, 90, 0));
    Node& wheelNode = *copy.Find("Body/Wheel FL");
    EXPECT_TRUE(Near(copy.Find("Body")->LocalScale(), {2, 1, 1}));
    EXPECT_TRUE(Near(wheelNode.LocalPosition(), {-1, 0, 1.5f}));
    EXPECT_FALSE(copy.Find("Body/Roof Rack")->ActiveSelf());

    const CarBody& body = *copy.GetComponent<CarBody>();
    EXPECT_EQ(body.Mass, 1200);
    EXPECT_EQ(body.Colour, "red");
    EXPECT_EQ(body.Setup.Load(*catalogue)->Grip, 1.5f);
    const Wheel& wheel = *wheelNode.GetComponent<Wheel>();
    EXPECT_EQ(wheel.Radius, 0.35f);  // From the wheel's own template,
    EXPECT_EQ(wheel.Grip(), 3);      // and the car's override of a private field.
    // The override belongs to the left wheel alone; the right one keeps the default from the
    // class.
    EXPECT_EQ(copy.Find("Body/Wheel FR")->GetComponent<Wheel>()->Grip(), 1);
}

TEST_F(TemplateTest, CopiesReferToTheirOwnParts) {
    Node& first = Library().Instantiate("Templates/Car", world.Active());
    Node& second = Library().Instantiate("Templates/Car", world.Active());
    // Handles that still pointed into the prototype, or into the other copy, would fail these
    // comparisons. They cover a node handle, a component handle, a list and a handle nested in a
    // struct.
    for (Node* copy : {&first, &second}) {
        const CarBody& body = *copy->GetComponent<CarBody>();
        EXPECT_EQ(body.FrontLeft.Get(), copy->Find("Body/Wheel FL"));
        EXPECT_EQ(body.Spare.Get(), copy->Find("Body/Wheel FL")->GetComponent<Wheel>());
        ASSERT_EQ(body.Lights.size(), 2u);
        EXPECT_EQ(body.Lights[0].Get(), copy->Find("Body"));
        EXPECT_EQ(body.Lights[1].Get(), copy->Find("Body/Wheel FR"));
        EXPECT_EQ(body.Rear.Anchor.Get(), copy->Find("Body"));
    }
    first.GetComponent<CarBody>()->Mass = 1;
    EXPECT_EQ(second.GetComponent<CarBody>()->Mass, 1200);
}

TEST_F(TemplateTest, ExtendedTemplatesChangeAddAndRemoveParts) {
    // Override keys are node paths, with "" for the root, and "Body:Lamp" names a component on a
    // node. The ladder's Target is also a path from the root, not from the ladder. The roof rack
    // can be removed because nothing refers to it, whereas Body/Wheel FR is still held by the
    // car's Lights.
    Add("Templates/Van", "Template", "templates/Van.json", R"({
        "Extends": "Templates/Car",
        "Override": {
            "": {"Components": [{"Type": "CarBody", "Mass": 2000}]},
            "Body/Wheel FL": {"Position": [-1.2, 0, 2], "Components": [{"Type": "Wheel", "Radius": 0.5}]},
            "Body": {"AddChildren": [{"Name": "Ladder", "Components": [{"Type": "Follower", "Target": "Body/Wheel FR"}]}]}
        },
        "Remove": ["Body/Roof Rack", "Body:Lamp"]
    })");
    // A second level of inheritance: FrontLeft names the ladder, a node that exists only since the
    // van. Components outside Override adds a new Lamp to the root, while changes to the inherited
    // CarBody go through Override.
    Add("Templates/Ambulance", "Template", "templates/Ambulance.json", R"({
        "Extends": "Templates/Van", "Name": "Ambulance One",
        "Override": {"": {"Components": [{"Type": "CarBody", "Colour": "white", "FrontLeft": "Body/Ladder"}]}},
        "Components": [{"Type": "Lamp", "Enabled": false}]
    })");

    Node& van = Library().Instantiate("Templates/Van", world.Active());
    // The root's name is not inherited: the van is not called Car, although it extends it.
    EXPECT_EQ(van.Name(), "Van");
    const CarBody& vanBody = *van.GetComponent<CarBody>();
    EXPECT_EQ(vanBody.Mass, 2000);
    EXPECT_EQ(vanBody.Colour, "red");
    EXPECT_EQ(vanBody.FrontLeft.Get(), van.Find("Body/Wheel FL"));
    const Node& wheel = *van.Find("Body/Wheel FL");
    EXPECT_TRUE(Near(wheel.LocalPosition(), {-1.2f, 0, 2}));
    EXPECT_EQ(wheel.GetComponent<Wheel>()->Radius, 0.5f);
    // Overrides merge field by field, so setting Radius in the van keeps the grip that the car had
    // set.
    EXPECT_EQ(wheel.GetComponent<Wheel>()->Grip(), 3);
    EXPECT_EQ(van.Find("Body/Roof Rack"), nullptr);
    EXPECT_EQ(van.Find("Body")->GetComponent<Lamp>(), nullptr);
    EXPECT_EQ(van.Find("Body/Ladder")->GetComponent<Follower>()->Target.Get(), van.Find("Body/Wheel FR"));

    Node& ambulance = Library().Instantiate("Templates/Ambulance", world.Active());
    EXPECT_EQ(ambulance.Name(), "Ambulance One");
    const CarBody& ambulanceBody = *ambulance.GetComponent<CarBody>();
    EXPECT_EQ(ambulanceBody.Mass, 2000);
    EXPECT_EQ(ambulanceBody.Colour, "white");
    EXPECT_EQ(ambulanceBody.FrontLeft.Get(), ambulance.Find("Body/Ladder"));
    EXPECT_FALSE(ambulance.GetComponent<Lamp>()->Enabled());

    // The templates extended are as they were.
    Node& car = Library().Instantiate("Templates/Car", world.Active());
    EXPECT_EQ(car.GetComponent<CarBody>()->Mass, 1200);
    EXPECT_NE(car.Find("Body/Roof Rack"), nullptr);
    EXPECT_NE(car.Find("Body")->GetComponent<Lamp>(), nullptr);
}

TEST_F(TemplateTest, TemplateFieldsInstantiateLater) {
    Add("Templates/Depot", "Template", "templates/Depot.json",
        R"({"Components": [{"Type": "Spawner", "Prefab": "Templates/Wheel"}]})");
    Node& depot = Library().Instantiate("Templates/Depot", world.Active());
    EXPECT_FALSE(Library().IsLoaded("Templates/Wheel"));  // Only on first use.
    // The first use loads the wheel template and puts the copy under the depot.
    Node& spawned = depot.GetComponent<Spawner>()->Prefab.Instantiate(depot);
    EXPECT_EQ(spawned.Parent(), &depot);
    EXPECT_EQ(spawned.GetComponent<Wheel>()->Radius, 0.35f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake Wheel", "Enable Wheel"}));
}

TEST_F(TemplateTest, LiveSubtreesCopyWithTheirStateAndOutsideReferences) {
    Scene& scene = world.Active();
    Node& spareNode = scene.CreateNode("Spare");
    Wheel& spare = spareNode.AddComponent<Wheel>();
    Node& car = scene.CreateNode("Car");
    CarBody& body = car.AddComponent<CarBody>();
    Node& front = car.CreateChild("Front");
    // A private field, but a described one, so the copy must carry the 7 over.
    front.AddComponent<Wheel>().SetGrip(7);
    Node& parked = car.CreateChild("Parked");
    parked.AddComponent<Wheel>();
    parked.SetActive(false);
    body.Mass = 640;
    body.Updates = 12;
    body.FrontLeft = &front;
    // Points outside the subtree being copied, so the copy must share this very wheel, while
    // FrontLeft, which lies inside, must move to the copy's own node.
    body.Spare = &spare;
    body.SetEnabled(false);
    // Drops what the originals wrote while being set up, leaving only the copy's entries.
    Journal().clear();

    Node& copy = Instantiate(car, spareNode);
    // The disabled CarBody still wakes, but the wheel on the inactive Parked node does not.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake Car", "Awake Front", "Enable Front"}));
    const CarBody& copied = *copy.GetComponent<CarBody>();
    EXPECT_EQ(copied.Mass, 640);
    EXPECT_EQ(copied.Updates, 0);
    EXPECT_FALSE(copied.Enabled());
    EXPECT_EQ(copied.FrontLeft.Get(), copy.Find("Front"));
    EXPECT_EQ(copied.Spare.Get(), &spare);
    EXPECT_EQ(copy.Find("Front")->GetComponent<Wheel>()->Grip(), 7);
    EXPECT_FALSE(copy.Find("Parked")->ActiveSelf());

    // Front is a child of car, so the copy would land inside the subtree it is made from.
    EXPECT_THROW(Instantiate(car, front), std::invalid_argument);
}

TEST_F(TemplateTest, UnregisteredComponentsAreNotCopied) {
    struct Unlisted final : Component {};
    Node& node = world.Active().CreateNode("Odd");
    // The unregistered component sits on a child, so a copy could fail halfway; the root count
    // shows that no partial copy stays in the scene.
    node.CreateChild("Part").AddComponent<Unlisted>();
    const std::size_t roots = world.Active().RootCount();
    EXPECT_THROW(Instantiate(node, world.Active()), std::logic_error);
    EXPECT_EQ(world.Active().RootCount(), roots);
}

// Uses a bare World because the fixture's constructor already registers these types. Repeating the
// same pair is harmless and returns the same entry, but a second type for a name, or a second name
// for a type, throws.
TEST(ComponentRegistry, NamesAndTypesAreRegisteredOnce) {
    World world;
    ComponentRegistry& registry = ComponentRegistry::Of(world);
    const ComponentType& wheel = registry.Register<Wheel>("Wheel");
    EXPECT_EQ(&registry.Register<Wheel>("Wheel"), &wheel);
    // Private described fields are listed too, which is what lets a template set _grip.
    EXPECT_EQ(wheel.Fields, (std::vector<std::string_view>{"Radius", "_grip"}));
    EXPECT_THROW(registry.Register<Lamp>("Wheel"), std::logic_error);
    EXPECT_THROW(registry.Register<Wheel>("Tyre"), std::logic_error);
    // The refused registration must leave no entry under the new name.
    EXPECT_EQ(registry.Find("Tyre"), nullptr);
}
