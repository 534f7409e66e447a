// Animates a car's model without physics: front wheels steer by how much the car turned in its last step, every
// wheel spins with speed, the body pitches when the speed changes and bobs and rolls after a point that lags behind
// the car like a spring.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace game::shared {

class ICarAnimationStatsProvider;

/// Driven once per physics step by the car's move controller (`UpdateAnimation`); it runs no hook of its own. Beyond
/// `MaxAnimatedDistance` from the main camera a step changes nothing, and the smoothing resumes where it stopped.
/// The wheel, body and stabilizer nodes are authored on the car template; the wheel lists may be empty. The two
/// stabilizers share a parent that moves with the car: the root one rides rigidly, the top one is put on the lagging
/// point every step.
class EntityCarAnimator final : public engine::Component {
public:
    static constexpr float MaxAnimatedDistance = 80;  ///< World units from the main camera.

    /// Takes the provider and the main camera, then `ResetParams`. Called each time the car is put on the road.
    void Setup(std::shared_ptr<const ICarAnimationStatsProvider> stats);
    /// Forgets the smoothing and puts the lagging point on the car, as after a jump to a new place. Wheel spin is
    /// kept.
    void ResetParams();
    /// `timeDelta` in seconds (a step of 0 or less changes nothing), `speed` in world units per second, `angle` the
    /// car's turn in its last step, in degrees (1 or more steers fully).
    void UpdateAnimation(float timeDelta, float speed, float angle);
    /// More than `MaxAnimatedDistance` between the main camera and this node; false without a camera.
    bool IsTooFarFromMainCamera() const;

    void RotateWheels(float angle, float speed, float timeDelta);
    void UpdateWithRoots(float steer, float spin);
    void UpdateWithoutRoots(float steer, float spin);
    void UpdateWiggling(float speed, float timeDelta);
    void UpdateSideNTopAnimation(float timeDelta);

    /// The smoothed steer, -1 to 1.
    float WheelsAngle() const { return _wheelsAngle; }
    /// Local Euler angles, degrees, as last written to the front, root and back wheels.
    const glm::vec3& FrontWheelRotation() const { return _frontWheelRotation; }
    const glm::vec3& FrontWheelRootRotation() const { return _frontWheelRootRotation; }
    const glm::vec3& BackWheelRotation() const { return _backWheelRotation; }
    float TimeSinceWiggleStart() const { return _timeSinceWiggleStart; }

private:
    /// The pitch's smoothing for one step; the pitch to write, degrees.
    float Wiggle(float speed, float timeDelta);
    /// The lagging point's step, the bob written to the body and the roll into `bodyEuler.z`.
    void Stabilize(float timeDelta, glm::vec3& bodyEuler);

    std::vector<engine::Handle<engine::Node>> _frontRootWheels;  // Steering pivots that carry the front wheels.
    std::vector<engine::Handle<engine::Node>> _frontWheels;
    std::vector<engine::Handle<engine::Node>> _backWheels;
    engine::Handle<engine::Node> _body;
    engine::Handle<engine::Node> _topStabilizer;
    engine::Handle<engine::Node> _rootStabilizer;

    std::shared_ptr<const ICarAnimationStatsProvider> _stats;
    glm::vec3 _stabPos{0};  // The lagging point, world space.
    glm::vec3 _stabVel{0};  // Its push per step, world units.
    glm::vec3 _frontWheelRootRotation{0};
    glm::vec3 _frontWheelRotation{0};
    glm::vec3 _backWheelRotation{0};
    float _previousSpeed = 0;
    float _wheelsAngle = 0;
    float _velocityOfWheelsRotation = 0;
    float _velocityOfWiggling = 0;
    float _timeSinceWiggleStart = 0;
    float _rawWiggling = 0;
    engine::Handle<engine::Camera> _mainCamera;

    BOOST_DESCRIBE_CLASS(EntityCarAnimator, (engine::Component), (), (),
                         (_frontRootWheels, _frontWheels, _backWheels, _body, _topStabilizer, _rootStabilizer))
};

}  // namespace game::shared
