// The pop-up windows as the platform services open them: one window of each kind, made at start-up, shown in place.
#pragma once

#include <functional>

#include "common/data/configs/WindowType.h"

namespace common {

/// The game's window service implements it. Opening a window leaves the others as they are; there is no stack.
class IWindowService {
public:
    virtual ~IWindowService() = default;

    /// Shows the window of `type` and sets it up with `action`, what its one button does (closing it, following
    /// the update link). Throws std::runtime_error "Window prefab for type {0} does not exist" for a kind without one.
    virtual void Open(WindowType type, std::function<void()> action) = 0;
    /// Hides the window of `type`; a kind without a window is ignored.
    virtual void Close(WindowType type) = 0;
};

}  // namespace common
