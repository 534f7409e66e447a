/*
 * Walks the frame's events in the order they came and turns them into calls on the world's
 * `Platform` and `TouchScreen`. The order matters, since a pointer's press, moves and release act
 * on the same id.
 */
#include "engine/device/DeviceInput.h"

#include "engine/device/Platform.h"
#include "engine/device/TouchScreen.h"

namespace engine {

void DeliverDeviceEvents(World& world, std::span<const DeviceEvent> events) {
    Platform& platform = Platform::Of(world);
    TouchScreen& touches = TouchScreen::Of(world);
    for (const DeviceEvent& event : events) {
        switch (event.Type) {
            case DeviceEventType::FocusGained:
                platform.ReportFocus(true);
                break;
            case DeviceEventType::FocusLost:
                platform.ReportFocus(false);
                break;
            // Pausing follows minimising, not focus: a window that only loses focus is not
            // reported as paused.
            case DeviceEventType::Minimised:
                platform.ReportPause(true);
                break;
            case DeviceEventType::Restored:
                platform.ReportPause(false);
                break;
            case DeviceEventType::QuitRequested:
                platform.ReportQuit();
                break;
            // Neither system is told about the size.
            case DeviceEventType::Resized:
                break;
            case DeviceEventType::PointerDown:
                touches.Press(event.PointerId, event.Position);
                break;
            case DeviceEventType::PointerMove:
                touches.Move(event.PointerId, event.Position);
                break;
            case DeviceEventType::PointerUp:
                // `Release` and `Cancel` take no position, so the touch is first moved to where
                // the pointer went up; otherwise that last position would be lost.
                touches.Move(event.PointerId, event.Position);
                if (event.Cancelled)
                    touches.Cancel(event.PointerId);
                else
                    touches.Release(event.PointerId);
                break;
        }
    }
}

}  // namespace engine
