// A sphere collider.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float Radius = 0.5f;  ///< Before scale; the largest axis of the node's scale stretches it.

private:
    ShapeParams Params(const glm::vec3& scale) const override;

    BOOST_DESCRIBE_CLASS(SphereCollider, (Collider), (Radius), (), ())
};

}  // namespace engine
