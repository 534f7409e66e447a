// What a touch at a point of the screen lands on, as the event system's raycasts report it.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class Graphic;
class Node;

/// Valid for the frame it was made in; nodes destroyed later in the frame stay readable until its end.
struct UiHit {
    Node* Target = nullptr;
    engine::Graphic* Graphic = nullptr;
    engine::Canvas* Canvas = nullptr;
    glm::vec2 Screen{0.0f};  ///< Pixels from the bottom left.
    glm::vec2 Local{0.0f};   ///< The same point in the target's own space, units.
};

/// A node as a canvas draws it, for tools that list what is on the screen.
struct UiDrawnNode {
    Node* Target = nullptr;
    engine::Graphic* Graphic = nullptr;  ///< Null for a node that draws nothing itself.
    engine::Canvas* Canvas = nullptr;
    /// The bounds of its rect on screen, pixels from the bottom left, cut by its masks.
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};
    float Alpha = 1;  ///< Its groups' alpha.
};

}  // namespace engine
