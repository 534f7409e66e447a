// Sizes, boxes and visibility tests of a camera's view, in world units.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/render/Bounds.h"
#include "engine/ui/UiRect.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace common {

/// Width and height are those of the camera as an orthographic one: 2 × `OrthographicSize` high, times the aspect
/// wide. Viewport positions run 0..1 across the camera's own viewport, from the bottom left, with z the distance in
/// front of it.
struct CameraExtensions final {
    static float GetHeight(const engine::Camera& camera);
    static float GetWidth(const engine::Camera& camera);
    /// (`GetWidth`, `GetHeight`).
    static glm::vec2 GetCameraSize(const engine::Camera& camera);
    /// Centred on the camera's world position, (width, height, `zSize`) in size.
    static engine::Bounds GetBounds(const engine::Camera& camera, float zSize);
    /// Whether (point, 0) lands in the viewport, edges included.
    static bool IsVector2InCameraView(const engine::Camera& camera, const glm::vec2& point);
    /// Despite the name, true when `rect` (world x and y) overlaps the camera's rectangle (centred on its world x and
    /// y, `GetCameraSize` big) by some positive width and height; sharing only an edge is not enough.
    static bool IsRectFullyInCameraView(const engine::Camera& camera, const engine::UiRect& rect);
    /// The box from the camera's world position grown over the world points of viewport corners (0, 0) and (1, 1)
    /// at `distance`.
    static engine::Bounds GetPerspectiveBounds(const engine::Camera& camera, float distance);
    /// `GetPerspectiveBounds` at the z distance between `transform` and the camera.
    static engine::Bounds GetPerspectiveBoundsByObject(const engine::Camera& camera, const engine::Node& transform);
    /// A perspective camera: `bounds` lies inside or crosses the view's frustum. An orthographic one: `bounds` and
    /// `GetBounds` (camera, bounds' centre z + extent z) overlap on all three axes, touching included.
    static bool ObjectIsFullVisibleInCamera(const engine::Camera& camera, const engine::Bounds& bounds);
    /// At depth `z`, from `GetPerspectiveBounds` at the z distance from the camera: (min x, min y), (min x, max y),
    /// (max x, max y), (max x, min y).
    static std::array<glm::vec3, 4> GetViewCorners(const engine::Camera& camera, float z);
    /// Every 2D collider under the pointer (the first touch; the bottom-left corner when none is down): a ray of zero
    /// direction at the pointer's screen position taken into world space.
    static std::vector<engine::RaycastHit2D> GetRaycastHits2DMousePosition(const engine::Camera& camera);

    static glm::vec3 WorldToViewportPoint(const engine::Camera& camera, const glm::vec3& world);
    static glm::vec3 ViewportToWorldPoint(const engine::Camera& camera, const glm::vec3& viewport);

    /// The camera that stands for the player's view: the first active, enabled camera in tree order of the world's
    /// active scene, else of its persistent scene; null when there is none.
    static engine::Camera* FindMainCamera();
};

}  // namespace common
