// A capsule collider: a cylinder with a half sphere at each end.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    float Radius = 0.5f;
    float Height = 2;   ///< End to end, the round caps included; never less than 2 × Radius.
    int Direction = 1;  ///< The node axis it lies along: 0 x, 1 y, 2 z.

private:
    ShapeParams Params(const glm::vec3& scale) const override;

    BOOST_DESCRIBE_CLASS(CapsuleCollider, (Collider), (Radius, Height, Direction), (), ())
};

}  // namespace engine
