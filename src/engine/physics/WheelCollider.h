// A ray-cast wheel under a Rigidbody: a spring and damper on a ray down to the ground, with grip and rolling loss.
#pragma once

#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// Sits on a node below the body's node, whose axes give the wheel's: up is the suspension, forward the rolling
/// direction, right the axle. Before each step its ray, of SuspensionDistance + Radius from `Center` down the node's
/// -up, looks for ground: trigger colliders, the body's own colliders and layers that do not meet `Layer` are passed
/// through. The wheel itself is no collider.
class WheelCollider final : public Component {
public:
    glm::vec3 Center{0};              ///< Node-local top of the suspension travel.
    float Radius = 0.35f;             ///< World units.
    float SuspensionDistance = 0.3f;  ///< Longest travel, world units.
    float Spring = 35000;             ///< Force per unit of compression.
    float Damper = 4500;              ///< Force per unit of compression speed.
    float SidewaysFriction = 1;       ///< Share of the load that may hold the wheel against sliding sideways.
    float RollingFriction = 0.02f;    ///< Share of the load that slows rolling.
    int Layer = 0;

    bool IsGrounded() const { return _grounded; }
    /// The wheel's centre and rotation (spin about its axle included) for its visual, as of the last step.
    void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    /// Casts, then pushes `body`, which stands on `wheels` wheels this one among them.
    void Simulate(PhysicsWorld& world, Rigidbody& body, int wheels, float seconds);
    void Rest(float seconds);

    PhysicsWorld* _world = nullptr;  // Set while registered.
    std::size_t _slot = 0;
    bool _grounded = false;
    float _length = 0.3f;  // Current suspension length; the wheel centre is this far down from `Center`.
    float _spin = 0;       // Radians about the axle.
    float _spinRate = 0;   // Radians per second.

    BOOST_DESCRIBE_CLASS(WheelCollider, (Component),
                         (Center, Radius, SuspensionDistance, Spring, Damper, SidewaysFriction, RollingFriction, Layer),
                         (), ())
};

}  // namespace engine
