/*
 * Runs each physics step as a fixed chain: speed, lane switch pacing, car movement, overtake
 * check, model write, then sound and animation. The overtake controller reads the player model,
 * which is written after it has been asked, so its answers rest on the previous write. A lane
 * chosen by the overtake check therefore reaches the car in the next step's movement. Press and
 * release go to the speed controller, whose events come back here to set the rear lights, the bark
 * state and the tire marks. `Setup` must come before `Initialize`, which dereferences the stored
 * path and car.
 */
#include "game/idle/player/IdlePlayerMoveController.h"

#include <algorithm>

#include "common/data/staticdata/IStaticDataService.h"
#include "engine/scene/Node.h"
#include "game/idle/player/IdlePlayerModel.h"
#include "game/idle/player/IdlePlayerOvertakeController.h"
#include "game/idle/player/IdlePlayerSpeedController.h"
#include "game/shared/cars/CarMoveByPointController.h"
#include "game/shared/cars/CarMoveDataHandler.h"
#include "game/shared/cars/EntityCar.h"
#include "game/shared/cars/EntityCarAnimator.h"
#include "game/shared/cars/HeadlightsController.h"
#include "game/shared/cars/IdleCarLaneSwitcher.h"
#include "game/shared/cars/TireMarksController.h"
#include "game/shared/sound/PlayerSoundController.h"

