// A camera position the game can switch to: it follows and frames its targets, and a brain blends the real camera
// over to it when it becomes the one to show.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/cameras/CameraState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Node;

/// Follow places the camera at `FollowOffset` from the follow target; Fixed leaves it at its own node.
enum class CameraBody { Follow, Fixed };
BOOST_DESCRIBE_ENUM(CameraBody, Follow, Fixed)

/// The space `FollowOffset` is in: the target's heading only (it turns with the car but does not roll or pitch
/// with it), the target's whole rotation, or the world's axes.
enum class FollowSpace { TargetHeading, Target, World };
BOOST_DESCRIBE_ENUM(FollowSpace, TargetHeading, Target, World)

/// Composer turns the camera to keep the look-at target at `ScreenPosition`; None keeps its node's rotation.
enum class CameraAim { Composer, None };
BOOST_DESCRIBE_ENUM(CameraAim, Composer, None)

/// Enabled virtual cameras wait in the world's VirtualCameraSet; the CameraBrain on the real camera shows the one
/// of highest priority (the one enabled last among equals) and works out every enabled one each frame, in
/// `Phase::Cameras`, so that a camera switched to is already where it should be. It reads its targets' poses as
/// drawn (see Interpolated), so a target moved in physics steps is followed smoothly. Damping values are about
/// the seconds to close nearly all (99%) of a gap; 0 is rigid. A camera newly enabled, or told to `Snap`, starts
/// where it should be, undamped. An ImpulseListener on its node shakes what it shows. A shift of the world's origin
/// (OriginShift) moves its damped position with the world, so the view does not jump.
class VirtualCamera final : public Component {
public:
    int Priority = 10;
    Handle<Node> Follow;
    Handle<Node> LookAt;

    CameraBody Body = CameraBody::Follow;
    FollowSpace Binding = FollowSpace::TargetHeading;
    glm::vec3 FollowOffset{0, 3, -6};  ///< World units, in `Binding`'s axes.
    /// Along the binding's x, y and z: seconds.
    glm::vec3 FollowDamping{1, 1, 1};
    /// For the binding's turning, seconds.
    float RotationDamping = 0;

    CameraAim Aim = CameraAim::Composer;
    /// Added to the look-at target's position, in that target's own axes.
    glm::vec3 TrackedObjectOffset{0};
    /// Where the look-at target sits in the view: 0 to 1 across and up, 0.5 the centre.
    glm::vec2 ScreenPosition{0.5f, 0.5f};
    /// Turning across (yaw) and up and down (pitch), seconds.
    glm::vec2 AimDamping{0.5f, 0.5f};

    float FieldOfView = 60;  ///< Vertical, degrees.
    float Dutch = 0;         ///< Roll about the view, degrees.

    /// The view as last worked out, shake included.
    const CameraState& State() const { return _output; }
    /// Jumps to where it should be at the next update, with no damping: for a target that was teleported.
    void Snap() { _valid = false; }

private:
    friend class CameraBrain;
    friend class VirtualCameraSet;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Once a frame at most; `aspect` is the view's width over its height.
    void UpdateState(float seconds, float aspect);
    glm::quat BindingTarget(const glm::quat& targetRotation) const;

    CameraState _output;
    glm::vec3 _position{0};
    glm::quat _binding{1, 0, 0, 0};
    float _yaw = 0, _pitch = 0;  // Radians; positive pitch looks down.
    bool _valid = false;
    bool _joined = false;
    std::int64_t _updatedFrame = -1;
    std::uint64_t _joinOrder = 0;

    BOOST_DESCRIBE_CLASS(VirtualCamera, (Component),
                         (Priority, Follow, LookAt, Body, Binding, FollowOffset, FollowDamping, RotationDamping, Aim,
                          TrackedObjectOffset, ScreenPosition, AimDamping, FieldOfView, Dutch),
                         (), ())
};

}  // namespace engine
