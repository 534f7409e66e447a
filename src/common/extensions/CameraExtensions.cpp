/*
 * Works out what a camera shows, converts between world and viewport coordinates, and finds the
 * camera in use or what lies under a touch. The size and box helpers build on OrthographicSize,
 * while the perspective ones project viewport corners to a given distance. Both viewport
 * conversions go through the camera's pixel rectangle, so they also hold for a camera that draws
 * to only part of the screen. Nothing is cached: each call reads the camera's present state.
 */
#include "common/extensions/CameraExtensions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/device/TouchScreen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace common {
namespace {

// Takes the scene's roots in order and returns the first enabled camera found beneath one; null
// when there is none.
engine::Camera* FirstCamera(const engine::Scene& scene) {
    std::vector<engine::Camera*> cameras;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        cameras.clear();
        scene.Root(i).GetComponentsInChildren(cameras);
        for (engine::Camera* camera : cameras)
            if (camera->Enabled()) return camera;
    }
    return nullptr;
}

}  // namespace

float CameraExtensions::GetHeight(const engine::Camera& camera) {
    // OrthographicSize is half the view's height, so a size of 5 gives 10. The camera's
    // Orthographic flag is not consulted, so the result describes the view of an orthographic
    // camera only.
    return 2 * camera.OrthographicSize;
}

float CameraExtensions::GetWidth(const engine::Camera& camera) {
    return 2 * camera.OrthographicSize * camera.Aspect();
}

glm::vec2 CameraExtensions::GetCameraSize(const engine::Camera& camera) {
    return {GetWidth(camera), GetHeight(camera)};
}

// `zSize` is the full depth, centred on the camera, so half of it lies on either side. Size 5,
// aspect 1.5 and zSize 4 at (0, 0, -10) give (-7.5, -5, -12) to (7.5, 5, -8). The camera's
// rotation is ignored.
engine::Bounds CameraExtensions::GetBounds(const engine::Camera& camera, float zSize) {
    const glm::vec3 center = camera.GetNode().Position();
    const glm::vec3 half = glm::vec3(GetWidth(camera), GetHeight(camera), zSize) * 0.5f;
    return {center - half, center + half};
}

bool CameraExtensions::IsVector2InCameraView(const engine::Camera& camera, const glm::vec2& point) {
    // The point is taken on the plane z = 0. Edges count as inside, and the depth in viewport.z is
    // not tested.
    const glm::vec3 viewport = WorldToViewportPoint(camera, {point, 0});
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

bool CameraExtensions::IsRectFullyInCameraView(const engine::Camera& camera, const engine::UiRect& rect) {
    const glm::vec3 position = camera.GetNode().Position();
    const glm::vec2 half = GetCameraSize(camera) * 0.5f;
    const float left = position.x - half.x, right = position.x + half.x;
    const float bottom = position.y - half.y, top = position.y + half.y;
    const glm::vec2 rectMax = rect.Max();
    return rectMax.x > left && rect.Min.x < right && rectMax.y > bottom && rect.Min.y < top;
}

engine::Bounds CameraExtensions::GetPerspectiveBounds(const engine::Camera& camera, float distance) {
    const glm::vec3 position = camera.GetNode().Position();
    // Starts as a box of no size at the camera, so the result reaches from the camera to the far
    // plane of the query. Two opposite corners span the view only while the camera's axes line up
    // with the world's.
    engine::Bounds bounds{position, position};
    bounds.Add(ViewportToWorldPoint(camera, {0, 0, distance}));
    bounds.Add(ViewportToWorldPoint(camera, {1, 1, distance}));
    return bounds;
}

engine::Bounds CameraExtensions::GetPerspectiveBoundsByObject(const engine::Camera& camera,
                                                              const engine::Node& transform) {
    // The distance is measured along world z, not along the line between the two: a camera at z =
    // -10 and an object at z = 5 give 15.
    return GetPerspectiveBounds(camera, std::abs(transform.Position().z - camera.GetNode().Position().z));
}

bool CameraExtensions::ObjectIsFullVisibleInCamera(const engine::Camera& camera, const engine::Bounds& bounds) {
    if (!camera.Orthographic) return engine::Frustum::FromMatrix(camera.ViewProjection()).Intersects(bounds);
    const engine::Bounds view = GetBounds(camera, bounds.Center().z + bounds.Extents().z);
    return bounds.Min.x <= view.Max.x && bounds.Max.x >= view.Min.x && bounds.Min.y <= view.Max.y &&
           bounds.Max.y >= view.Min.y && bounds.Min.z <= view.Max.z && bounds.Max.z >= view.Min.z;
}

std::array<glm::vec3, 4> CameraExtensions::GetViewCorners(const engine::Camera& camera, float z) {
    const engine::Bounds bounds = GetPerspectiveBounds(camera, std::abs(z - camera.GetNode().Position().z));
    // Lower left, upper left, upper right, lower right, all placed at the requested `z` rather
    // than at the depths of the box.
    return {glm::vec3(bounds.Min.x, bounds.Min.y, z), glm::vec3(bounds.Min.x, bounds.Max.y, z),
            glm::vec3(bounds.Max.x, bounds.Max.y, z), glm::vec3(bounds.Max.x, bounds.Min.y, z)};
}

glm::vec3 CameraExtensions::WorldToViewportPoint(const engine::Camera& camera, const glm::vec3& world) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    const glm::ivec4 rect = camera.PixelRect();
    // rect.z and rect.w are width and height; the floor of 1 avoids dividing by zero for an empty
    // rectangle. With the rectangle (100, 0, 800, 600), screen point (500, 300) becomes (0.5,
    // 0.5). The depth passes through unchanged.
    return {(screen.x - float(rect.x)) / float(std::max(rect.z, 1)),
            (screen.y - float(rect.y)) / float(std::max(rect.w, 1)), screen.z};
}

glm::vec3 CameraExtensions::ViewportToWorldPoint(const engine::Camera& camera, const glm::vec3& viewport) {
    const glm::ivec4 rect = camera.PixelRect();
    return camera.ScreenToWorldPoint(
        {float(rect.x) + viewport.x * float(rect.z), float(rect.y) + viewport.y * float(rect.w), viewport.z});
}

engine::Camera* CameraExtensions::FindMainCamera() {
    engine::World* world = engine::World::TryCurrent();
    if (!world) return nullptr;
    // The active scene takes precedence; the persistent one is searched only when the active one
    // has no enabled camera.
    if (engine::Camera* camera = FirstCamera(world->Active())) return camera;
    return FirstCamera(world->Persistent());
}

std::vector<engine::RaycastHit2D> CameraExtensions::GetRaycastHits2DMousePosition(const engine::Camera& camera) {
    engine::World& world = camera.GetWorld();
    const engine::TouchScreen& touches = engine::TouchScreen::Of(world);
    // Only the first touch counts; with none, the query is still made, at screen position (0, 0).
    const glm::vec2 screen = touches.TouchCount() ? touches.GetTouch(0).Position : glm::vec2(0);
    const glm::vec3 point = camera.ScreenToWorldPoint({screen, 0});
    return engine::Physics2D::Of(world).RaycastAll({point.x, point.y}, {0, 0}, 0);
}

}  // namespace common
