/*
 * Ties a collider component to the physics world and answers questions about its shape. Enabling
 * registers it and disabling or destroying it takes it out, while the world builds the Bullet
 * shape later from CurrentParams. Thickness and Reach measure the shape as last built, whereas
 * ClosestPoint works from the fields and node as they are now.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    // Remove clears _world, so this does nothing after OnDisable. It must not lead to Params,
    // whose override is gone by now.
    if (_world) _world->Remove(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Of(GetWorld()).Add(*this);
}

void Collider::OnDisable() {
    if (_world) _world->Remove(*this);
}

glm::vec3 Collider::WorldCenter() const {
    return GetNode().TransformPoint(Center);
}

glm::quat Collider::WorldRotation() const {
    return GetNode().Rotation();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return PhysicsWorld::FindBody(*this);
}

Collider::ShapeParams Collider::CurrentParams() const {
    ShapeParams params = Params(glm::abs(GetNode().LossyScale()));
    // A shape of no size confuses the solver; the smallest kept is a tenth of a millimetre.
    constexpr float smallest = 1e-4f;
    params.HalfExtents = glm::max(params.HalfExtents, glm::vec3(smallest));
    params.Radius = std::max(params.Radius, smallest);
    return params;
}

float Collider::Thickness() const {
    // Reads _params, not the live fields, so the answer matches _shape until the next sync.
    switch (_params.Kind) {
        case ShapeKind::Box:
            return std::min({_params.HalfExtents.x, _params.HalfExtents.y, _params.HalfExtents.z});
        case ShapeKind::Sphere:
        case ShapeKind::Capsule:
            return _params.Radius;
    }
    return 0;
}

float Collider::Reach() const {
    switch (_params.Kind) {
        case ShapeKind::Box:
            return glm::length(_params.HalfExtents);
        case ShapeKind::Sphere:
            return _params.Radius;
        case ShapeKind::Capsule:
            // With radius 0.5 and half length 0.5 the far tip lies 1 from the centre.
            return _params.Radius + _params.HalfLength;
    }
    return 0;
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& point) const {
    const ShapeParams params = CurrentParams();
    const glm::vec3 center = WorldCenter();
    const glm::quat rotation = WorldRotation();
    // Undoes rotation only: the params are already in world units.
    const glm::vec3 local = glm::inverse(rotation) * (point - center);
    glm::vec3 nearest = local;
    switch (params.Kind) {
        case ShapeKind::Box:
            nearest = glm::clamp(local, -params.HalfExtents, params.HalfExtents);
            break;
        case ShapeKind::Sphere:
        case ShapeKind::Capsule: {
            // The nearest point of the capsule's core segment (a point for a sphere), then out by the radius.
            glm::vec3 core(0);
            if (params.Kind == ShapeKind::Capsule)
                core[params.Axis] = std::clamp(local[params.Axis], -params.HalfLength, params.HalfLength);
            const glm::vec3 out = local - core;
            const float distance = glm::length(out);
            // For radius 1, a local point (4, 0, 0) comes back to (1, 0, 0). Points inside skip
            // this, which also keeps a zero distance out of the division.
            if (distance > params.Radius) nearest = core + out * (params.Radius / distance);
            break;
        }
    }
    return center + rotation * nearest;
}

}  // namespace engine
