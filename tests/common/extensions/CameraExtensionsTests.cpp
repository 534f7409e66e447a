/*
 * Checks the camera geometry helpers and the visibility tests for objects, masks and areas. Each
 * test gets a fresh world, adds cameras and objects to its active scene, and compares the results
 * with values worked out from the 540 × 960 frame. The orthographic half-height is 5 and the
 * vertical field of view is 90 degrees, so an orthographic view is 10 high and a perspective view
 * is twice as high as its distance.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/extensions/CameraExtensions.h"
#include "common/extensions/VisibleExtensions.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace common {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "component " << i;
}

// The frame is 540 × 960, so the aspect is 0.5625.
class CameraExtensionsTest : public ::testing::Test {
protected:
    // Sets the values for both projections, so a test can flip Orthographic on the same camera and
    // still know its sizes.
    engine::Camera& AddCamera(const glm::vec3& position, bool orthographic) {
        engine::Node& node = _world.Active().CreateNode("Camera");
        node.SetPosition(position);
        auto& camera = node.AddComponent<engine::Camera>();
        camera.Orthographic = orthographic;
        camera.OrthographicSize = 5;
        camera.FieldOfView = 90;
        return camera;
    }

    engine::World _world;
};

TEST_F(CameraExtensionsTest, OrthographicSizes) {
    const engine::Camera& camera = AddCamera({1, 2, -10}, true);
    EXPECT_FLOAT_EQ(CameraExtensions::GetHeight(camera), 10);
    // Height is twice the size, 2 × 5 = 10, and width is height times aspect, 10 × 0.5625 = 5.625.
    EXPECT_FLOAT_EQ(CameraExtensions::GetWidth(camera), 5.625f);
    // The depth of 4 is centred on the camera, so z runs from -10 - 2 to -10 + 2.
    const engine::Bounds bounds = CameraExtensions::GetBounds(camera, 4);
    ExpectNear(bounds.Min, {1 - 2.8125f, -3, -12});
    ExpectNear(bounds.Max, {1 + 2.8125f, 7, -8});
}

TEST_F(CameraExtensionsTest, RectCountsOnlyWhenItOverlapsByAPositiveArea) {
    // The camera's rectangle spans x -2.8125..2.8125 and y -5..5.
    const engine::Camera& camera = AddCamera({0, 0, -10}, true);
    struct Case {
        // Written as a minimum corner and a size, so {-3.8125, 0} with size 1 ends at x -2.8125,
        // exactly on the left edge.
        engine::UiRect Rect;
        bool Expected;
    };
    const Case cases[] = {
        {{{-1, -1}, {2, 2}}, true},        // Inside.
        {{{-10, -10}, {20, 20}}, true},    // Around it.
        {{{2.8f, 4.9f}, {1, 1}}, true},    // Over the top-right corner by a sliver.
        {{{2.8125f, 0}, {1, 1}}, false},   // Touches the right edge only.
        {{{-1, -6}, {1, 1}}, false},       // Touches the bottom edge only.
        {{{-3.8125f, 0}, {1, 1}}, false},  // Touches the left edge only.
        {{{0, 6}, {1, 1}}, false},         // Above.
    };
    for (const Case& c : cases)
        EXPECT_EQ(CameraExtensions::IsRectFullyInCameraView(camera, c.Rect), c.Expected)
            << c.Rect.Min.x << ", " << c.Rect.Min.y;
}

TEST_F(CameraExtensionsTest, PointInViewUsesTheViewport) {
    const engine::Camera& camera = AddCamera({0, 0, -10}, true);
    EXPECT_TRUE(CameraExtensions::IsVector2InCameraView(camera, {0, 0}));
    EXPECT_TRUE(CameraExtensions::IsVector2InCameraView(camera, {2.8f, -4.9f}));
    EXPECT_FALSE(CameraExtensions::IsVector2InCameraView(camera, {2.9f, 0}));
    EXPECT_FALSE(CameraExtensions::IsVector2InCameraView(camera, {0, 5.1f}));
}

TEST_F(CameraExtensionsTest, PerspectiveBoundsGrowFromTheCameraOverTheFarCorners) {
    const engine::Camera& camera = AddCamera({0, 0, 0}, false);
    const engine::Bounds bounds = CameraExtensions::GetPerspectiveBounds(camera, 10);
    // At distance 10 with a 90 degree angle the half-height is 10 × tan 45° = 10 and the
    // half-width is 10 × 0.5625 = 5.625. The box starts at z 0 because it also takes in the
    // camera's own position.
    ExpectNear(bounds.Min, {-5.625f, -10, 0});
    ExpectNear(bounds.Max, {5.625f, 10, 10});

    engine::Node& object = _world.Active().CreateNode("Object");
    // The distance is the difference in z without its sign, so an object 4 behind the camera still
    // gives a box that reaches 4 forward; its x and y of 3 play no part.
    object.SetPosition({3, 3, -4});
    ExpectNear(CameraExtensions::GetPerspectiveBoundsByObject(camera, object).Max, {2.25f, 4, 4});

    const auto corners = CameraExtensions::GetViewCorners(camera, 10);
    // The order is bottom left, top left, top right, bottom right.
    ExpectNear(corners[0], {-5.625f, -10, 10});
    ExpectNear(corners[1], {-5.625f, 10, 10});
    ExpectNear(corners[2], {5.625f, 10, 10});
    ExpectNear(corners[3], {5.625f, -10, 10});
}

TEST_F(CameraExtensionsTest, FullVisibilityByFrustumOrByOrthographicBox) {
    engine::Camera& camera = AddCamera({0, 0, 0}, false);
    const auto box = [](glm::vec3 center, float half) { return engine::Bounds{center - half, center + half}; };
    // A box counts as soon as it reaches into the frustum: at z 10 the side lies at x 5.625, and
    // the box centred on x 6 covers 5 to 7.
    EXPECT_TRUE(CameraExtensions::ObjectIsFullVisibleInCamera(camera, box({0, 0, 10}, 1)));
    EXPECT_TRUE(CameraExtensions::ObjectIsFullVisibleInCamera(camera, box({6, 0, 10}, 1)));  // Crosses the side.
    EXPECT_FALSE(CameraExtensions::ObjectIsFullVisibleInCamera(camera, box({0, 0, -10}, 1)));
    EXPECT_FALSE(CameraExtensions::ObjectIsFullVisibleInCamera(camera, box({20, 0, 10}, 1)));

    // Orthographic: x spans -2.8125..2.8125, and z is a box about the camera as deep as the object's far side.
    camera.Orthographic = true;
    EXPECT_TRUE(CameraExtensions::ObjectIsFullVisibleInCamera(camera, box({0, 0, 0}, 1)));
    // 3.8125 - 1 = 2.8125 is the edge itself; contact counts here, unlike in the rectangle test
    // above.
    EXPECT_TRUE(CameraExtensions::ObjectIsFullVisibleInCamera(camera, box({3.8125f, 0, 0}, 1)));  // Touches.
    EXPECT_FALSE(CameraExtensions::ObjectIsFullVisibleInCamera(camera, box({3.9f, 0, 0}, 1)));
    // The far side is at z 11, so the box reaches 5.5 each way from the camera, and the object,
    // starting at z 9, lies beyond it.
    EXPECT_FALSE(CameraExtensions::ObjectIsFullVisibleInCamera(camera, box({0, 0, 10}, 1)));
}

TEST_F(CameraExtensionsTest, MainCameraIsTheFirstEnabledOneOfTheActiveScene) {
    EXPECT_EQ(CameraExtensions::FindMainCamera(), nullptr);
    engine::Camera& first = AddCamera({0, 0, 0}, false);
    engine::Camera& second = AddCamera({0, 0, 0}, false);
    EXPECT_EQ(CameraExtensions::FindMainCamera(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(CameraExtensions::FindMainCamera(), &second);
}

TEST_F(CameraExtensionsTest, VisibleByPerspectiveCameraComparesTheViewportWithPixelSizes) {
    engine::Node& object = _world.Active().CreateNode("Car");
    object.SetPosition({0, 0, 10});
    EXPECT_FALSE(VisibleExtensions::IsVisibleByPerspCam(object));  // No camera at all.

    const engine::Camera& camera = AddCamera({0, 0, 0}, false);
    EXPECT_TRUE(VisibleExtensions::IsVisibleByPerspCam(object));
    object.SetPosition({0, 0, -10});
    EXPECT_FALSE(VisibleExtensions::IsVisibleByPerspCam(object));  // Behind.
    object.SetPosition({-8, 0, 10});
    // Viewport x is 0.5 - 8 / 11.25, about -0.21, and a value below 0 is out.
    EXPECT_FALSE(VisibleExtensions::IsVisibleByPerspCam(object));  // Left of the view.
    // Right of the view, but the viewport x of about 1.2 is still below the 540 pixels it is compared with.
    object.SetPosition({8, 0, 10});
    EXPECT_TRUE(VisibleExtensions::IsVisibleByPerspCam(object));

    std::string logged;
    // The listener writes into a local string by reference, so it has to be removed before that
    // string goes away. Lines are appended without a separator, which is why the two messages run
    // together below.
    const int listener = engine::Log::AddListener([&](engine::LogLevel, std::string_view line) { logged += line; });
    object.SetPosition({0, 0, 10});
    EXPECT_TRUE(VisibleExtensions::IsVisibleByPerspCam(object, camera));
    object.SetPosition({0, 0, -10});
    EXPECT_FALSE(VisibleExtensions::IsVisibleByPerspCam(object, camera));
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(logged, "Car is visible on the screenCar is not visible on the screen");
}

TEST_F(CameraExtensionsTest, InsideMaskAndAreaIncludeTheEdgesAndIgnoreZ) {
    engine::Node& maskNode = _world.Active().CreateNode("Mask");
    maskNode.SetPosition({100, 200, 0});
    auto& mask = maskNode.AddComponent<engine::Mask>();
    engine::Node& object = _world.Active().CreateNode("Icon");
    object.SetPosition({150, 250, 7});
    EXPECT_FALSE(VisibleExtensions::IsVisibleInsideMask(object, mask));  // No rect to clip to.

    maskNode.AddComponent<engine::RectTransform>().LayoutRoot({100, 100});  // Corners (50, 150) and (150, 250).
    EXPECT_TRUE(VisibleExtensions::IsVisibleInsideMask(object, mask));
    object.SetPosition({150.5f, 200, 0});
    EXPECT_FALSE(VisibleExtensions::IsVisibleInsideMask(object, mask));
    object.SetPosition({50, 149, 0});
    EXPECT_FALSE(VisibleExtensions::IsVisibleInsideMask(object, mask));

    object.SetPosition({1, 2, -50});
    // The object sits exactly on the lower x and the upper y bound, and its z of -50 is far
    // outside the area's.
    EXPECT_TRUE(VisibleExtensions::IsVisibleInsideArea(object, {1, 0, 3}, {4, 2, 3}));
    EXPECT_FALSE(VisibleExtensions::IsVisibleInsideArea(object, {1.01f, 0, 0}, {4, 2, 0}));
}

}  // namespace
}  // namespace common
