// The events of the current frame, read by touch input and the UI in `Phase::Input`.
#pragma once

#include <span>
#include <vector>

#include "engine/device/DeviceEvent.h"

namespace engine {

/// The window refills it once a frame, before the frame runs; tests fill it by hand. Readers look at `Events()`
/// during the frame and never remove anything, so every reader sees every event in the order it happened.
class DeviceEventQueue final {
public:
    std::span<const DeviceEvent> Events() const { return _events; }
    void Push(const DeviceEvent& event) { _events.push_back(event); }
    void Clear() { _events.clear(); }

private:
    std::vector<DeviceEvent> _events;
};

}  // namespace engine
