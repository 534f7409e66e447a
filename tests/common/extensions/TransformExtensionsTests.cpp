/*
 * Checks helpers that change one part of a node's transform and leave the rest alone, and a search
 * that collects objects below a node. The fixture places a child under a parent, so world and
 * local coordinates can be made to differ. The search tests cover both ways of excluding
 * something: leaving out the node itself, or leaving out whichever object has a given identity
 * hash.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/extensions/TransformExtensions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace common {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "component " << i;
}

// A component type of its own means a search for it finds only what the test added.
struct Marker final : engine::Component {};

class TransformExtensionsTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, and each of the next two needs the one before it.
    engine::World _world;
    engine::Node& _parent = _world.Active().CreateNode("Parent");
    engine::Node& _child = _parent.CreateChild("Child");
};

TEST_F(TransformExtensionsTest, WorldSettersKeepTheOtherWorldCoordinatesUnderAMovedParent) {
    _parent.SetPosition({10, 20, 30});
    _parent.SetEulerAngles({0, 90, 0});
    // Turned and scaled, the parent maps local axes onto other world axes, so a setter that wrote
    // a world value into a local coordinate would fail. Local (1, 1, 1) doubles to (2, 2, 2),
    // turns to (2, 2, -2) and lands at (12, 22, 28); SetX must then give (-4, 22, 28).
    _parent.SetLocalScale(glm::vec3(2));
    _child.SetLocalPosition({1, 1, 1});
    const glm::vec3 before = _child.Position();

    TransformExtensions::SetX(_child, -4);
    ExpectNear(_child.Position(), {-4, before.y, before.z});
    TransformExtensions::SetXY(_child, 5, 6);
    ExpectNear(_child.Position(), {5, 6, before.z});
    TransformExtensions::SetZ(_child, 7);
    ExpectNear(_child.Position(), {5, 6, 7});

    TransformExtensions::SetLocalY(_child, 3);
    // The earlier world setters changed local z as well, so it is read back here instead of being
    // written as a number.
    const glm::vec3 local = _child.LocalPosition();
    EXPECT_FLOAT_EQ(local.y, 3);
    TransformExtensions::SetLocalX(_child, 0);
    ExpectNear(_child.LocalPosition(), {0, 3, local.z});
}

TEST_F(TransformExtensionsTest, ScaleSetters) {
    _child.SetLocalScale({2, 3, 4});
    TransformExtensions::SetLocalScaleY(_child, 9);
    EXPECT_EQ(_child.LocalScale(), glm::vec3(2, 9, 4));
    TransformExtensions::SetLocalScale(_child, 0.5f);
    EXPECT_EQ(_child.LocalScale(), glm::vec3(0.5f));
    TransformExtensions::ResetScale(_child);
    EXPECT_EQ(_child.LocalScale(), glm::vec3(1));
}

TEST_F(TransformExtensionsTest, LookAt2DDirectionTurnsAboutZOnly) {
    // The starting tilt about x and y must disappear; otherwise local +z would not end up on the
    // parent's +z.
    _child.SetLocalEulerAngles({10, 20, 30});
    struct Case {
        glm::vec2 Direction;
        glm::vec3 Right;  // Where the local +x then points, in the parent's space.
    };
    // The last two directions are not unit length, showing that only the angle counts.
    for (const Case& c : {Case{{0, 1}, {0, 1, 0}}, Case{{-1, 0}, {-1, 0, 0}}, Case{{1, 1}, {0.7071068f, 0.7071068f, 0}},
                          Case{{0, -2}, {0, -1, 0}}}) {
        TransformExtensions::LookAt2DDirectionLocal(_child, c.Direction);
        ExpectNear(_child.LocalRotation() * glm::vec3(1, 0, 0), c.Right);
        ExpectNear(_child.LocalRotation() * glm::vec3(0, 0, 1), {0, 0, 1});
    }
}

TEST_F(TransformExtensionsTest, ChildrenOnlyLeavesOutTheNodeItself) {
    engine::Node& grandchild = _child.CreateChild("Grandchild");
    engine::Node& hidden = _child.CreateChild("Hidden");
    hidden.SetActive(false);

    const std::vector<engine::Node*> active =
        TransformExtensions::GetComponentsInChildrenOnly<engine::Node>(_child, false);
    // The inactive child is left out when the flag is false and included when it is true.
    EXPECT_EQ(active, (std::vector<engine::Node*>{&grandchild}));
    const std::vector<engine::Node*> all = TransformExtensions::GetComponentsInChildrenOnly<engine::Node>(_child, true);
    EXPECT_EQ(all, (std::vector<engine::Node*>{&grandchild, &hidden}));

    // By another object's hash: that one goes and the node itself stays.
    const std::vector<engine::Node*> byHash = TransformExtensions::GetComponentsInChildrenOnly<engine::Node>(
        _child, TransformExtensions::IdentityHash(grandchild));
    // The hidden child is missing too: this overload does not return inactive nodes.
    EXPECT_EQ(byHash, (std::vector<engine::Node*>{&_child}));
}

TEST_F(TransformExtensionsTest, ChildrenOnlyOfAComponentTypeKeepsTheNodesOwnComponents) {
    Marker& own = _child.AddComponent<Marker>();
    Marker& below = _child.CreateChild("Below").AddComponent<Marker>();
    // The exclusion goes by the node's identity, and a component on that node has a different one,
    // so it remains in the result. To drop it, pass the component's own hash.
    EXPECT_EQ(TransformExtensions::GetComponentsInChildrenOnly<Marker>(_child, false),
              (std::vector<Marker*>{&own, &below}));
    EXPECT_EQ(TransformExtensions::GetComponentsInChildrenOnly<Marker>(_child, TransformExtensions::IdentityHash(own)),
              (std::vector<Marker*>{&below}));
}

}  // namespace
}  // namespace common
