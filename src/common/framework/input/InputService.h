// What the touch and mouse readers share: the switch, the render camera, the drag flag and the phase event.
#pragma once

#include <glm/vec2.hpp>
#include <utility>

#include "common/framework/input/IInputService.h"

namespace engine {
class EventSystem;
class TouchScreen;
}  // namespace engine

namespace common {

/// Starts switched off, with no camera, not dragging and the touch position at zero. A drag starts on a touch's
/// first moved frame (raising `holding` once) and ends when a touch ends or input is ended by force.
class InputService : public IInputService {
public:
    const engine::Subject<CustomTouchPhase>& OnDifferentTouchState() const final { return _onDifferentTouchState; }

    /// Reads the device when input is on and the camera is there; `deltaTime` is not used.
    void Tick(float deltaTime) final;
    void Enable(bool enabled) final { _enableInput = enabled; }
    void Disable(bool disable) { _enableInput = !disable; }
    void SetRenderCamera(engine::Handle<engine::Camera> camera) final { _renderCamera = std::move(camera); }
    /// Raises clickEnd, then the end event, and stops the drag.
    void ForciblyEndInput() final;
    void InvokeEvent(CustomTouchPhase phase) { _onDifferentTouchState.OnNext(phase); }

    /// The touch's movement since the last frame, in pixels.
    virtual glm::vec2 GetDragDelta() = 0;

    bool IsDragging() const { return _isDragging; }
    bool EnableInput() const { return _enableInput; }
    const engine::Handle<engine::Camera>& RenderCamera() const { return _renderCamera; }
    /// The last world position of the touch (see `GetWorldTouchPosition`).
    glm::vec2 TouchPosition() const { return _touchPosition; }

protected:
    /// Raises the end event.
    virtual void CallEndEvent() = 0;
    /// One frame of the device, with input on and the camera there.
    virtual void HandleInput() = 0;

    /// `screen` (pixels) seen through the render camera at depth 0, x and y; `_touchPosition` without a camera.
    glm::vec2 ScreenToWorld(glm::vec2 screen) const;
    /// The running world's, or null when it has none.
    static const engine::TouchScreen* Screen();
    static const engine::EventSystem* CurrentEventSystem();

    engine::Subject<CustomTouchPhase> _onDifferentTouchState;
    bool _isDragging = false;
    bool _enableInput = false;
    engine::Handle<engine::Camera> _renderCamera;
    glm::vec2 _touchPosition{0.0f};
};

}  // namespace common
