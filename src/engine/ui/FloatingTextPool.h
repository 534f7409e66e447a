// Keeps floating texts for reuse and shows them at a place of the UI or over a point of the world.
#pragma once

#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Camera;
class FloatingText;
class Node;
class RectTransform;

/// On a node with a RectTransform under a canvas; idle texts wait under it, inactive. New ones are copies of
/// `Template` (a node with a FloatingText, kept inactive; its component types must be registered) or, without one,
/// a plain outlined label. A finished text comes back by itself; texts go with the pool's node.
class FloatingTextPool final : public Component {
public:
    Handle<Node> Template;

    /// Makes texts until `count` are idle.
    void Prewarm(int count);
    /// Shows `text` at `anchoredPosition` under `parent` (the pool's node when null).
    FloatingText& Show(std::string_view text, glm::vec2 anchoredPosition, RectTransform* parent = nullptr);
    /// Shows `text` where `world` appears through `camera`, under the pool's node.
    FloatingText& ShowAtWorld(std::string_view text, const glm::vec3& world, const Camera& camera);
    /// Puts it back at once, stopped and hidden.
    void Return(FloatingText& text);

    std::size_t IdleCount() const { return _idle.size(); }

private:
    FloatingText& Take();
    FloatingText& Make();

    std::vector<Handle<FloatingText>> _idle;

    BOOST_DESCRIBE_CLASS(FloatingTextPool, (Component), (Template), (), ())
};

}  // namespace engine
