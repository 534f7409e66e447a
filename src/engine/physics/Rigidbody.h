// A body moved by the physics solver: gravity, forces, contacts with colliders; its node follows it every step.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

class btCollisionShape;
class btCompoundShape;
class btRigidBody;

namespace engine {

class PhysicsWorld;

/// Its shape is every solid collider on its node and below (down to another body). After each step the node's world
/// pose is set from the body; setting the node's pose by hand moves the body there (a teleport that keeps velocity).
/// A kinematic body follows its node instead and pushes other bodies without being pushed. Fields may change at any
/// time and are taken up before the next step, or at once by the calls below. Its node is given an `Interpolated`
/// component when it has none, so that frames between steps draw it smoothly.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass = 1;             ///< Mass units (kilograms, say); above 0.
    float Drag = 0;             ///< Each step velocity is multiplied by 1 / (1 + Drag × step seconds).
    float AngularDrag = 0.05f;  ///< The same for spin.
    glm::vec3 CenterOfMass{0};  ///< Node-local.
    bool IsKinematic = false;
    bool UseGravity = true;

    /// World units per second, of the centre of mass.
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    /// Radians per second about world axes; positive about +y turns +z towards +x.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    glm::vec3 WorldCenterOfMass() const;
    /// Velocity of the body's material at a world point.
    glm::vec3 PointVelocity(const glm::vec3& point) const;

    /// Wake the body; ignored while kinematic.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// Off the centre of mass, this also spins the body.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    /// A body that has been nearly still for two seconds sleeps until touched or pushed.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

private:
    friend class PhysicsWorld;
    friend class TriggerTracker;
    friend class WheelCollider;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Brings the body up to date with its node and fields before a call that uses its pose or mass.
    void Refresh();

    std::unique_ptr<btCompoundShape> _compound;  // Holds the solid colliders' shapes, not owning them.
    std::unique_ptr<btCollisionShape> _empty;    // Stands in while there is no solid collider.
    std::unique_ptr<btRigidBody> _body;
    PhysicsWorld* _world = nullptr;  // Set while registered.
    std::size_t _slot = 0;
    bool _inWorld = false;
    int _group = 0, _mask = 0;          // Broadphase filter it joined with.
    int _nextGroup = 0, _nextMask = 0;  // The same gathered from its colliders at this sync.
    std::uint32_t _poseVersion = 0;     // Node pose the body last matched.
    bool _teleported = false;           // Moved by hand since the last trigger pass: no sweep.
    bool _massDirty = true;             // Shape, mass or centre changed.
    float _builtMass = -1;
    glm::vec3 _builtCenter{0};
    bool _builtKinematic = false;
    bool _builtGravity = true;
    glm::vec3 _centerOffset{0};  // Centre of mass from the node origin, node axes, world units.
    int _wheelCount = 0;         // Wheels holding it up this step.

    BOOST_DESCRIBE_CLASS(Rigidbody, (Component), (Mass, Drag, AngularDrag, CenterOfMass, IsKinematic, UseGravity), (),
                         ())
};

}  // namespace engine
