// The player's finger as game code reads it: start, hold and end events, where it is, and whether it is on the UI.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "common/framework/input/CustomTouchPhase.h"
#include "common/framework/ticks/ITickListener.h"
#include "engine/async/Subject.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
}

namespace common {

/// Only the first touch counts. Ticked once a frame by the frame runner; it raises nothing until a render camera is
/// set and input is switched on. Screen positions are pixels from the bottom left of the frame.
class IInputService : public ITickListener {
public:
    virtual const engine::Subject<CustomTouchPhase>& OnDifferentTouchState() const = 0;
    virtual const engine::Subject<>& OnTouchStart() const = 0;
    virtual const engine::Subject<>& OnTouchHold() const = 0;
    virtual const engine::Subject<>& OnTouchEnd() const = 0;
    /// The touch seen through the render camera at depth 0, x and y in world units; without a touch (or a camera),
    /// where it last was.
    virtual glm::vec2 GetWorldTouchPosition() = 0;
    /// x and y in pixels, z 0; the zero vector without a touch.
    virtual glm::vec3 GetScreenTouchPosition() = 0;
    virtual void Enable(bool enabled) = 0;
    /// Whether a finger is down on a UI element that takes touches.
    virtual bool IsPointerOverUI() = 0;
    /// Kept until another is set; while its node is gone input does nothing.
    virtual void SetRenderCamera(engine::Handle<engine::Camera> camera) = 0;
    /// Ends the touch for its listeners as a release would, whether or not a finger is down.
    virtual void ForciblyEndInput() = 0;
    /// The touch's movement since the last frame, in pixels.
    virtual float GetHorizontalInput() = 0;
    virtual float GetVerticalInput() = 0;
};

}  // namespace common
