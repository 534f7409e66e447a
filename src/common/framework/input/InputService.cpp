/*
 * Gates each tick on the switch and the camera, then leaves reading the device to the derived
 * class's `HandleInput`. A forced end bypasses that gate, so it raises its events even with input
 * off.
 */
#include "common/framework/input/InputService.h"

#include "engine/device/TouchScreen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"

namespace common {

void InputService::Tick(float) {
    if (_enableInput && _renderCamera) HandleInput();
}

void InputService::ForciblyEndInput() {
    // The phase goes out before the end event here, while a device release raises them the other
    // way round.
    _onDifferentTouchState.OnNext(CustomTouchPhase::clickEnd);
    CallEndEvent();
    _isDragging = false;
}

glm::vec2 InputService::ScreenToWorld(glm::vec2 screen) const {
    // Callers assign the result to `_touchPosition`, so without a camera the stored position stays
    // as it was.
    if (!_renderCamera) return _touchPosition;
    const glm::vec3 world = _renderCamera->ScreenToWorldPoint(glm::vec3(screen, 0.0f));
    return {world.x, world.y};
}

const engine::TouchScreen* InputService::Screen() {
    const engine::World* world = engine::World::TryCurrent();
    return world ? world->FindSystem<engine::TouchScreen>() : nullptr;
}

const engine::EventSystem* InputService::CurrentEventSystem() {
    const engine::World* world = engine::World::TryCurrent();
    return world ? world->FindSystem<engine::EventSystem>() : nullptr;
}

}  // namespace common
