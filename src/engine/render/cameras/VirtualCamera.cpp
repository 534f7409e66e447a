/*
 * Works out where a virtual camera stands and looks, with damping that does not depend on the
 * frame rate. UpdateState places the body first, since the aim is measured from that position,
 * then adds roll and writes _output, shaking only that copy. The damped values _position,
 * _binding, _yaw and _pitch carry over between updates; clearing _valid, as OnEnable and Snap do,
 * makes the next update set them outright. While enabled the camera is a member of the world's
 * VirtualCameraSet.
 */
#include "engine/render/cameras/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/Interpolated.h"
#include "engine/render/cameras/ImpulseListener.h"
#include "engine/render/cameras/VirtualCameraSet.h"
#include "engine/scene/Node.h"
#include "engine/scene/OriginShift.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float LogResidual = 4.6052f;  // -ln(0.01): damping closes 99% of a gap in its time.
constexpr float SteepestPitch = glm::radians(89.0f);

// The share of a gap closed over `deltaTime` by damping of `seconds`; 0 when no time passes.
float Closed(float seconds, float deltaTime) {
    // With damping of 1 second, a step of 1/60 closes about 7.4% of the gap and a step of 0.5
    // closes 90%. The exponential makes two half steps leave the same gap as one whole step.
    if (!(deltaTime > 0)) return 0;
    if (!(seconds > 0)) return 1;
    return 1 - std::exp(-deltaTime * LogResidual / seconds);
}

// Brings an angle to within half a turn of zero: 350 degrees becomes -10.
float WrapAngle(float radians) {
    return std::remainder(radians, glm::two_pi<float>());
}

struct Pose {
    glm::vec3 Position;
    glm::quat Rotation;
};

// Divides the scale out of the axes, because quat_cast expects a pure rotation. An axis of zero
// length is left alone to avoid dividing by zero.
Pose Drawn(const Node& node) {
    const glm::mat4 world = Interpolated::DrawnLocalToWorld(node);
    glm::mat3 turn(world);
    for (int axis = 0; axis < 3; ++axis) {
        const float length = glm::length(turn[axis]);
        if (length > 0) turn[axis] /= length;
    }
    return {glm::vec3(world[3]), glm::normalize(glm::quat_cast(turn))};
}

// Pitch is applied about the camera's own x axis and yaw about the world's y, so the result has no
// roll.
glm::quat Heading(float yaw, float pitch) {
    return glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0));
}

}  // namespace

void VirtualCamera::Awake() {
    // Disabled cameras follow too: a brain may still be blending from one.
    OriginShift::Of(GetWorld())
        .Shifted()
        .Subscribe([this](const glm::vec3& offset) {
            _position += offset;
            _output.Position += offset;
        })
        .AddTo(Life());
}

void VirtualCamera::OnEnable() {
    _valid = false;
    VirtualCameraSet::Of(GetWorld()).Join(*this);
    _joined = true;
}

void VirtualCamera::OnDisable() {
    if (!_joined) return;
    if (VirtualCameraSet* set = GetWorld().FindSystem<VirtualCameraSet>()) set->Leave(*this);
    _joined = false;
}

glm::quat VirtualCamera::BindingTarget(const glm::quat& targetRotation) const {
    switch (Binding) {
        case FollowSpace::Target:
            return targetRotation;
        case FollowSpace::World:
            return glm::quat(1, 0, 0, 0);
        case FollowSpace::TargetHeading:
            break;
    }
    const glm::vec3 forward = targetRotation * glm::vec3(0, 0, 1);
    // A target pointing straight up or down has no heading: keep the last one.
    if (forward.x * forward.x + forward.z * forward.z < 1e-8f) return _binding;
    // Yaw is measured from +z towards +x, so a forward of (1, 0, 0) gives 90 degrees.
    return glm::angleAxis(std::atan2(forward.x, forward.z), glm::vec3(0, 1, 0));
}

