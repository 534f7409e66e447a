/*
 * Wraps a Bullet rigid body as a scene component, passing forces, velocities and sleep requests on
 * to it. Enabling registers it with the world's `PhysicsWorld`, and disabling or destruction takes
 * it out again. The force calls ignore kinematic bodies, then run `Refresh` so that Bullet works
 * with the current mass and pose, and finally wake the body so that the push takes effect.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Interpolated.h"
#include "engine/scene/Node.h"

namespace engine {

// Bullet keeps a raw pointer to the shape, so `_empty` must outlive `_body`; members are destroyed
// in reverse order of declaration, which ensures that. There is no motion state (the null
// argument).
Rigidbody::Rigidbody() : _compound(std::make_unique<btCompoundShape>()), _empty(std::make_unique<btEmptyShape>()) {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, _empty.get(), btVector3(0.4f, 0.4f, 0.4f));
    _body = std::make_unique<btRigidBody>(info);
    _body->setUserPointer(this);
    _body->setUserIndex(BodyObject);
    // Bullet's defaults (0.8 units and 1 radian a second) would freeze a slowly rolling wreck.
    _body->setSleepingThresholds(0.2f, 0.2f);
}

Rigidbody::~Rigidbody() {
    // Still registered here means the world holds a pointer to this object, which must go before
    // the members do.
    if (_world) _world->Remove(*this);
}

void Rigidbody::Awake() {
    if (!GetNode().GetComponent<Interpolated>()) GetNode().AddComponent<Interpolated>();
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Of(GetWorld()).Add(*this);
}

void Rigidbody::OnDisable() {
    if (_world) _world->Remove(*this);
}

void Rigidbody::Refresh() {
    if (_world) _world->Sync();
}

glm::vec3 Rigidbody::Velocity() const {
    return FromBullet(_body->getLinearVelocity());
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    // No `Refresh` is needed: setting a velocity uses neither mass nor pose.
    if (IsKinematic) return;
    _body->setLinearVelocity(ToBullet(velocity));
    _body->activate(true);
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return FromBullet(_body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    if (IsKinematic) return;
    _body->setAngularVelocity(ToBullet(velocity));
    _body->activate(true);
}

glm::vec3 Rigidbody::WorldCenterOfMass() const {
    return GetNode().TransformPoint(CenterOfMass);
}

glm::vec3 Rigidbody::PointVelocity(const glm::vec3& point) const {
    // A spin of (0, 2, 0) at a point 1 unit along +z from the centre adds (2, 0, 0).
    return Velocity() + glm::cross(AngularVelocity(), point - WorldCenterOfMass());
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (IsKinematic) return;
    Refresh();
    switch (mode) {
        case ForceMode::Force:
            // Bullet gathers forces until a step integrates them, whereas the other two modes
            // change velocity at once.
            _body->applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Impulse:
            _body->applyCentralImpulse(ToBullet(force));
            break;
        case ForceMode::VelocityChange:
            _body->setLinearVelocity(_body->getLinearVelocity() + ToBullet(force));
            break;
    }
    _body->activate(true);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    if (IsKinematic) return;
    Refresh();
    // Bullet wants the offset from the centre of mass, in world axes; taken after `Refresh`, so
    // both sides agree on that centre.
    const btVector3 arm = ToBullet(position - WorldCenterOfMass());
    switch (mode) {
        case ForceMode::Force:
            _body->applyForce(ToBullet(force), arm);
            break;
        case ForceMode::Impulse:
            _body->applyImpulse(ToBullet(force), arm);
            break;
        case ForceMode::VelocityChange:
            // Bullet divides an impulse by mass, so multiplying first cancels it: at mass 2, a
            // change of 3 becomes an impulse of 6 and adds 3.
            _body->applyImpulse(ToBullet(force) * _body->getMass(), arm);
            break;
    }
    _body->activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (IsKinematic) return;
    Refresh();
    switch (mode) {
        case ForceMode::Force:
            _body->applyTorque(ToBullet(torque));
            break;
        case ForceMode::Impulse:
            _body->applyTorqueImpulse(ToBullet(torque));
            break;
        case ForceMode::VelocityChange:
            _body->setAngularVelocity(_body->getAngularVelocity() + ToBullet(torque));
            break;
    }
    _body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return _body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (IsKinematic) return;
    // Cleared first, so that the old motion does not resume on waking.
    _body->setLinearVelocity(btVector3(0, 0, 0));
    _body->setAngularVelocity(btVector3(0, 0, 0));
    _body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (!IsKinematic) _body->activate(true);
}

}  // namespace engine
