// What the window reports to the game once a frame: focus, quitting, size and the pointer (mouse or finger).
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace engine {

enum class DeviceEventType {
    FocusGained,
    FocusLost,
    /// The window was closed, or the process got SIGINT or SIGTERM.
    QuitRequested,
    /// `Size` is the new drawable size in pixels.
    Resized,
    Minimised,
    Restored,
    PointerDown,
    PointerMove,
    /// Also sent for every pointer still down when the system takes it away (focus lost, window minimised).
    PointerUp,
};

/// The mouse is pointer 0; fingers are 1 and up, each keeping its id from down to up.
inline constexpr int MousePointerId = 0;

/// A plain record: positions are drawable pixels (the pixels the renderer draws) with the origin at the bottom left
/// and y up, so they match what is on screen on a dense display too.
struct DeviceEvent {
    DeviceEventType Type = DeviceEventType::PointerMove;
    int PointerId = MousePointerId;
    glm::vec2 Position{0};
    glm::ivec2 Size{0};
    /// A `PointerUp` that the player did not make: the system took the pointer away.
    bool Cancelled = false;
    /// Milliseconds since the window opened, as SDL stamped the event.
    std::uint32_t Milliseconds = 0;
};

}  // namespace engine
