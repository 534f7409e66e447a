/*
 * Tests whether a world point lies in a flat box or circle. ToLocal carries the point into the
 * collider's unrotated frame and hands back the node's absolute scale, which each shape applies to
 * its own size.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Node.h"

namespace engine {

void Collider2D::OnEnable() {
    Physics2D::Of(GetWorld()).Add(*this);
}

void Collider2D::OnDisable() {
    Physics2D::Of(GetWorld()).Remove(*this);
}

glm::vec2 Collider2D::ToLocal(const glm::vec2& point, glm::vec2& scale) const {
    const Node& node = GetNode();
    const glm::vec3 lossy = node.LossyScale();
    // The sign is dropped so that a mirrored node does not give a negative half size.
    scale = glm::abs(glm::vec2(lossy.x, lossy.y));
    const glm::vec3 centre = node.TransformPoint(glm::vec3(Offset, 0));
    const float angle = glm::radians(node.EulerAngles().z);
    const glm::vec2 d = point - glm::vec2(centre);
    // Turn the point back by the node's rotation about z.
    return {d.x * std::cos(angle) + d.y * std::sin(angle), -d.x * std::sin(angle) + d.y * std::cos(angle)};
}

bool BoxCollider2D::OverlapPoint(const glm::vec2& point) const {
    glm::vec2 scale;
    const glm::vec2 local = ToLocal(point, scale);
    const glm::vec2 half = Size * scale * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y;
}

bool CircleCollider2D::OverlapPoint(const glm::vec2& point) const {
    glm::vec2 scale;
    const glm::vec2 local = ToLocal(point, scale);
    // A circle stays round under uneven scale: radius 0.5 at scale (2, 3) becomes 1.5.
    const float radius = Radius * std::max(scale.x, scale.y);
    return glm::dot(local, local) <= radius * radius;
}

}  // namespace engine
