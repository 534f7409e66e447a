// Flat shapes on the xy plane that 2D queries find: a box or a circle on a node.
#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {

/// Registered with `Physics2D` while active and enabled. `Offset` is in the node's local units; the node's world
/// scale and its rotation about z shape the collider.
class Collider2D : public Component {
public:
    glm::vec2 Offset{0};
    /// Whether a world point on the xy plane lies inside, edges included.
    virtual bool OverlapPoint(const glm::vec2& point) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The point in the collider's own frame: centred on its offset, unrotated, in world units.
    glm::vec2 ToLocal(const glm::vec2& point, glm::vec2& scale) const;

    BOOST_DESCRIBE_CLASS(Collider2D, (Component), (Offset), (), ())
};

class BoxCollider2D final : public Collider2D {
public:
    glm::vec2 Size{1};
    bool OverlapPoint(const glm::vec2& point) const override;

    BOOST_DESCRIBE_CLASS(BoxCollider2D, (Collider2D), (Size), (), ())
};

class CircleCollider2D final : public Collider2D {
public:
    float Radius = 0.5f;
    bool OverlapPoint(const glm::vec2& point) const override;

    BOOST_DESCRIBE_CLASS(CircleCollider2D, (Collider2D), (Radius), (), ())
};

}  // namespace engine
