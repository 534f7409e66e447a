#include "engine/physics/WheelCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Share of its spin an airborne wheel keeps after a second.
constexpr float AirSpinKept = 0.5f;

glm::vec3 AlongGround(const glm::vec3& axis, const glm::vec3& normal) {
    const glm::vec3 flat = axis - normal * glm::dot(axis, normal);
    const float length = glm::length(flat);
    return length > 1e-4f ? flat / length : glm::vec3(0);
}

}  // namespace

void WheelCollider::OnEnable() {
    _length = SuspensionDistance;
    _grounded = false;
    PhysicsWorld::Of(GetWorld()).Add(*this);
}

void WheelCollider::OnDisable() {
    if (_world) _world->Remove(*this);
    _grounded = false;
}

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
    const Node& node = GetNode();
    position = node.TransformPoint(Center) - glm::normalize(node.Up()) * _length;
    rotation = node.Rotation() * glm::angleAxis(_spin, glm::vec3(1, 0, 0));
}

void WheelCollider::Rest(float seconds) {
    _grounded = false;
    _length = SuspensionDistance;
    _spinRate *= std::pow(AirSpinKept, seconds);
    _spin = std::fmod(_spin + _spinRate * seconds, 2 * glm::pi<float>());
}

void WheelCollider::Simulate(PhysicsWorld& world, Rigidbody& body, int wheels, float seconds) {
    const Node& node = GetNode();
    const glm::vec3 top = node.TransformPoint(Center);
    const glm::vec3 up = glm::normalize(node.Up());
    const float travel = std::max(SuspensionDistance, 0.0f);
    const float radius = std::max(Radius, 1e-3f);
    const auto hit = world.Cast(top, 0, -up, travel + radius, world.CollisionMask(Layer), QueryTriggers::Ignore, &body);
    if (!hit) return Rest(seconds);

    _grounded = true;
    _length = std::clamp(hit->Distance - radius, 0.0f, travel);
    const glm::vec3 center = top - up * _length;
    const glm::vec3 velocity = body.PointVelocity(center);
    // The spring pushes along the suspension, never pulls; the damper resists its compression speed.
    const float compressing = -glm::dot(velocity, up);
    const float load = std::max(Spring * (travel - _length) + Damper * compressing, 0.0f);

    // Friction is the force that would stop the wheel sliding within the step, up to the grip the load allows. The
    // body's wheels push together, so each takes its share of the mass that the point resists with (less than the
    // body's mass: a push below the centre also rolls the body).
    const glm::vec3 forward = AlongGround(node.Forward(), hit->Normal);
    const glm::vec3 side = AlongGround(node.Right(), hit->Normal);
    auto resist = [&](const glm::vec3& axis, float grip) {
        if (axis == glm::vec3(0)) return axis;
        const float resisting = 1 / body._body->computeImpulseDenominator(ToBullet(center), ToBullet(axis));
        const float limit = std::max(grip, 0.0f) * load;
        const float stop = -glm::dot(velocity, axis) * resisting / (float(wheels) * seconds);
        return axis * std::clamp(stop, -limit, limit);
    };
    const glm::vec3 force = up * load + resist(side, SidewaysFriction) + resist(forward, RollingFriction);
    body._body->applyForce(ToBullet(force), ToBullet(center - body.WorldCenterOfMass()));

    _spinRate = glm::dot(velocity, forward) / radius;
    _spin = std::fmod(_spin + _spinRate * seconds, 2 * glm::pi<float>());
}

}  // namespace engine
