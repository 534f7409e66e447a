/*
 * Polls the mouse pointer once per tick and turns its phase into events, in the order release, UI
 * test, press, hold. Positions go through `MousePosition`, which remembers the last place seen, so
 * the queries still answer while the button is up. The drag delta is measured from
 * `_lastTouchPosition`, which is written only after a frame's events have gone out.
 */
#include "common/framework/input/EditorInput.h"

#include "engine/device/DeviceEvent.h"
#include "engine/device/TouchScreen.h"
#include "engine/ui/EventSystem.h"

namespace common {

const engine::Touch* EditorInput::Mouse() {
    if (const engine::TouchScreen* screen = Screen())
        for (const engine::Touch& touch : screen->Touches())
            if (touch.FingerId == engine::MousePointerId) return &touch;
    return nullptr;
}

glm::vec2 EditorInput::MousePosition() {
    if (const engine::Touch* mouse = Mouse()) _mouse = mouse->Position;
    return _mouse;
}

void EditorInput::HandleInput() {
    const engine::Touch* mouse = Mouse();
    // Without a touch the phase reads Ended, but both flags below also require `mouse`, so an idle
    // frame raises nothing.
    const engine::TouchPhase phase = mouse ? mouse->Phase : engine::TouchPhase::Ended;
    const bool released = mouse && (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled);
    const bool held = mouse && !released;

    if (released) {
        _onTouchEnd.OnNext();
        _onDifferentTouchState.OnNext(CustomTouchPhase::clickEnd);
        _isDragging = false;
    }
    // Tested after the release, so letting go over the UI still ends the touch.
    if (IsPointerOverUI()) return;
    if (held && phase == engine::TouchPhase::Began) {
        _onTouchStart.OnNext();
        _onDifferentTouchState.OnNext(CustomTouchPhase::clickStart);
    }
    if (held) {
        _onTouchHold.OnNext();
        _onDifferentTouchState.OnNext(CustomTouchPhase::touchHold);
        // A press off the UI thus raises clickStart, touchHold and holding in one frame, and later
        // held frames raise touchHold alone.
        if (!_isDragging) {
            _onDifferentTouchState.OnNext(CustomTouchPhase::holding);
            _isDragging = true;
        }
    }
    // Stored last, so a listener above that reads the drag delta still sees the movement: from
    // (100, 50) to (104, 50) it gets (4, 0).
    _lastTouchPosition = glm::vec3(MousePosition(), 0.0f);
    _touchPosition = ScreenToWorld(_lastTouchPosition);
}

bool EditorInput::IsPointerOverUI() {
    const engine::EventSystem* events = CurrentEventSystem();
    return events && events->IsPointerOverUI(MousePosition());
}

glm::vec2 EditorInput::GetWorldTouchPosition() {
    _touchPosition = ScreenToWorld(MousePosition());
    return _touchPosition;
}

}  // namespace common
