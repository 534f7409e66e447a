// Something drawn into the frame in a shared order: a camera, or a canvas of the UI.
#pragma once

namespace engine {

class Renderer;

/// Each frame the renderer draws its layers in ascending `DrawOrder()`; equal orders keep the order in which they
/// were added. Cameras and canvases share these numbers, so a 3D camera can come between two canvases: give the
/// back canvas 10, the camera 15 (clearing depth only) and the front canvas 20. Cameras default to 0, so canvases
/// at 100 and up draw over the scene.
///
/// A layer adds itself with `Renderer::AddLayer` while it is active and removes itself before it goes away.
/// `Draw` is called with the frame's target bound and the full-frame viewport set; a layer that sets GL state of
/// its own calls `Renderer::State().Forget()` before it returns.
class DrawLayer {
public:
    virtual ~DrawLayer() = default;
    virtual int DrawOrder() const = 0;
    virtual void Draw(Renderer& renderer) = 0;
};

}  // namespace engine
