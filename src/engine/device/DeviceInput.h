// Hands what the window reported to the world: focus, pause and quit to the platform, pointers to the touch screen.
#pragma once

#include <span>

#include "engine/device/DeviceEvent.h"

namespace engine {

class World;

/// Call once a frame, before `World::RunFrame`. A pointer the system took away is a cancelled touch.
void DeliverDeviceEvents(World& world, std::span<const DeviceEvent> events);

}  // namespace engine
