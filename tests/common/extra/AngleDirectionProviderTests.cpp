/*
 * Tests a component that spreads directions in a fan around a centre direction carried by its
 * node. The start and end edges lie half the angle to either side, Lerp blends between them, and
 * randomDirection turns from the start edge by a random share. Results are computed from the
 * node's current pose on each read, so turning the node changes the next answer.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "common/SeededRandom.h"
#include "common/extra/AngleDirectionProvider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace common {
namespace {

using testing::SeededRandom;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "component " << i;
}

// Sine and cosine of 45 degrees, the parts of a unit vector at either edge of a 90-degree fan.
constexpr float Half = 0.70710678f;

class AngleDirectionProviderTest : public ::testing::Test {
protected:
    engine::World _world;
    engine::Node& _node = _world.Active().CreateNode("Spawner");
    AngleDirectionProvider& _fan = _node.AddComponent<AngleDirectionProvider>();
};

TEST_F(AngleDirectionProviderTest, ZeroAngleGivesTheWorldCentreEverywhere) {
    _node.SetEulerAngles({0, 0, 90});  // Up turns to -x.
    // Length 3 on purpose: the expected result is still a unit vector.
    _fan.SetCenterDirection({0, 3, 0});
    const SeededRandom seeded(7);
    for (const glm::vec3& direction : {_fan.startDirection(), _fan.endDirection(), _fan.randomDirection(), _fan.Lerp(0),
                                       _fan.Lerp(0.4f), _fan.Lerp(3)})
        ExpectNear(direction, {-1, 0, 0});
}

TEST_F(AngleDirectionProviderTest, EdgesLieHalfTheAngleEachWayAboutForward) {
    _fan.SetAngle(90);
    ExpectNear(_fan.startDirection(), {Half, Half, 0});
    ExpectNear(_fan.endDirection(), {-Half, Half, 0});
    // The blend is a straight line between the edges: the midpoint of (Half, Half) and (-Half,
    // Half) is (0, Half), shorter than 1.
    ExpectNear(_fan.Lerp(0.5f), {0, Half, 0});  // Not normalised.
    // Shares outside 0 to 1 are clamped to the edges.
    ExpectNear(_fan.Lerp(-2), _fan.startDirection());
    ExpectNear(_fan.Lerp(2), _fan.endDirection());
}

TEST_F(AngleDirectionProviderTest, RandomDirectionTurnsFromTheStartEdgeByOneDraw) {
    _fan.SetAngle(90);
    const SeededRandom seeded(11);
    engine::Random expected = SeededRandom::Copy();
    const float share = expected.Value();
    const glm::vec3 direction = _fan.randomDirection();
    // Equal states prove that the call took exactly one value from the shared source.
    EXPECT_TRUE(SeededRandom::SameState(expected));
    // From the start edge at -45 degrees off up, towards +45.
    const float degrees = -45 + share * 90;
    // Angles are measured from up towards -x. A share of 0 gives -45 degrees, the start edge
    // (Half, Half); a share of 1 gives +45, the end edge (-Half, Half).
    ExpectNear(direction, {-std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)), 0});
}

TEST_F(AngleDirectionProviderTest, EveryReadFollowsTheNodeAsItIsNow) {
    _fan.SetAngle(90);
    ExpectNear(_fan.startDirection(), {Half, Half, 0});
    _node.SetEulerAngles({0, 0, 180});
    ExpectNear(_fan.startDirection(), {-Half, -Half, 0});
    _node.SetEulerAngles({90, 0, 0});  // Forward turns to -y, up to +z.
    ExpectNear(_fan.startDirection(), {Half, 0, Half});
    ExpectNear(_fan.endDirection(), {-Half, 0, Half});
    _node.SetPosition({4, 5, 6});
    EXPECT_EQ(_fan.position(), glm::vec3(4, 5, 6));
}

}  // namespace
}  // namespace common
