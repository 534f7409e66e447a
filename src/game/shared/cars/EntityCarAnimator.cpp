/*
 * Poses the wheels, body and top stabilizer of a car from its speed and turn, using gains read
 * from the stats provider. Setup has to come first, since it supplies the provider and the camera.
 * Each step then smooths the steer, adds to the wheel spin, works out the pitch, and moves a
 * lagging point whose distance from the root stabilizer becomes bob and roll. The smoothing state
 * carries over between steps, so a step must not be applied twice.
 */
#include "game/shared/cars/EntityCarAnimator.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "common/extensions/CameraExtensions.h"
#include "engine/core/SmoothDamp.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/shared/cars/ICarAnimationStatsProvider.h"

namespace game::shared {
namespace {

// Scaling the smooth time with the step keeps their ratio fixed, so the smoothing advances by the
// same share per step however long the step is. A step of 0.02 s gives the wheels a smooth time of
// 0.15 s.
constexpr float WheelsSmoothTimePerStep = 7.5f;  // Smooth times are this many steps.
constexpr float WigglingSmoothTimePerStep = 12.5f;
constexpr float SpinPerSpeed = 80;  // Degrees per second of spin per world unit per second.
constexpr float MaxAcceleration = 10;
constexpr float WiggleRestartAcceleration = 0.15f;
constexpr float MaxPitch = 1.4f;  // Degrees.
constexpr float SmallestPitch = 0.01f;
constexpr float MaxRoll = 3.5f;  // Degrees.

bool IsZero(const glm::vec3& angles) {
    return glm::dot(angles, angles) < 1e-10f;
}

// The angles are turned into a rotation once, for the first wheel; the others take that rotation.
void Write(const std::vector<engine::Handle<engine::Node>>& wheels, const glm::vec3& angles) {
    const engine::Node* first = nullptr;
    for (const engine::Handle<engine::Node>& wheel : wheels) {
        engine::Node* node = wheel.Get();
        // An empty handle is passed over, so the first live wheel sets the rotation even when it
        // is not the first in the list.
        if (!node) continue;
        if (first) {
            node->SetLocalRotation(first->LocalRotation());
        } else {
            node->SetLocalEulerAngles(angles);
            first = node;
        }
    }
}

// `world` in the local space of `parent`, whose transform rotates and scales along its axes (no shear), as a car's
// does: the transpose of its axes, each divided by its squared length, undoes it without a general inverse.
glm::vec3 ToLocal(const engine::Node* parent, const glm::vec3& world) {
    if (!parent) return world;
    const glm::mat4& m = parent->LocalToWorld();
    const glm::vec3 offset = world - glm::vec3(m[3]);
    glm::vec3 local(0);
    for (int axis = 0; axis < 3; ++axis) {
        const glm::vec3 column(m[axis]);
        const float length2 = glm::dot(column, column);
        // With an axis scaled to length 2, an offset of 6 world units along it gives 12 / 4 = 3
        // local units. An axis scaled to zero yields 0 instead of a division by zero.
        local[axis] = length2 > 0 ? glm::dot(column, offset) / length2 : 0.0f;
    }
    return local;
}

}  // namespace

void EntityCarAnimator::Setup(std::shared_ptr<const ICarAnimationStatsProvider> stats) {
    _stats = std::move(stats);
    _mainCamera = common::CameraExtensions::FindMainCamera();
    ResetParams();
}

void EntityCarAnimator::ResetParams() {
    // With the lagging point on the root and no push left, the next step starts without bob or
    // roll from the old place.
    if (engine::Node* root = _rootStabilizer.Get()) _stabPos = root->Position();
    _stabVel = glm::vec3(0);
    _previousSpeed = 0;
    _wheelsAngle = 0;
    _velocityOfWheelsRotation = 0;
    _velocityOfWiggling = 0;
    _timeSinceWiggleStart = 0;
    _rawWiggling = 0;
    if (engine::Node* body = _body.Get()) body->SetLocalEulerAngles(glm::vec3(0));

    // A wheel list starts from its first wheel's authored angles; spin already gained is kept.
    const auto first = [](const std::vector<engine::Handle<engine::Node>>& wheels, glm::vec3& rotation) {
        if (!IsZero(rotation) || wheels.empty()) return;
        if (const engine::Node* wheel = wheels.front().Get()) rotation = wheel->LocalEulerAngles();
    };
    first(_frontWheels, _frontWheelRotation);
    first(_frontRootWheels, _frontWheelRootRotation);
    first(_backWheels, _backWheelRotation);
}

bool EntityCarAnimator::IsTooFarFromMainCamera() const {
    const engine::Camera* camera = _mainCamera.Get();
    if (!camera) return false;
    return glm::distance(camera->GetNode().Position(), GetNode().Position()) > MaxAnimatedDistance;
}

void EntityCarAnimator::UpdateAnimation(float timeDelta, float speed, float angle) {
    // The previous speed is not updated on a skipped step. The first step back in range therefore
    // sees the whole change at once, which the acceleration clamp in Wiggle bounds.
    if (!_stats || IsTooFarFromMainCamera()) return;
    RotateWheels(angle, speed, timeDelta);
    // The pitch and the roll reach the body in one write.
    engine::Node* body = _body.Get();
    // Starting from the current angles keeps the yaw, and also the roll when a stabilizer is
    // missing and Stabilize leaves it alone.
    glm::vec3 euler = body ? body->LocalEulerAngles() : glm::vec3(0);
    euler.x = Wiggle(speed, timeDelta);
    Stabilize(timeDelta, euler);
    if (body) body->SetLocalEulerAngles(euler);
}

void EntityCarAnimator::RotateWheels(float angle, float speed, float timeDelta) {
    // The turn is clamped after smoothing, not before: a turn of 3 degrees eases towards 3 and is
    // cut at 1, so it reaches full steer sooner than a turn of 1 would.
    _wheelsAngle = std::clamp(engine::SmoothDamp(_wheelsAngle, angle, _velocityOfWheelsRotation,
                                                 timeDelta * WheelsSmoothTimePerStep, timeDelta),
                              -1.0f, 1.0f);
    const float steer = _stats->WheelsRotateMaxYAngle() * _wheelsAngle;
    // The cap applies to forward spin only. A speed of 10 asks for 800 degrees per second, which
    // is 16 degrees in a step of 0.02 s if the cap allows it.
    const float spin = std::min(_stats->WheelsRotateMaxXSpeed(), speed * SpinPerSpeed) * timeDelta;
    if (_frontRootWheels.empty())
        UpdateWithoutRoots(steer, spin);
    else
        UpdateWithRoots(steer, spin);
    _backWheelRotation.x += spin;
    Write(_backWheels, _backWheelRotation);
}

void EntityCarAnimator::UpdateWithRoots(float steer, float spin) {
    // The pivots take the steer and the wheels only the spin, because wheels carried by a pivot
    // would otherwise steer twice.
    _frontWheelRootRotation.y = steer;
    _frontWheelRotation.x += spin;
    Write(_frontWheels, _frontWheelRotation);
    Write(_frontRootWheels, _frontWheelRootRotation);
}

void EntityCarAnimator::UpdateWithoutRoots(float steer, float spin) {
    _frontWheelRotation.y = steer;
    _frontWheelRotation.x += spin;
    Write(_frontWheels, _frontWheelRotation);
}

// Moves the pitch alone and keeps the body's yaw and roll. It advances the same state as
// UpdateAnimation, so calling both in one step would smooth twice, the second time with no speed
// change.
void EntityCarAnimator::UpdateWiggling(float speed, float timeDelta) {
    const float pitch = Wiggle(speed, timeDelta);
    if (engine::Node* body = _body.Get()) {
        const glm::vec3 euler = body->LocalEulerAngles();
        body->SetLocalEulerAngles({pitch, euler.y, euler.z});
    }
}

void EntityCarAnimator::UpdateSideNTopAnimation(float timeDelta) {
    engine::Node* body = _body.Get();
    glm::vec3 euler = body ? body->LocalEulerAngles() : glm::vec3(0);
    Stabilize(timeDelta, euler);
    if (body) body->SetLocalEulerAngles(euler);
}

float EntityCarAnimator::Wiggle(float speed, float timeDelta) {
    // A step of no time has no acceleration (rather than a division by zero).
    const float acceleration =
        timeDelta > 0 ? std::clamp((_previousSpeed - speed) / timeDelta, -MaxAcceleration, MaxAcceleration) : 0.0f;
    // A marked speed change restarts the clock on every step, holding the sine at sin(timeDelta),
    // so an acceleration of 5 at 0.02 s aims for about 0.1. At a steady speed the clock runs on
    // and the target fades to nearly nothing.
    const float start = std::abs(acceleration) > WiggleRestartAcceleration ? 0.0f : _timeSinceWiggleStart;
    _timeSinceWiggleStart = start + timeDelta;
    _rawWiggling = engine::SmoothDamp(_rawWiggling, acceleration * std::sin(start + timeDelta), _velocityOfWiggling,
                                      timeDelta * WigglingSmoothTimePerStep, timeDelta);
    float pitch = std::clamp(_rawWiggling * _stats->SuspensionX() * _stats->Mass(), -MaxPitch, MaxPitch);
    // Only the returned pitch snaps to 0; the smoothed value keeps its small remainder for the
    // next step.
    if (std::abs(pitch) < SmallestPitch) pitch = 0;
    _previousSpeed = speed;
    return pitch;
}

void EntityCarAnimator::Stabilize(float timeDelta, glm::vec3& bodyEuler) {
    engine::Node* root = _rootStabilizer.Get();
    engine::Node* top = _topStabilizer.Get();
    if (!root || !top) return;
    const float mass = _stats->Mass();
    // The clamp stops a long step from carrying the point past the anchor. A mass of 2 at 0.02 s
    // closes 0.12 of the gap, and the push is weighted by 0.4.
    const float follow = std::clamp(mass * 3 * timeDelta, 0.0f, 1.0f);
    const float push = mass * 10 * timeDelta;
    const glm::vec3 anchor = root->Position();
    _stabPos = _stabPos + (anchor - _stabPos) * follow + _stabVel * push;
    // The point is kept in world space so that it stays behind as the car moves. It is converted
    // to the parent's space to be comparable with the root's local position below.
    const glm::vec3 topLocal = ToLocal(top->Parent(), _stabPos);
    top->SetLocalPosition(topLocal);

    const glm::vec3 rootLocal = root->LocalPosition();
    if (engine::Node* body = _body.Get()) {
        const float suspension = _stats->SuspensionY();
        // A suspension of 4 allows a bob of 0.02 either way. The max keeps a negative gain from
        // making the square root NaN.
        const float limit = std::sqrt(std::max(suspension, 0.0f)) * 0.01f;
        glm::vec3 position = body->LocalPosition();
        position.y = std::clamp((rootLocal.y - topLocal.y) * suspension, -limit, limit);
        body->SetLocalPosition(position);
        bodyEuler.z = std::clamp((rootLocal.x - topLocal.x) * mass * _stats->SuspensionZ(), -MaxRoll, MaxRoll);
    }
    // Runs after the point has moved, so the push eases towards the gap that is still left and
    // takes effect in the next step.
    _stabVel = _stabVel + (anchor - _stabPos - _stabVel) * std::clamp(timeDelta * 5, 0.0f, 1.0f);
}

}  // namespace game::shared
