// Mouse input for the desktop: the left button as the finger, read from the touch screen's pointer 0.
#pragma once

#include "common/framework/input/InputService.h"
#include "engine/inject/Deps.h"

namespace engine {
struct Touch;
}

namespace common {

/// As `MobileInput`, with these differences: every frame the button is down, the one it went down in included,
/// raises hold and touchHold, so a press raises start and then hold; the UI test looks only at the mouse; and every
/// frame off the UI takes the position anew, the drag delta being the mouse's movement since then. The window
/// reports the mouse only while the button is down, so between presses the mouse stays where it was let go.
class EditorInput final : public InputService {
public:
    using Interfaces = engine::Implements<IInputService>;

    const engine::Subject<>& OnTouchStart() const override { return _onTouchStart; }
    const engine::Subject<>& OnTouchHold() const override { return _onTouchHold; }
    const engine::Subject<>& OnTouchEnd() const override { return _onTouchEnd; }

    glm::vec2 GetWorldTouchPosition() override;
    glm::vec3 GetScreenTouchPosition() override { return glm::vec3(MousePosition(), 0.0f); }
    bool IsPointerOverUI() override;
    glm::vec2 GetDragDelta() override { return MousePosition() - glm::vec2(_lastTouchPosition); }
    float GetHorizontalInput() override { return GetDragDelta().x; }
    float GetVerticalInput() override { return GetDragDelta().y; }

private:
    void CallEndEvent() override { _onTouchEnd.OnNext(); }
    void HandleInput() override;
    /// This frame's touch of pointer 0, or null while the button is up.
    static const engine::Touch* Mouse();
    /// Pixels from the bottom left.
    glm::vec2 MousePosition();

    glm::vec3 _lastTouchPosition{0.0f};  // The mouse at the last frame handled off the UI, pixels, z 0.
    engine::Subject<> _onTouchStart;
    engine::Subject<> _onTouchHold;
    engine::Subject<> _onTouchEnd;
    glm::vec2 _mouse{0.0f};  // Where the mouse was last seen.
};

}  // namespace common
