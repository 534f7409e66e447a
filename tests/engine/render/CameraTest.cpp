/*
 * Checks that Camera's screen and world conversions undo each other, in perspective and
 * orthographic views, for a camera that is both moved and turned.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

using namespace engine;

TEST(Camera, ScreenAndWorldPointsConvertBothWays) {
    World world;
    Node& node = world.Active().CreateNode("Camera");
    node.SetPosition({3, 4, -10});
    node.SetEulerAngles({20, 30, 0});
    auto& camera = node.AddComponent<Camera>();
    for (const bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        // The middle of the frame lies straight ahead.
        const glm::vec3 ahead = camera.ScreenToWorldPoint({270, 480, 12});
        // The z of a screen point is its depth along the view, so the middle of the frame at 12
        // lies 12 units along Forward.
        EXPECT_NEAR(glm::distance(ahead, node.Position() + node.Forward() * 12.0f), 0, 1e-3f);
        for (const glm::vec3 screen : {glm::vec3(10, 20, 5), glm::vec3(500, 900, 40)}) {
            const glm::vec3 back = camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen));
            EXPECT_NEAR(glm::distance(back, screen), 0, 2e-3f) << orthographic;
        }
    }
    // y is up: a point above the middle lands in the upper half.
    camera.Orthographic = false;
    // Half of the frame's height of 960 is 480.
    EXPECT_GT(camera.WorldToScreenPoint(node.Position() + node.Forward() * 10.0f + node.Up()).y, 480);
}