namespace game::idle {

IdlePlayerMoveController::IdlePlayerMoveController(IdlePlayerSpeedController& speedController,
                                                   shared::PlayerSoundController& soundController,
                                                   IdlePlayerOvertakeController& overtakeController,
                                                   IdlePlayerModel& model,
                                                   std::unique_ptr<shared::CarMoveByPointController> moveController,
                                                   shared::IdleCarLaneSwitcher& laneSwitcher,
                                                   common::IStaticDataService& staticData)
    : _speedController(&speedController),
      _soundController(&soundController),
      _overtakeController(&overtakeController),
      _model(&model),
      _moveController(std::move(moveController)),
      _laneSwitcher(&laneSwitcher),
      _staticData(&staticData) {}

IdlePlayerMoveController::~IdlePlayerMoveController() {
    Dispose();
}

engine::Stream<IOvertakeCar*> IdlePlayerMoveController::CaughtUpOvertakeCar() const {
    return _overtakeController->CaughtUpCar.AsStream();
}

void IdlePlayerMoveController::Setup(shared::PathHandleService& pathHandle, shared::EntityCar& car) {
    _pathHandle = &pathHandle;
    _car = &car;
    _headlights = car.Headlights();
    _animator = car.Animator();
    _marks = car.TireMarks();
}

void IdlePlayerMoveController::Initialize(std::shared_ptr<const shared::ICarAnimationStatsProvider> stats,
                                          float startDistance) {
    _lane = shared::RoadLane::Left;
    // The switcher is set first because the mover takes its `LaneOffset`, and the mover before the
    // speed controller because the bend is measured from the mover's tangent.
    _laneSwitcher->Setup(_lane);
    _moveController->Setup(*_pathHandle, *_car, startDistance, _laneSwitcher->LaneOffset,
                           common::RoadDirection::Forward);
    _speedController->Setup(_moveController->PathTangent());
    if (_animator) _animator->Setup(std::move(stats));

    _subscriptions.Add(
        _moveController->OnPathLengthChanged().Subscribe([this](float pathDelta) { UpdatePathData(pathDelta); }));
    _subscriptions.Add(_speedController->StartSlowdown.Subscribe([this] { ProcessSlowdownStart(); }));
    _subscriptions.Add(_speedController->EndSlowdown.Subscribe([this] { ProcessSlowdownStop(); }));
    _subscriptions.Add(_speedController->OnStartAcceleration.Subscribe([this] { ProcessAccelerationStart(); }));

    _model->CameraFocusPoint = _car->CameraFocusPoint;
    _lastPassedDistance = 0;
    UpdateModel();
}

void IdlePlayerMoveController::StartSlowMove() {
    _overtakeController->UpdateHandledCars();
    _speedController->SetMinSpeed();
}

void IdlePlayerMoveController::Move(float timeDelta) {
    UpdateMove(timeDelta);
    UpdateOvertake();
    UpdateModel();
    UpdateSoundNAnimation(timeDelta);
}

void IdlePlayerMoveController::UpdateMove(float timeDelta) {
    // `SwitchT` still holds the value of the last switcher update, since the switcher moves on
    // only below, once this step's speed is known.
    _speedController->UpdateParams(timeDelta, _moveController->PathTangent(), _laneSwitcher->SwitchT);
    const float speed = _speedController->Speed();
    const float distance = _overtakeController->GetDistanceToOvertake(speed);
    const float passed = _overtakeController->GetCurrentDistancePassedPercent(speed);
    _laneSwitcher->UpdateParams(distance, passed, _speedController->NPCSpeedDelta());
    _moveController->SetLaneOffsetT(_laneSwitcher->LaneOffset);
    _moveController->SetRotation(_laneSwitcher->LaneRotation);
    _moveController->Move(timeDelta, speed);
}

void IdlePlayerMoveController::UpdateOvertake() {
    // Catching up is reported before the pass is tested, because a pass replaces the target; a car
    // reached and passed in the same step would otherwise go unreported.
    _overtakeController->CheckForCaughtUpCar();
    if (!_overtakeController->ShouldOvertakeFrontCar()) return;
    _lane = shared::CarMoveDataHandler::GetOppositeLane(_lane);
    _laneSwitcher->SwitchLine(_lane);
}

void IdlePlayerMoveController::UpdateModel() {
    _model->Position = _moveController->Position();
    _model->Speed.SetValue(_speedController->Speed());
    _model->DistanceFront = _moveController->PathFrontCarDistance();
    _model->DistanceBack = _moveController->PathBackCarDistance();
    _model->PathDistance = _moveController->PathDistance();
    // The distance since the last write, not a running total: with 480 at the last write and 492
    // now, both fields get 12.
    const float passed = _model->PathDistance - _lastPassedDistance;
    _model->PassedDistanceForIncomeAdd = passed;
    _model->PassedChestDistance = passed;
    _model->Lane = _lane;
    _lastPassedDistance = _model->PathDistance;
}

void IdlePlayerMoveController::UpdateSoundNAnimation(float timeDelta) {
    const float speed = _speedController->Speed();
    if (_animator) _animator->UpdateAnimation(timeDelta, speed, _moveController->RotateAngle());
    if (_marks) _marks->ProcessSpeed(speed);

    const float maxSpeed = _speedController->AdjustedMaxSpeed();
    // The lane switch boost can lift the speed above the adjusted maximum, hence the clamp.
    _soundController->UpdateEngineSound(maxSpeed > 0 ? std::clamp(speed / maxSpeed, 0.0f, 1.0f) : 0.0f);
    // The share of the speed that lies above the minimum: 50 with a minimum of 20 gives 0.6, and
    // at or below the minimum it is 0.
    const float bark = speed > 0 ? std::clamp(1 - _speedController->MinSpeed() / speed, 0.0f, 1.0f) : 0.0f;
    _soundController->UpdateBarkingSound(bark, timeDelta, _isBarking);

    const common::IdleStatsInternalConfig* config = _staticData->IdleStats();
    const float start = config ? config->OverheatSoundStartPlayPercent : 1.0f;
    const float spent = 1 - _model->StaminaPercent.Value();
    // With a start of 0.6 and 0.2 of the stamina left, 0.8 is spent and the result is 0.5. A
    // missing config counts as a start of 1, which keeps the sound at 0 and avoids a division by
    // zero.
    _soundController->UpdateOverheatSound(start >= 1 ? 0.0f : std::clamp((spent - start) / (1 - start), 0.0f, 1.0f));
}

void IdlePlayerMoveController::StartAcceleration() {
    _speedController->StartAcceleration();
    RestartMarksRecord();
}

void IdlePlayerMoveController::StopAcceleration() {
    _speedController->StopAcceleration();
    // A release near the minimal speed fires no `StartSlowdown`, so the marks record is restarted
    // here as well.
    RestartMarksRecord();
}

void IdlePlayerMoveController::UpdatePathData(float pathDelta) {
    // Moving the reference along with the path keeps the cut out of the driven distance: if
    // `PathDistance` goes from 500 to 400 with a delta of -100, the reference is 400 too and the
    // difference 0.
    _lastPassedDistance += pathDelta;
    UpdateModel();
}

// A press during braking ends it without `EndSlowdown`, so this handler also has to switch off the
// rear lights and the bark.
void IdlePlayerMoveController::ProcessAccelerationStart() {
    RestartMarksRecord();
    EnableRearLights(false);
    _isBarking = false;
}

void IdlePlayerMoveController::ProcessSlowdownStart() {
    RestartMarksRecord();
    EnableRearLights(true);
    _isBarking = true;
}

void IdlePlayerMoveController::ProcessSlowdownStop() {
    EnableRearLights(false);
    _isBarking = false;
}

void IdlePlayerMoveController::RestartMarksRecord() {
    if (_marks) _marks->StartSpeedRecord(_speedController->Speed());
}

void IdlePlayerMoveController::EnableRearLights(bool on) {
    if (_headlights) _headlights->EnableBackHeadLights(on);
}

void IdlePlayerMoveController::Dispose() {
    _subscriptions.Dispose();
}

}  // namespace game::idle
