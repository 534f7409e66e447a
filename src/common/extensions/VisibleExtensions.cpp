/*
 * Answers visibility questions from a node's world position alone, so its size plays no part. The
 * camera tests turn that position into viewport coordinates and pass them to `InFront`; the mask
 * test turns the mask's rect into two world corners and passes them to the area test. Nothing is
 * kept between calls.
 */
#include "common/extensions/VisibleExtensions.h"

#include "common/extensions/CameraExtensions.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace common {
namespace {

// `limits` supplies only a width and a height (z and w of its pixel rect). The comparisons are
// strict, so a coordinate of exactly 0 fails.
bool InFront(const glm::vec3& viewport, const engine::Camera& limits) {
    const glm::ivec4 pixels = limits.PixelRect();
    return viewport.x > 0 && viewport.z > 0 && viewport.y > 0 && viewport.x < float(pixels.z) &&
           viewport.y < float(pixels.w);
}

}  // namespace

bool VisibleExtensions::IsVisibleByPerspCam(const engine::Node& transform) {
    const engine::Camera* main = CameraExtensions::FindMainCamera();
    if (!main) return false;
    return InFront(CameraExtensions::WorldToViewportPoint(*main, transform.Position()), *main);
}

bool VisibleExtensions::IsVisibleByPerspCam(const engine::Node& transform, const engine::Camera& camera) {
    const engine::Camera* main = CameraExtensions::FindMainCamera();
    const bool visible =
        InFront(CameraExtensions::WorldToViewportPoint(camera, transform.Position()), main ? *main : camera);
    // Written on every call, whatever the answer, so a caller that polls each frame adds a log
    // line each frame.
    engine::Log::Info("{} is {}visible on the screen", transform.Name(), visible ? "" : "not ");
    return visible;
}

bool VisibleExtensions::IsVisibleInsideMask(const engine::Node& transform, const engine::Mask& mask) {
    const engine::Node& maskNode = mask.GetNode();
    const auto* rect = maskNode.GetComponent<engine::RectTransform>();
    if (!rect) return false;
    // The rect is in the mask node's own space, so its corners must be brought to world space
    // before they are compared with a world position.
    const glm::vec3 leftBottom = maskNode.TransformPoint({rect->Rect().Min, 0});
    const glm::vec3 rightTop = maskNode.TransformPoint({rect->Rect().Max(), 0});
    return IsVisibleInsideArea(transform, leftBottom, rightTop);
}

bool VisibleExtensions::IsVisibleInsideArea(const engine::Node& transform, const glm::vec3& leftBottomCorner,
                                            const glm::vec3& rightTopCorner) {
    const glm::vec3 position = transform.Position();
    // The corners must come in order, since a left x above the right x lets nothing pass. Corners
    // (0, 0) and (4, 2) accept (4, 1, 9) but not (4.1, 1, 9).
    return position.x >= leftBottomCorner.x && position.x <= rightTopCorner.x && position.y >= leftBottomCorner.y &&
           position.y <= rightTopCorner.y;
}

}  // namespace common
