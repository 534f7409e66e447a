/*
 * Turns a node's drawn pose and the projection settings into matrices, and converts points between
 * the world and the frame's pixels. The conversions rest on one pixel rectangle worked out from
 * the stored frame size, so that size has to be current for screen points to fit the picture.
 * While enabled with a renderer present, the camera is also one of its layers, and drawing is
 * handed on to the renderer's pass.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/CameraPass.h"
#include "engine/render/Interpolated.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {

void Camera::OnEnable() {
    if (Renderer* renderer = GetWorld().FindSystem<Renderer>()) {
        renderer->AddLayer(*this);
        // Taken now so that projections asked for before the first draw already fit the frame.
        _frameSize = renderer->FrameSize();
        _registered = true;
    }
}

void Camera::OnDisable() {
    if (!_registered) return;
    if (Renderer* renderer = GetWorld().FindSystem<Renderer>()) renderer->RemoveLayer(*this);
    _registered = false;
}

void Camera::Draw(Renderer& renderer) {
    _frameSize = renderer.FrameSize();
    renderer.Pass().Draw(*this, renderer);
}

glm::ivec4 Camera::PixelRect() const {
    const glm::vec2 frame(_frameSize);
    // The edges are rounded rather than the size, so viewports that share an edge meet without a
    // gap or overlap: thirds of a frame 100 pixels wide become 33, 34 and 33 pixels.
    const glm::ivec2 from(glm::round(glm::vec2(Viewport.x, Viewport.y) * frame));
    const glm::ivec2 to(glm::round(glm::vec2(Viewport.x + Viewport.z, Viewport.y + Viewport.w) * frame));
    return {from, glm::max(to - from, glm::ivec2(0))};
}

float Camera::Aspect() const {
    const glm::ivec4 rect = PixelRect();
    return rect.w > 0 ? float(rect.z) / float(rect.w) : 1.0f;
}

glm::mat4 Camera::CameraToWorld() const {
    const glm::mat4 world = Interpolated::DrawnLocalToWorld(GetNode());
    // Scale on the node must not squash the view.
    glm::mat4 pose(1);
    for (int axis = 0; axis < 3; ++axis) pose[axis] = glm::vec4(glm::normalize(glm::vec3(world[axis])), 0);
    pose[3] = world[3];
    return pose;
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    // The size is half the height and the aspect gives the width: 5 in a 540 × 960 view reaches
    // 2.8125 to either side.
    if (Orthographic)
        return glm::ortho(-OrthographicSize * aspect, OrthographicSize * aspect, -OrthographicSize, OrthographicSize,
                          Near, Far);
    return glm::perspective(glm::radians(FieldOfView), aspect, Near, Far);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::mat4 view = ViewMatrix();
    const glm::vec4 clip = ProjectionMatrix() * view * glm::vec4(world, 1);
    // Under perspective, w is zero for a point in the eye's own plane, which has no place on the
    // screen; the guard avoids the division.
    const glm::vec3 ndc = glm::vec3(clip) / (clip.w != 0 ? clip.w : 1.0f);
    const glm::ivec4 rect = PixelRect();
    const float distance = (view * glm::vec4(world, 1)).z;
    return {float(rect.x) + (ndc.x * 0.5f + 0.5f) * float(rect.z),
            float(rect.y) + (ndc.y * 0.5f + 0.5f) * float(rect.w), distance};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::ivec4 rect = PixelRect();
    const glm::vec2 ndc((screen.x - float(rect.x)) / float(std::max(rect.z, 1)) * 2 - 1,
                        (screen.y - float(rect.y)) / float(std::max(rect.w, 1)) * 2 - 1);
    const glm::mat4 inverseProjection = glm::inverse(ProjectionMatrix());
    // A point on the view ray in camera space, then moved along the ray to the asked distance.
    glm::vec4 onRay = inverseProjection * glm::vec4(ndc, 0, 1);
    onRay /= onRay.w;
    glm::vec3 camera;
    if (Orthographic) {
        camera = glm::vec3(onRay.x, onRay.y, screen.z);
    } else {
        // Scaling by the ratio of depths keeps the point on its ray through the eye: (1, 0.5, 2)
        // asked for at 10 becomes (5, 2.5, 10).
        camera = glm::vec3(onRay) * (screen.z / onRay.z);
    }
    return glm::vec3(CameraToWorld() * glm::vec4(camera, 1));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    // Two points on the ray give its direction under both projections. Near and Far must differ,
    // or there is no direction to normalise.
    const glm::vec3 near = ScreenToWorldPoint({screen, Near});
    const glm::vec3 far = ScreenToWorldPoint({screen, Far});
    return {near, glm::normalize(far - near)};
}

}  // namespace engine
