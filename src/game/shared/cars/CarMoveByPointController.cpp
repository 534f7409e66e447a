/*
 * Converts a distance along a road chain into a car's pose and motion. Setup binds the car, the
 * direction and the path mover, and must come before any movement. Move advances the mover by a
 * signed step, while SetImmediateToPathDistance jumps to a distance; both then add the lateral
 * offset, derive the rotation and write the pose to the car's node. Move alone compares the new
 * pose with the last one to get velocities. The distance getters add the car's own measurements to
 * the mover's distance.
 */
#include "game/shared/cars/CarMoveByPointController.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/OriginShift.h"
#include "engine/scene/World.h"
#include "game/shared/cars/CarMoveDataHandler.h"
#include "game/shared/cars/EntityCar.h"
#include "game/shared/road/PathMoveController.h"
#include "game/shared/road/RoadConstants.h"
#include "game/shared/road/RoadMath.h"

namespace game::shared {
namespace {

constexpr glm::vec3 Up{0, 1, 0};

/// The turn as an axis and a signed angle of at most half a turn, in radians.
glm::vec3 TurnVector(const glm::quat& turn) {
    const glm::quat q = glm::normalize(turn);
    const float w = glm::clamp(q.w, -1.0f, 1.0f);
    float degrees = glm::degrees(2 * std::acos(w));
    const float sine = std::sqrt(std::max(0.0f, 1 - w * w));
    // A turn of nearly nothing has no usable axis, and dividing by its sine would blow up. The
    // negated test also sends NaN here.
    if (!(sine > 1e-6f)) return glm::vec3(0);
    const glm::vec3 axis = glm::vec3(q.x, q.y, q.z) / sine;
    // Takes the short way round: 350 degrees about an axis becomes -10 about the same axis, so a
    // tiny turn doesn't read as a nearly full one.
    if (degrees > 180) degrees -= 360;
    return axis * glm::radians(degrees);
}

}  // namespace

CarMoveByPointController::CarMoveByPointController(std::unique_ptr<PathMoveController> pathMoveController)
    : _pathMoveController(std::move(pathMoveController)), _laneSwitchDistance(-RoadConstants::RoadLineSwitchDistance) {
    if (!_pathMoveController) _pathMoveController = std::make_unique<PathMoveController>();
}

CarMoveByPointController::~CarMoveByPointController() = default;

void CarMoveByPointController::Setup(PathHandleService& pathService, EntityCar& car, float carDistance,
                                     float lineOffset, common::RoadDirection direction) {
    _direction = CarMoveDataHandler::GetRoadForward(direction);
    _car = &car;
    _laneSwitchDistance = lineOffset;
    _pathMoveController->Setup(pathService, _direction);
    // The stored position moves with the world's origin; otherwise the next Move would count the
    // jump as travel and report a huge velocity.
    if (engine::World* world = engine::World::TryCurrent())
        _shiftSubscription = engine::OriginShift::Of(*world).Shifted().Subscribe(
            [this](const glm::vec3& offset) { _position += offset; });
    SetImmediateToPathDistance(carDistance);
}

glm::vec3 CarMoveByPointController::LateralOffset(const glm::vec3& tangent) const {
    // For a tangent along +Z this gives +X, so a positive offset lies to the right of the chain's
    // direction, also for a car driving against it. A vertical tangent has no side and leaves only
    // the free offset.
    glm::vec3 side = glm::cross(Up, tangent);
    const float length = glm::length(side);
    side = length > 0.00001f ? side / length : glm::vec3(0);
    return _positionOffset + side * _laneSwitchDistance;
}

glm::quat CarMoveByPointController::CarRotation(const glm::vec3& tangent) {
    const glm::quat extra = engine::Node::EulerToQuat(_rotation);
    const glm::vec3 along = (extra * tangent) * _direction;
    const glm::quat rotation = RoadMath::LookRotation(glm::dot(along, along) < 1e-10f ? tangent : along, Up);
    // Reads the heading the car still has, so this must run before PutCar; afterwards the turn
    // angle would come out as zero.
    const glm::vec3 forward = _car ? _car->GetNode().Forward() : _rotationNow * glm::vec3(0, 0, 1);
    _rotateAngle = RoadMath::SignedAngle(forward, along, Up);
    return rotation;
}

void CarMoveByPointController::PutCar() {
    if (EntityCar* car = _car.Get()) car->GetNode().SetPose(_position, _rotationNow);
}

void CarMoveByPointController::Move(float timeDelta, float speed) {
    const glm::vec3 previousPosition = _position;
    const glm::quat previousRotation = _rotationNow;
    glm::vec3 point(0), tangent(0);
    // The sign carries the direction: 0.02 s at speed 30 moves the mover by 0.6 for Forward and by
    // -0.6 for Opposite.
    _pathMoveController->UpdateT(timeDelta * speed * _direction, point, tangent);
    const glm::vec3 offset = LateralOffset(tangent);
    const glm::quat rotation = CarRotation(tangent);
    _pathTangent = tangent;
    _rotationNow = rotation;
    _position = point + offset;
    if (timeDelta > 0) {
        _velocity = (_position - previousPosition) / timeDelta;
        // New rotation times the inverse of the old one is the turn made in this step, in world
        // axes.
        _angularVelocity = TurnVector(_rotationNow * glm::inverse(previousRotation)) / timeDelta;
    } else {
        _velocity = _angularVelocity = glm::vec3(0);
    }
    PutCar();
}

void CarMoveByPointController::SetImmediateToPathDistance(float distance) {
    glm::vec3 point(0), tangent(0);
    _pathMoveController->SetDistance(distance, point, tangent);
    const glm::vec3 offset = LateralOffset(tangent);
    _rotationNow = CarRotation(tangent);
    _pathTangent = tangent;
    _position = point + offset;
    _velocity = _angularVelocity = glm::vec3(0);
    PutCar();
}

engine::TweenHandle CarMoveByPointController::MoveToDistance(float start, float target, float speed) {
    // Guards the division below. From 100 to 160 at speed 20 the tween lasts 3 s; without a usable
    // speed it runs from start to start in no time.
    const bool moves = speed > 0 && std::isfinite(speed);
    const float to = moves ? target : start;
    const float duration = moves ? std::abs(target - start) / speed : 0.0f;
    engine::TweenHandle tween =
        engine::Tween::Value(start, to, duration, [this](float distance) { SetImmediateToPathDistance(distance); });
    if (EntityCar* car = _car.Get()) tween.SetOwner(car->GetNode().Life()).SetTarget(&car->GetNode());
    return tween;
}

void CarMoveByPointController::Disable() {
    _laneSwitchDistance = 0;
    // Setup doesn't reset the extra rotation or the free offset, so without this they would carry
    // over into the car's next life on the road.
    _rotation = glm::vec3(0);
    _positionOffset = glm::vec3(0);
    _pathMoveController->Dispose();
    _shiftSubscription.Dispose();
}

engine::Subject<float>& CarMoveByPointController::OnPathLengthChanged() {
    return _pathMoveController->OnPathLengthChanged;
}

const glm::vec3& CarMoveByPointController::PathPosition() const {
    return _pathMoveController->PathPosition();
}

const glm::quat& CarMoveByPointController::PathRotation() const {
    return _pathMoveController->PathRotation();
}

float CarMoveByPointController::PathDistance() const {
    const float center = _car ? _car->CenterDistance() : 0.0f;
    // The mover tracks the car's origin, and the centre lies ahead of it along the driving
    // direction. With the mover at 200, a centre distance of 1.5 and a length delta of 2, Forward
    // gives centre 201.5, front 203.5 and rear 199.5; Opposite gives 198.5, 196.5 and 200.5.
    return _pathMoveController->TotalPassedDistance() + _direction * center;
}

float CarMoveByPointController::PathFrontCarDistance() const {
    return PathDistance() + _direction * (_car ? _car->LengthDelta() : 0.0f);
}

float CarMoveByPointController::PathBackCarDistance() const {
    return PathDistance() - _direction * (_car ? _car->LengthDelta() : 0.0f);
}

float CarMoveByPointController::LenghtDelta() const {
    return _car ? _car->LengthDelta() + _car->CenterDistance() : 0.0f;
}

}  // namespace game::shared
