/*
 * Describes the box by scaled half extents: an edge of -4 at scale 1 gives 2.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

Collider::ShapeParams BoxCollider::Params(const glm::vec3& scale) const {
    ShapeParams params;
    params.Kind = ShapeKind::Box;
    params.HalfExtents = glm::abs(Size) * scale * 0.5f;
    return params;
}

}  // namespace engine
