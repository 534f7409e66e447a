// A view of the scene: where it looks from, how it projects, what it clears to and which layers it draws.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/DrawLayer.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClear {
    /// Clears depth and draws the sky gradient where nothing else was drawn.
    Sky,
    Color,
    /// Keeps what earlier layers drew: for a camera that draws over a canvas.
    DepthOnly,
    Nothing,
};
BOOST_DESCRIBE_ENUM(CameraClear, Sky, Color, DepthOnly, Nothing)

/// A ray from a camera through a point of the screen.
struct Ray {
    glm::vec3 Origin{0};
    glm::vec3 Direction{0, 0, 1};
};

/// Looks along its node's +z with +y up. Its pose is its node's as drawn, so a camera under a node that moves in
/// physics steps follows it smoothly (see `Interpolated`). Screen points are pixels of the frame with the origin at
/// the bottom left, like device events.
class Camera final : public Component, public DrawLayer {
public:
    /// Perspective by default.
    bool Orthographic = false;
    float FieldOfView = 60;      ///< Vertical, degrees, for perspective.
    float OrthographicSize = 5;  ///< Half the visible height, world units.
    float Near = 0.3f;           ///< World units.
    float Far = 1000;
    CameraClear Clear = CameraClear::Sky;
    glm::vec4 ClearColor{0.2f, 0.3f, 0.5f, 1};
    /// x, y, width, height as fractions of the frame, from the bottom left.
    glm::vec4 Viewport{0, 0, 1, 1};
    /// Bit n draws renderers of layer n.
    std::uint32_t CullingMask = ~0u;
    /// Shared with canvases; see `DrawLayer`.
    int Order = 0;

    int DrawOrder() const override { return Order; }
    void Draw(Renderer& renderer) override;

    /// The frame the camera projects into, in pixels. The renderer keeps it up to date; with no renderer (tests
    /// that run without a window) it stays at what was last set, 540 × 960 at first.
    glm::ivec2 FrameSize() const { return _frameSize; }
    void SetFrameSize(glm::ivec2 size) { _frameSize = size; }
    /// x, y, width, height in pixels.
    glm::ivec4 PixelRect() const;
    float Aspect() const;

    glm::mat4 CameraToWorld() const;
    glm::mat4 ViewMatrix() const { return glm::inverse(CameraToWorld()); }
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    /// x, y in pixels; z is the distance in front of the camera along its view.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    /// The inverse: `screen.z` is the distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    glm::ivec2 _frameSize{540, 960};
    bool _registered = false;

    // Content sets how it projects, clears and orders; the frame size comes from the renderer.
    BOOST_DESCRIBE_CLASS(Camera, (Component),
                         (Orthographic, FieldOfView, OrthographicSize, Near, Far, Clear, ClearColor, Viewport,
                          CullingMask, Order),
                         (), ())
};

}  // namespace engine
