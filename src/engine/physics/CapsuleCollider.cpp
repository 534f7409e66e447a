/*
 * Derives a capsule's scaled radius and the half length of its straight part.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace engine {

Collider::ShapeParams CapsuleCollider::Params(const glm::vec3& scale) const {
    ShapeParams params;
    params.Kind = ShapeKind::Capsule;
    params.Axis = std::clamp(Direction, 0, 2);
    const float along = scale[params.Axis];
    const float across = std::max(scale[(params.Axis + 1) % 3], scale[(params.Axis + 2) % 3]);
    params.Radius = std::abs(Radius) * across;
    // The height includes both round ends: height 2 and radius 0.5 at scale 1 leave 0.5, and a
    // short capsule becomes 0.
    params.HalfLength = std::max(std::abs(Height) * along * 0.5f - params.Radius, 0.0f);
    return params;
}

}  // namespace engine
