// Whether a node's position shows: on a camera's screen, inside a UI mask's rectangle, or inside a world area.
#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Camera;
class Mask;
class Node;
}  // namespace engine

namespace common {

struct VisibleExtensions final {
    /// With v the main camera's viewport position of the node (`CameraExtensions::FindMainCamera`): v.x > 0, v.z > 0,
    /// v.y > 0, v.x below the main camera's pixel width and v.y below its pixel height. v runs 0..1 across the view
    /// while the limits are in pixels, so in effect this asks whether the node is in front of the camera and above
    /// and right of the view's bottom-left corner. False when there is no main camera.
    static bool IsVisibleByPerspCam(const engine::Node& transform);
    /// The same with v from `camera` (the pixel limits still the main camera's, or `camera`'s when there is no main
    /// camera); it logs a line saying whether the node is visible.
    static bool IsVisibleByPerspCam(const engine::Node& transform, const engine::Camera& camera);
    /// The node's world x and y lie between the bottom-left and top-right world corners of the mask's rect (as of the
    /// last layout), edges included. False when the mask's node has no RectTransform.
    static bool IsVisibleInsideMask(const engine::Node& transform, const engine::Mask& mask);
    /// The node's world x and y lie between the corners' x and y, edges included; z plays no part.
    static bool IsVisibleInsideArea(const engine::Node& transform, const glm::vec3& leftBottomCorner,
                                    const glm::vec3& rightTopCorner);
};

}  // namespace common
