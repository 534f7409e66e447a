/*
 * Combines the lane switcher's offset, the speed controller's speed and the nitro multiplier into
 * one call to the road mover per physics step, then publishes the result in the race model. The
 * order within a step matters: the mover travels, the model is written, the follow rule reads the
 * model, and sound reads the follow state. Speed changes come back as events that drive the tire
 * marks and rear lights. `_lastPassedDistance` links the mover's path distance, which the road can
 * shift, to the model's running total.
 */
#include "game/race/player/RacePlayerMoveController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/race/RaceMath.h"
#include "game/race/nitro/RaceNitroController.h"
#include "game/race/player/RacePlayerConstants.h"
#include "game/race/player/RacePlayerLaneSwitcher.h"
#include "game/race/player/RacePlayerSpeedController.h"
#include "game/race/player/RacePlayerStatsHandler.h"
#include "game/race/process/RacePlayerModel.h"
#include "game/race/rivals/IRaceRivals.h"
#include "game/shared/cars/CarMoveByPointController.h"
#include "game/shared/cars/EntityCar.h"
#include "game/shared/cars/EntityCarAnimator.h"
#include "game/shared/cars/HeadlightsController.h"
#include "game/shared/cars/TireMarksController.h"
#include "game/shared/sound/PlayerSoundController.h"

