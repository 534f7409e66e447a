// A box collider: the ground parts of the road and the bodies of cars.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// For ground, use a box several units thick: a thin one lets a fast body through between two steps.
class BoxCollider final : public Collider {
public:
    glm::vec3 Size{1};  ///< Full edge lengths along the node's axes, before scale.

private:
    ShapeParams Params(const glm::vec3& scale) const override;

    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (Size), (), ())
};

}  // namespace engine
