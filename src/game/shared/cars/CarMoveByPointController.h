// Drives one car along a road chain: its lane offset, its extra rotation, and the motion the animation reads.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "common/data/configs/RoadDirection.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/async/TweenHandle.h"
#include "engine/inject/Deps.h"
#include "engine/scene/Handle.h"

namespace game::shared {

class EntityCar;
class PathHandleService;
class PathMoveController;

/// Every car has its own, with a new path mover. `Setup` once per life on the road, then `Move` once a physics
/// step; before each step the owner may set the lane offset, a free position offset and an extra rotation (Euler
/// degrees applied to the road's direction). The car is put at the centre line's point plus the offset to the right
/// of the chain's direction, turned along the road; the step's velocity, angular velocity and turn angle are kept for
/// the animation and the crash simulation. A step of no time, or a placement, reports no motion. `Position` follows
/// a shift of the world's origin.
class CarMoveByPointController final {
public:
    using Inject = engine::Deps<std::unique_ptr<PathMoveController>>;

    explicit CarMoveByPointController(std::unique_ptr<PathMoveController> pathMoveController);
    CarMoveByPointController(const CarMoveByPointController&) = delete;
    CarMoveByPointController& operator=(const CarMoveByPointController&) = delete;
    ~CarMoveByPointController();

    /// Puts the car on the chain at mover distance `carDistance`, `lineOffset` to the side. std::invalid_argument
    /// "Unknown move direction" for a direction other than Forward or Opposite, before anything changes.
    void Setup(PathHandleService& pathService, EntityCar& car, float carDistance, float lineOffset,
               common::RoadDirection direction);
    /// One step of `timeDelta` seconds at `speed` (world units per second) along the car's direction.
    void Move(float timeDelta, float speed);
    /// Placement at the mover's distance (not the centre's); reports no motion.
    void SetImmediateToPathDistance(float distance);
    /// Places the car at each step of a tween from `start` to `target` over their distance ÷ `speed` seconds; the
    /// tween belongs to the car's node and is returned for its ease and callbacks. A speed of 0 or less keeps the car
    /// at `start`.
    engine::TweenHandle MoveToDistance(float start, float target, float speed);
    /// Centres the car, clears the extra rotation and leaves the chain, for a car going back to its pool.
    void Disable();
    /// The lateral offset from the centre line, in world units.
    void SetLaneOffsetT(float offset) { _laneSwitchDistance = offset; }
    void SetPositionOffset(const glm::vec3& offset) { _positionOffset = offset; }
    /// Euler angles in degrees.
    void SetRotation(const glm::vec3& degrees) { _rotation = degrees; }

    /// The back shift of the chain, as the path mover reports it.
    engine::Subject<float>& OnPathLengthChanged();

    PathMoveController& Mover() const { return *_pathMoveController; }
    EntityCar* Car() const { return _car.Get(); }
    const glm::vec3& PathTangent() const { return _pathTangent; }
    /// Degrees about up by which the car turned in the last placement or step.
    float RotateAngle() const { return _rotateAngle; }
    const glm::vec3& Position() const { return _position; }
    const glm::quat& Rotation() const { return _rotationNow; }
    const glm::vec3& Velocity() const { return _velocity; }
    /// Radians per second about the turn's axis.
    const glm::vec3& AngularVelocity() const { return _angularVelocity; }
    /// +1 for Forward, -1 for Opposite.
    float Direction() const { return _direction; }

    /// The centre line, without offsets.
    const glm::vec3& PathPosition() const;
    const glm::quat& PathRotation() const;
    /// The chain distance of the car's length centre, of its front end and of its rear end.
    float PathDistance() const;
    float PathFrontCarDistance() const;
    float PathBackCarDistance() const;
    /// From the car's origin to its front end.
    float LenghtDelta() const;

private:
    glm::vec3 LateralOffset(const glm::vec3& tangent) const;
    glm::quat CarRotation(const glm::vec3& tangent);
    void PutCar();

    std::unique_ptr<PathMoveController> _pathMoveController;
    engine::Handle<EntityCar> _car;
    glm::vec3 _positionOffset{0};
    glm::vec3 _rotation{0};
    float _laneSwitchDistance;
    glm::vec3 _pathTangent{0};
    float _rotateAngle = 0;
    glm::vec3 _position{0};
    glm::quat _rotationNow{1, 0, 0, 0};
    glm::vec3 _velocity{0};
    glm::vec3 _angularVelocity{0};
    float _direction = 1;
    engine::Subscription _shiftSubscription;
};

}  // namespace game::shared
