// One finger as the UI's event system follows it from press to release, handed to every pointer handler.
#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Handle.h"

namespace engine {

class Canvas;
class Node;

/// Positions are pixels from the bottom left of the frame. The nodes are those that took the press and the drag.
struct PointerEvent {
    int FingerId = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 PressPosition{0.0f};
    glm::vec2 Delta{0.0f};  ///< Moved since the previous event of this finger.
    Handle<Node> PressTarget;
    Handle<Node> DragTarget;
    /// The canvas of the graphic first touched, for turning positions into its nodes' spaces.
    Handle<engine::Canvas> Canvas;
    bool Dragging = false;
    /// Set by a begin-drag handler that does not want this drag after all, so that it goes no further.
    bool DragRefused = false;
    /// Still a click when released over the same control: no drag began.
    bool EligibleForClick = true;
    /// False leaves the drag threshold out: the drag starts with the first movement (sliders).
    bool UseDragThreshold = true;
};

}  // namespace engine
