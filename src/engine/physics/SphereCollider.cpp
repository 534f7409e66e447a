/*
 * Builds sphere parameters from the size of `Radius`: -0.5 at scale (1, 3, 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace engine {

Collider::ShapeParams SphereCollider::Params(const glm::vec3& scale) const {
    ShapeParams params;
    params.Kind = ShapeKind::Sphere;
    params.Radius = std::abs(Radius) * std::max({scale.x, scale.y, scale.z});
    return params;
}

}  // namespace engine
