// What test tools ask of the UI: the nodes now on screen, and where to tap to press a control.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class World;

/// One node as a player would see it. `Rect` is x, y, width, height in pixels with y from the top of the frame.
struct UiNodeInfo {
    std::string Path;  ///< "A/B/C" from the scene's root.
    glm::vec4 Rect{0.0f};
    std::string Text;  ///< What its label shows, if it has one.
    bool Control = false;
    /// For a control: whether a touch at its centre would press it.
    bool Reachable = false;
    Node* Target = nullptr;  ///< Valid for the frame it was listed in.
};

/// Reads the state of the last layout; it changes nothing.
class UiQuery final {
public:
    /// Nodes that draw something visible (a picture, a text; not faded out, on screen, not masked away) or are
    /// controls, in drawing order.
    static std::vector<UiNodeInfo> VisibleNodes(World& world);
    /// The centre, in pixels from the bottom left, of the first reachable control whose node has this name or whose
    /// path is or ends with this path; nothing when there is none.
    static std::optional<glm::vec2> TapPoint(World& world, std::string_view nameOrPath);
    /// The centre of `node`'s rect on screen, pixels from the bottom left; nothing outside any canvas.
    static std::optional<glm::vec2> CenterOf(const Node& node);
    /// Whether a touch at the centre of `control`'s node would press it.
    static bool Reachable(World& world, const Node& control);
};

}  // namespace engine
