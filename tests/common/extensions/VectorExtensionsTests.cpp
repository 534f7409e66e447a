/*
 * Verifies vector helpers against hand-worked numbers: points on a sphere given by radius, azimuth
 * and elevation, unit directions between points, and a visibility test on a scale-like vector.
 * Orbital points are checked directly, through camera focus settings, and in a node's local space,
 * where the node's pose and scale also apply.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/data/configs/CameraFocusSettings.h"
#include "common/extensions/Vector2Extensions.h"
#include "common/extensions/Vector3Extensions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace common {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

TEST(OrbitalCoordinatesTest, PlacesThePointOnTheSphereFromPlusXTowardsPlusZ) {
    struct Case {
        float R, Azimuth, Elevation;
        glm::vec3 Offset, Expected;
    };
    // For radius 2, azimuth 45 and elevation 30, y is 2 * sin 30 = 1. The horizontal part is 2 *
    // cos 30 = 1.7320508, and multiplying by cos 45 and sin 45 gives 1.2247449 for both x and z.
    const Case cases[] = {
        {10, 0, 0, {1, 2, 3}, {11, 2, 3}},
        {10, 90, 0, {0, 0, 0}, {0, 0, 10}},
        {10, 0, 90, {1, 2, 3}, {1, 12, 3}},
        {4, 180, 0, {0, 0, 0}, {-4, 0, 0}},
        {2, 45, 30, {0, 0, 0}, {1.2247449f, 1, 1.2247449f}},
        {2, -90, -30, {0, 0, 0}, {0, -1, -1.7320508f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Azimuth << " " << c.Elevation);
        ExpectNear(Vector3Extensions::NewFromOrbitalCoordinates(c.R, c.Azimuth, c.Elevation, c.Offset), c.Expected);
    }
    // At zero angles the sine is 0 and the cosine 1, so exact equality can be required.
    EXPECT_EQ(Vector3Extensions::NewFromOrbitalCoordinates(10, 0, 0, {1, 2, 3}), glm::vec3(11, 2, 3));
}

TEST(OrbitalCoordinatesTest, FocusSettingsReadDistanceAnglesAndOffset) {
    const GarageCameraDetailFocusSettings settings(13, 5, -144.53f, 14.67f, {1, 0.5f, -2});
    // The second setting, 5, plays no part in the position.
    EXPECT_EQ(Vector3Extensions::NewFromOrbitalCoordinates(settings),
              Vector3Extensions::NewFromOrbitalCoordinates(13, -144.53f, 14.67f, {1, 0.5f, -2}));
}

TEST(OrbitalCoordinatesTest, LocalOrbitTakesTheNodesPoseAndScale) {
    engine::World world;
    engine::Node& node = world.Active().CreateNode("Pivot");
    node.SetPosition({1, 2, 3});
    node.SetEulerAngles({0, 90, 0});  // +x turns to -z.
    node.SetLocalScale(glm::vec3(2));
    // The local point (1, 0, 0) doubles to (2, 0, 0), turns to (0, 0, -2) and, added to the node's
    // position, gives (1, 2, 1).
    ExpectNear(Vector3Extensions::LocalOrbitalCoordinatesInWorld(node, 1, 0, 0), {1, 2, 1});
    ExpectNear(Vector3Extensions::LocalOrbitalCoordinatesInWorld(node, 1, 0, 90), {1, 4, 3});
}

TEST(VectorExtensionsTest, DirectionIsUnitLengthOrZeroForPointsTooClose) {
    ExpectNear(Vector3Extensions::Direction({1, 1, 1}, {1, 4, 5}), {0, 0.6f, 0.8f});
    EXPECT_EQ(Vector3Extensions::Direction({2, 3, 4}, {2, 3, 4}), glm::vec3(0));
    // Points this close count as the same, so the result is zero and not (1, 0, 0).
    EXPECT_EQ(Vector3Extensions::Direction({0, 0, 0}, {0.000005f, 0, 0}), glm::vec3(0));
    EXPECT_EQ(Vector2Extensions::Direction({1, 1}, {4, 5}), glm::vec2(0.6f, 0.8f));
    EXPECT_EQ(Vector2Extensions::Direction({-3, 7}, {-3, 7}), glm::vec2(0));
}

TEST(VectorExtensionsTest, IsVisibleWhenNoAxisIsZeroAndTheProductIsANumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Vector3Extensions::IsVisible({1, 0, 1}));
    EXPECT_FALSE(Vector3Extensions::IsVisible({0, 0, 0}));
    // NaN compares unequal to zero, so a check for zero axes alone would let it pass.
    EXPECT_FALSE(Vector3Extensions::IsVisible({1, nan, 1}));
    EXPECT_TRUE(Vector3Extensions::IsVisible({-1, 2, 3}));
    EXPECT_TRUE(Vector3Extensions::IsVisible({0.5f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace common