void VirtualCamera::UpdateState(float seconds, float aspect) {
    const std::int64_t frame = GetWorld().GetTime().FrameCount;
    // Without this, a second call in the same frame would damp twice. It also means that a Snap
    // made after this frame's update takes effect in the next frame.
    if (frame == _updatedFrame) return;
    _updatedFrame = frame;
    const bool snap = !_valid;
    const Pose own = Drawn(GetNode());

    // Body: where the camera stands.
    if (Body == CameraBody::Follow && Follow) {
        const Pose target = Drawn(*Follow);
        const glm::quat wanted = BindingTarget(target.Rotation);
        // The binding is damped before the offset is turned by it, so a slow binding swings the
        // wanted position round gradually.
        _binding = snap ? wanted : glm::normalize(glm::slerp(_binding, wanted, Closed(RotationDamping, seconds)));
        const glm::vec3 desired = target.Position + _binding * FollowOffset;
        if (snap) {
            _position = desired;
        } else {
            // The gap is closed at its own rate along each of the binding's axes.
            glm::vec3 gap = glm::inverse(_binding) * (desired - _position);
            gap *= glm::vec3(Closed(FollowDamping.x, seconds), Closed(FollowDamping.y, seconds),
                             Closed(FollowDamping.z, seconds));
            _position += _binding * gap;
        }
    } else if (Body == CameraBody::Fixed || snap) {
        // A Fixed body takes its node's position on each update. A Follow body with no target
        // takes it only on a snap and otherwise stays where it was.
        _position = own.Position;
    }

    // Aim: which way it looks.
    glm::quat rotation = own.Rotation;
    if (Aim == CameraAim::Composer && LookAt) {
        const Pose target = Drawn(*LookAt);
        const glm::vec3 point = target.Position + target.Rotation * TrackedObjectOffset;
        const glm::vec3 toward = point - _position;
        const float distance = glm::length(toward);
        // Starts from the node's own direction. On a snap with a usable target this is replaced
        // below; with the target practically at the camera there is no direction to aim in, so the
        // node's stands.
        if (snap || !(distance > 1e-5f)) {
            const glm::vec3 forward = own.Rotation * glm::vec3(0, 0, 1);
            _yaw = std::atan2(forward.x, forward.z);
            _pitch = -std::asin(std::clamp(forward.y, -1.0f, 1.0f));
        }
        if (distance > 1e-5f) {
            const glm::vec3 direction = toward / distance;
            // Screen position becomes an angle off the view's centre. At 60 degrees, 16:9 and x =
            // 0.75, the tangent is 0.577 * 1.778 * 0.5 = 0.513, or about 27 degrees, so the view
            // turns that much short of the target and leaves it right of centre.
            const float halfHeight = std::tan(glm::radians(std::clamp(FieldOfView, 1.0f, 179.0f)) * 0.5f);
            const float across = std::atan(halfHeight * std::max(aspect, 0.01f) * (ScreenPosition.x * 2 - 1));
            const float up = std::atan(halfHeight * (ScreenPosition.y * 2 - 1));
            const float yaw = std::atan2(direction.x, direction.z) - across;
            const float pitch =
                std::clamp(-std::asin(std::clamp(direction.y, -1.0f, 1.0f)) + up, -SteepestPitch, SteepestPitch);
            if (snap) {
                _yaw = yaw;
                _pitch = pitch;
            } else {
                // Wrapping the difference takes the short way round: from 170 to -170 degrees is
                // +20, not -340. Pitch needs no wrapping, as its goal is held within 89 degrees
                // either way.
                _yaw = WrapAngle(_yaw + WrapAngle(yaw - _yaw) * Closed(AimDamping.x, seconds));
                _pitch += (pitch - _pitch) * Closed(AimDamping.y, seconds);
            }
        }
        rotation = Heading(_yaw, _pitch);
    }
    // Multiplied on the right so that it rolls about the view's own forward axis, leaving the aim
    // unchanged.
    if (Dutch != 0) rotation = rotation * glm::angleAxis(glm::radians(Dutch), glm::vec3(0, 0, 1));

    // The shake below touches only _output; in _position it would be taken for a gap and damped on
    // the next update.
    _output.Position = _position;
    _output.Rotation = glm::normalize(rotation);
    _output.FieldOfView = FieldOfView;
    if (const ImpulseListener* listener = GetComponent<ImpulseListener>(); listener && listener->ActiveAndEnabled())
        listener->Shake(_output.Position, _output.Rotation);
    _valid = true;
}

}  // namespace engine
