/*
 * Pins down how nodes and their components behave inside a world: the order of callbacks,
 * activation through parents, handles, reparenting, rotation angles and lookup by path. Callback
 * tests attach a recorder that writes to a log owned by the test, run some frames and compare the
 * log with the expected sequence. The log is declared before the world, since components still
 * write to it while the world is torn down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

/// Records each callback as "name:callback".
struct Recorder final : Component {
    explicit Recorder(std::vector<std::string>& log, std::string name) : _log(&log), _name(std::move(name)) {}
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* what) { _log->push_back(_name + ":" + what); }
    // Not owned; the vector has to outlive the component, whose last callbacks still write to it.
    std::vector<std::string>* _log;
    std::string _name;
};

// Overrides no callback, for tests that need a component but none of its work.
struct Quiet final : Component {};

}  // namespace

TEST(Node, CallbacksRunInOrderAndStopOnDestroy) {
    std::vector<std::string> log;  // Outlives the world, whose teardown still calls back.
    World world;
    Node& node = world.Persistent().CreateNode("car");
    node.AddComponent<Recorder>(log, "a");
    // Awake and OnEnable run inside AddComponent; Start waits for the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable"}));
    world.RunFrame(1.0 / 60);
    world.RunFrame(1.0 / 60);
    node.Destroy();
    // Adds no third update: the destroyed node gets only its disable and destroy.
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:update", "a:disable",
                                             "a:destroy"}));
}

TEST(Node, InactiveParentDefersAwakeUntilActivated) {
    std::vector<std::string> log;  // Outlives the world, whose teardown still calls back.
    World world;
    Node& parent = world.Persistent().CreateNode("parent");
    parent.SetActive(false);
    Node& child = parent.CreateChild("child");
    child.AddComponent<Recorder>(log, "c");
    EXPECT_TRUE(log.empty());
    // The child was never switched off itself; the inactive parent is enough.
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable"}));
    parent.SetActive(false);
    EXPECT_EQ(log.back(), "c:disable");
}

TEST(Node, HandlesReadEmptyOnceDestroyed) {
    World world;
    Node& node = world.Persistent().CreateNode("n");
    Handle<Node> handle(&node);
    Handle<Quiet> component(&node.AddComponent<Quiet>());
    EXPECT_TRUE(handle);
    node.Destroy();
    // Handles empty at Destroy itself, before any frame has run, and the component's handle goes
    // with its node's.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    world.RunFrame(0.016);
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.LiveNodes(), 0u);
}

TEST(Node, ReparentingKeepsWorldPose) {
    World world;
    Node& a = world.Persistent().CreateNode("a");
    a.SetLocalPosition({10, 0, 0});
    a.SetLocalEulerAngles({0, 90, 0});
    Node& b = world.Persistent().CreateNode("b");
    b.SetLocalPosition({1, 2, 3});
    // The local pose is worked out anew to keep the world pose. With the parent at x = 10 and
    // turned 90 degrees, world (1, 2, 3) becomes local (-3, 2, -9).
    b.SetParent(&a);
    EXPECT_NEAR(b.Position().x, 1, 1e-5);
    EXPECT_NEAR(b.Position().y, 2, 1e-5);
    EXPECT_NEAR(b.Position().z, 3, 1e-5);
    EXPECT_EQ(b.Path(), "a/b");
    EXPECT_EQ(world.Persistent().Find("a/b"), &b);
    // b is already a child of a, so this would close a loop and is refused.
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
}

TEST(Node, EulerAnglesReadBackAndDecompose) {
    struct Case {
        glm::vec3 Degrees;
    };
    for (const Case& c : {Case{{30, 45, 60}}, Case{{350, 10, 270}}, Case{{0, 180, 0}}, Case{{10, 200, 5}}}) {
        World world;
        Node& node = world.Persistent().CreateNode("n");
        node.SetLocalEulerAngles(c.Degrees);
        // Compared exactly: the angles come back as they were set, so 350 must not turn into -10.
        EXPECT_EQ(node.LocalEulerAngles(), c.Degrees);
        const glm::quat back = Node::EulerToQuat(Node::QuatToEuler(node.LocalRotation()));
        // Different angles can describe one rotation, so rotations are compared instead. q and -q
        // are the same rotation too, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(back, node.LocalRotation())), 1.0f, 1e-5f);
    }
    // Yaw turns forward towards +x, pitch tips it down.
    EXPECT_NEAR((Node::EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1)).x, 1, 1e-6);
    EXPECT_NEAR((Node::EulerToQuat({90, 0, 0}) * glm::vec3(0, 0, 1)).y, -1, 1e-6);
}

TEST(Node, SiblingIndexAndFind) {
    World world;
    Node& root = world.Persistent().CreateNode("root");
    Node& a = root.CreateChild("a");
    Node& b = root.CreateChild("b");
    b.CreateChild("deep");
    // Moving b to the front pushes a from 0 to 1.
    b.SetSiblingIndex(0);
    EXPECT_EQ(b.SiblingIndex(), 0);
    EXPECT_EQ(a.SiblingIndex(), 1);
    // The path starts below the node it is called on, so root is not part of it.
    EXPECT_EQ(root.Find("b/deep")->Name(), "deep");
    EXPECT_EQ(root.Find("b/missing"), nullptr);
}

TEST(Node, ComponentThatDoesNotUpdateLeavesTheList) {
    std::vector<std::string> log;  // Outlives the world, whose teardown still calls back.
    World world;
    Node& node = world.Persistent().CreateNode("n");
    node.AddComponent<Quiet>();
    node.AddComponent<Recorder>(log, "r");
    for (int i = 0; i < 3; ++i) world.RunFrame(0.016);
    // Quiet sits ahead of the recorder, and its leaving the update list must not cost the recorder
    // any of its three frames.
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:update"), 3);
}
