/*
 * Reads the frame's first touch and sorts its phase into events: release, then the UI test, then
 * press, move or rest. The position queries fetch that touch themselves instead of relying on the
 * last tick, so they also answer with input switched off. `_isDragging` carries over between
 * frames and separates a drag's first move from later ones.
 */
#include "common/framework/input/MobileInput.h"

#include "engine/device/TouchScreen.h"
#include "engine/ui/EventSystem.h"

namespace common {

namespace {

const engine::Touch* FirstTouch(const engine::TouchScreen* screen) {
    return screen && screen->TouchCount() > 0 ? &screen->GetTouch(0) : nullptr;
}

}  // namespace

void MobileInput::HandleInput() {
    const engine::Touch* first = FirstTouch(Screen());
    if (!first) return;
    // A copy: listeners may change anything, though the frame's touches stay put until the next frame.
    const engine::Touch touch = *first;

    // A touch the system takes away ends like a release, or the car would go on accelerating.
    if (touch.Phase == engine::TouchPhase::Ended || touch.Phase == engine::TouchPhase::Canceled) {
        _onTouchEnd.OnNext();
        _onDifferentTouchState.OnNext(CustomTouchPhase::clickEnd);
        _isDragging = false;
    }
    // Tested after the release, so a finger lifted over the UI still ends the touch. A second
    // finger resting on a button is enough to hold back the first one's press and moves.
    if (IsPointerOverUI()) return;
    if (touch.Phase == engine::TouchPhase::Began) {
        _onTouchStart.OnNext();
        _onDifferentTouchState.OnNext(CustomTouchPhase::clickStart);
    }
    if (touch.Phase == engine::TouchPhase::Moved) {
        _onTouchHold.OnNext();
        _onDifferentTouchState.OnNext(CustomTouchPhase::touchHold);
        // The first moved frame raises touchHold and then holding. If `ForciblyEndInput` clears
        // the flag under a moving finger, its next moved frame raises holding again.
        if (!_isDragging) {
            _onDifferentTouchState.OnNext(CustomTouchPhase::holding);
            _isDragging = true;
        }
        // Leaves `_touchPosition` alone, so during a drag `TouchPosition` stays behind until
        // `GetWorldTouchPosition` is called or a frame without movement comes.
        return;
    }
    if (touch.Phase == engine::TouchPhase::Stationary) _onTouchHold.OnNext();
    _touchPosition = ScreenToWorld(touch.Position);
}

bool MobileInput::IsPointerOverUI() {
    const engine::TouchScreen* screen = Screen();
    const engine::EventSystem* events = CurrentEventSystem();
    if (screen && events)
        for (const engine::Touch& touch : screen->Touches()) {
            events->RaycastAll(touch.Position, _touches);
            if (!_touches.empty()) {
                // Emptied on this exit too, so no hits carry over to the next test; clearing keeps
                // the vector's capacity for reuse.
                _touches.clear();
                return true;
            }
        }
    _touches.clear();
    return false;
}

glm::vec2 MobileInput::GetWorldTouchPosition() {
    if (const engine::Touch* touch = FirstTouch(Screen())) _touchPosition = ScreenToWorld(touch->Position);
    return _touchPosition;
}

glm::vec3 MobileInput::GetScreenTouchPosition() {
    const engine::Touch* touch = FirstTouch(Screen());
    return touch ? glm::vec3(touch->Position, 0.0f) : glm::vec3(0.0f);
}

glm::vec2 MobileInput::GetDragDelta() {
    const engine::Touch* touch = FirstTouch(Screen());
    return touch ? touch->DeltaPosition : glm::vec2(0.0f);
}

}  // namespace common