namespace game::race {

namespace {

using shared::RoadLane;

/// A kick uses at least this share of its size, even at a crawl.
constexpr float MinKickShare = 0.2f;

}  // namespace

RacePlayerMoveController::RacePlayerMoveController(std::unique_ptr<shared::CarMoveByPointController> moveController,
                                                   RacePlayerLaneSwitcher& laneSwitcher,
                                                   RaceNitroController& nitroController,
                                                   RacePlayerSpeedController& speedController, RacePlayerModel& model,
                                                   RacePlayerStatsHandler& stats,
                                                   shared::PlayerSoundController& soundController)
    : _moveController(std::move(moveController)),
      _laneSwitcher(&laneSwitcher),
      _nitroController(&nitroController),
      _speedController(&speedController),
      _soundController(&soundController),
      _stats(&stats),
      _model(&model) {}

// Defined here, where the mover's type is complete, because the header only forward-declares what
// its unique_ptr deletes.
RacePlayerMoveController::~RacePlayerMoveController() {
    Dispose();
}

// Must come before `Initialize`, which dereferences both the road and the car. A part the car
// lacks leaves its handle empty, and the code below tests for that.
void RacePlayerMoveController::Setup(shared::PathHandleService& pathHandle, shared::EntityCar& car) {
    _pathHandle = &pathHandle;
    _car = &car;
    _headlights = car.Headlights();
    _animator = car.Animator();
    _marks = car.TireMarks();
}

// Run it once: the handlers are added to those already held, so a second call would make them
// react twice to one event.
void RacePlayerMoveController::Initialize(std::shared_ptr<const shared::ICarAnimationStatsProvider> animationStats,
                                          float distance) {
    // The lane comes first because it sets `SwitchDistance` to the right lane's 1.5, which the
    // mover then takes as its starting offset.
    _laneSwitcher->Setup(RoadLane::Right);
    _moveController->Setup(*_pathHandle, *_car, distance, _laneSwitcher->SwitchDistance,
                           common::RoadDirection::Forward);
    if (_animator) _animator->Setup(std::move(animationStats));

    _subscriptions.Add(
        _moveController->OnPathLengthChanged().Subscribe([this](float pathDelta) { UpdatePathData(pathDelta); }));
    // A plain coast down to the minimum speed raises no `EndSlowdown`, so the rear lights have to
    // be turned off here as well.
    _subscriptions.Add(_speedController->OnStartAcceleration.Subscribe([this] {
        RestartMarksRecord();
        EnableBackLights(false);
    }));
    _subscriptions.Add(_speedController->StartSlowdown.Subscribe([this] {
        RestartMarksRecord();
        EnableBackLights(true);
    }));
    _subscriptions.Add(_speedController->EndSlowdown.Subscribe([this] { EnableBackLights(false); }));

    _model->CameraFocusPoint = _car->CameraFocusPoint;
    // The mark is still 0 here, so this counts the mover's starting distance as travel;
    // `StartRace` sets the total back to 0.
    UpdateModel();
}

// The start speed is set before accelerating because `StartAcceleration` raises its event at once,
// and the handler begins the tire mark record with the current speed.
void RacePlayerMoveController::StartRace() {
    _speedController->SetStartSpeed();
    _lastPassedDistance = _moveController->PathDistance();
    _model->PassedDistance.SetValue(0);
    _speedController->StartAcceleration();
}

void RacePlayerMoveController::Move(float deltaTime, const IRaceRival* closestRightCar) {
    UpdateMove(deltaTime);
    UpdateModel();
    UpdateFollow(closestRightCar);
    UpdateSoundNAnimation(deltaTime);
}

// The speed is read before `UpdateParams`, so the car and its lane glide use the value left by the
// previous step, while `UpdateModel` afterwards publishes the new one.
void RacePlayerMoveController::UpdateMove(float deltaTime) {
    const float speed = _speedController->Speed * _nitroController->NitroSpeedMult;
    // Taken before the mover travels, so that the model adds this step's travel and nothing older.
    _lastPassedDistance = _moveController->PathDistance();
    _laneSwitcher->Update(deltaTime, speed);
    _speedController->UpdateParams(deltaTime);
    _moveController->SetLaneOffsetT(_laneSwitcher->SwitchDistance);
    _moveController->SetRotation(_laneSwitcher->LaneRotation);
    _moveController->Move(deltaTime, speed);
}

// Can run more than once in a step: the travel is added as a difference and the mark then moves up
// to the mover, so a second call at the same distance adds 0.
void RacePlayerMoveController::UpdateModel() {
    if (shared::EntityCar* car = _car.Get()) _model->CenterPosition = car->CenterWorld();
    const float pathDistance = _moveController->PathDistance();
    _model->PassedDistance.SetValue(_model->PassedDistance.Value() + (pathDistance - _lastPassedDistance));
    // Counted: a shift of the road later in this step moves this mark with the car and adds nothing.
    _lastPassedDistance = pathDistance;
    _model->Speed.SetValue(_speedController->Speed * _nitroController->NitroSpeedMult);
    _model->Lane = _laneSwitcher->Lane;
    _model->DistanceFront = _moveController->PathFrontCarDistance();
    _model->DistanceBack = _moveController->PathBackCarDistance();
    _model->PathDistance = pathDistance;
}

// Needs a fresh `DistanceFront`, so it follows `UpdateModel`. With a slow-down distance of 20, a
// rival's back at 115 and the player's front at 100, the gap of 15 starts the following; a gap of
// 25 ends it.
void RacePlayerMoveController::UpdateFollow(const IRaceRival* closestRightCar) {
    const bool shouldFollow = closestRightCar && _laneSwitcher->Lane == RoadLane::Right &&
                              _stats->DistanceToSlowDown() > closestRightCar->DistanceBack() - _model->DistanceFront;
    // Acts only when the state changes. Otherwise acceleration would be restarted on every step,
    // raising its event and beginning the tire marks anew.
    if (shouldFollow == _isSlowedDown) return;
    _isSlowedDown = shouldFollow;
    if (shouldFollow)
        SlowDownToSpeed(closestRightCar->CurrentSpeed());
    else
        _speedController->StartAcceleration();
}

void RacePlayerMoveController::UpdateSoundNAnimation(float deltaTime) {
    const float speed = _speedController->Speed;
    if (_animator) _animator->UpdateAnimation(deltaTime, speed, _moveController->RotateAngle());
    const float maxSpeed = _speedController->MaxSpeed();
    // A top speed of 0 gives 0 instead of a division by zero, and a speed above the top counts as
    // 1.
    _soundController->UpdateEngineSound(maxSpeed > 0 ? std::min(speed / maxSpeed, 1.0f) : 0.0f);
    _soundController->UpdateFireSound(1 - _model->HealthPercent.Value());
    // The share of the speed that lies above the minimum: at speed 40 with a minimum of 30 it is
    // 0.25.
    const float bark = speed > 0 ? 1 - _speedController->MinSpeed() / speed : 0.0f;
    _soundController->UpdateBarkingSound(bark, deltaTime, _isSlowedDown);
    if (_marks) _marks->ProcessSpeed(speed);
}

// Moves the mark by the same amount as the road, so a shift does not count as travel. If the mark
// is 250, the mover reaches 253 and the road shifts by -100, the mover reads 153 and the mark 150:
// the 3 travelled are still added.
void RacePlayerMoveController::UpdatePathData(float pathDelta) {
    _lastPassedDistance += pathDelta;
    UpdateModel();
}

void RacePlayerMoveController::SwitchLaneToLeft() {
    if (_laneSwitcher->TryToLaneSwitch(RoadLane::Left))
        _speedController->AddSpeedSlowMult(RacePlayerConstants::DecreaseSpeedMultOnLaneSwitch);
}

void RacePlayerMoveController::SwitchLaneToRight() {
    if (_laneSwitcher->TryToLaneSwitch(RoadLane::Right))
        _speedController->AddSpeedSlowMult(RacePlayerConstants::DecreaseSpeedMultOnLaneSwitch);
}

// Only the sideways part of the force is used, and its sign gives the direction. With `force.x` 2
// and `percent` 0.5 the kick is 1; a share of 0.05 is raised to 0.2, so 0.2 is passed on, times
// `CollisionMult`.
void RacePlayerMoveController::ContactWithNPC(const glm::vec3& force, float percent) {
    const float share = std::max(RaceMath::Share(_speedController->Speed, _stats->MaxCollisionSpeed()), MinKickShare);
    const float kick = force.x * percent;
    engine::Log::Info("<color=white>Collide t : {} - {} & {}</color>", kick * share, share, kick);
    _laneSwitcher->CollideWithPhysic(kick * share * RacePlayerConstants::CollisionMult);
}

void RacePlayerMoveController::StartSlowDownToStop(float time) {
    _speedController->StartSlowDown(time);
    _nitroController->StopNitroConsumption();
}

// The minimum goes in first because `StopAcceleration` compares the speed with it to decide
// whether a slow-down begins. At speed 50, an old minimum of 48 would raise no event and leave the
// rear lights off, while a new one of 30 does.
void RacePlayerMoveController::SlowDownToSpeed(float speed) {
    _speedController->SetMinSpeed(speed);
    _speedController->StopAcceleration();
    // The speed controller does not know about nitro, which multiplies its speed, so the boost has
    // to be stopped separately.
    _nitroController->StopNitroConsumption();
}

void RacePlayerMoveController::DecreaseSpeed(float mult) {
    _speedController->DecreaseSpeed(mult);
}

void RacePlayerMoveController::StartAcceleration() {
    _speedController->StartAcceleration();
}

void RacePlayerMoveController::DecreaseSpeedOnLaneSwitch(float mult) {
    _speedController->AddSpeedSlowMult(mult);
}

void RacePlayerMoveController::RestartMarksRecord() {
    if (_marks) _marks->StartSpeedRecord(_speedController->Speed);
}

void RacePlayerMoveController::EnableBackLights(bool on) {
    if (_headlights) _headlights->EnableBackHeadLights(on);
}

// The handlers capture `this`, and the speed controller they listen to is not owned here, so they
// must be gone before this object is.
void RacePlayerMoveController::Dispose() {
    _subscriptions.Dispose();
}

const glm::vec3& RacePlayerMoveController::Position() const {
    return _moveController->Position();
}

const glm::quat& RacePlayerMoveController::Rotation() const {
    return _moveController->Rotation();
}

const glm::vec3& RacePlayerMoveController::Velocity() const {
    return _moveController->Velocity();
}

const glm::vec3& RacePlayerMoveController::AngularVelocity() const {
    return _moveController->AngularVelocity();
}

RoadLane RacePlayerMoveController::Lane() const {
    return _laneSwitcher->Lane;
}

float RacePlayerMoveController::Speed() const {
    return _speedController->Speed;
}

}  // namespace game::race
