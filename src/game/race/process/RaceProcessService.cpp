/*
 * Turns the race's events and clock into one result, and reveals markers as road is laid. Setup
 * hides the scene objects and hooks the crash and path shifts; StartCheckForFinish fixes the start
 * and finish distances and begins listening for road parts; Tick then runs the clock against the
 * shared player model. The time-out, the win and the crash all end in InvokeEventWithResult, which
 * packs the loot given at Setup into the raised data.
 */
#include "game/race/process/RaceProcessService.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Node.h"
#include "game/race/hud/IRaceScreen.h"
#include "game/race/player/RacePlayerController.h"
#include "game/race/process/IRaceRoadTracks.h"
#include "game/race/process/RacePlayerModel.h"
#include "game/shared/road/PathHandleService.h"

namespace game::race {

using common::RaceEndResult;

RaceProcessService::RaceProcessService(RacePlayerController& playerController, RacePlayerModel& model,
                                       IRaceRoadTracks& roadTracks, IRaceScreen& screen)
    : _playerController(&playerController), _roadTracks(&roadTracks), _screen(&screen), _model(&model) {}

// The subscriptions' callbacks capture this object, so they must end before it does.
RaceProcessService::~RaceProcessService() {
    Dispose();
}

void RaceProcessService::Setup(shared::PathHandleService& path, engine::Node& finishLine,
                               RaceCheckpointMarkers checkpoints, common::LootBoxData defaultLoot,
                               common::LootBoxData rewardedLoot) {
    _checkpoints = std::move(checkpoints);
    _path = &path;
    _finishLine = &finishLine;
    _defaultLoot = std::move(defaultLoot);
    _rewardedLoot = std::move(rewardedLoot);
    for (auto& [checkpoint, marker] : _checkpoints)
        if (engine::Node* node = marker.Get()) node->SetActive(false);
    finishLine.SetActive(false);

    _deathSubscription = _playerController->OnDead.Subscribe([this](const RacePlayerController::LastHit& hit) {
        InvokeEventWithResult(RaceEndResult::Crush, hit.Force, hit.Point);
    });
    // Both distances move together with the path's own, so they keep naming the same spots on the
    // road. A start of 20 and a finish of 520 become -80 and 420 after a delta of -100, still 500
    // apart.
    _pathSubscription = path.OnPathLenghtChanged.Subscribe([this](float delta) {
        _distanceToFinish += delta;
        _startDistance += delta;
    });
}

void RaceProcessService::StartCheckForFinish() {
    _isEndPathBuilding = false;
    _startDistance = _model->PathDistance;
    _distanceToFinish = _model->PathDistance + _model->DistanceToPass;
    // Subscribing replays the parts already laid, so both distances must be set before this line;
    // markers on that road are placed during this very call.
    _disposables.Add(_roadTracks->OnTrackAdded().Subscribe([this](engine::Spline* spline) {
        if (spline) HandleTrackAdded(*spline);
    }));
}

void RaceProcessService::HandleTrackAdded(const engine::Spline& spline) {
    if (_isEndPathBuilding || !_path) return;
    const float end = _path->GetContainerEndDistance(spline);
    for (auto& [checkpoint, marker] : _checkpoints) {
        engine::Node* node = marker.Get();
        const float distance = _startDistance + checkpoint.Distance;
        // Being inactive doubles as not yet placed, so a marker is placed once. With a start of
        // 20, a checkpoint at 300 lies at 320: a part ending at 310 leaves it hidden, the next one
        // ending at 360 shows it.
        if (node && end > distance && !node->ActiveSelf()) {
            Place(*node, distance);
            node->SetActive(true);
        }
    }
    if (end > _distanceToFinish) {
        if (engine::Node* line = _finishLine.Get()) {
            Place(*line, _distanceToFinish);
            line->SetActive(true);
        }
        _isEndPathBuilding = true;
    }
}

void RaceProcessService::Place(engine::Node& node, float distance) const {
    glm::vec3 position(0), tangent(0);
    glm::quat rotation(1, 0, 0, 0);
    _path->EvaluatePathByDistance(distance, position, rotation, tangent);
    node.SetPose(position, rotation);
}

void RaceProcessService::Tick(float deltaTime) {
    if (!_isEnabled) return;
    _model->TimeLeft.SetValue(_model->TimeLeft.Value() - deltaTime);
    // Tested on the reduced time before any bonus: with 0.01 s left, a step of 0.02 s loses the
    // race even if that step passes a checkpoint.
    if (_model->TimeLeft.Value() <= 0) {
        InvokeEventWithResult(RaceEndResult::Lose, glm::vec3(0), glm::vec3(0));
    } else if (_model->PassedDistancePercent.Value() >= 1) {
        InvokeEventWithResult(RaceEndResult::Win, glm::vec3(0), glm::vec3(0));
    } else if (!_model->CheckPoints.empty() && _model->PassedDistance.Value() > _model->CheckPoints.front().Distance) {
        const float bonus = _model->CheckPoints.front().AdditionalTime;
        _model->TimeLeft.SetValue(_model->TimeLeft.Value() + bonus);
        _model->CheckPoints.pop_front();
        _screen->EmitAdditionalTimeNumbers(bonus);
    }
}

void RaceProcessService::InvokeEventWithResult(RaceEndResult result, const glm::vec3& force, const glm::vec3& point) {
    RaceFinishData data{result, _defaultLoot, _rewardedLoot, force, point};
    // Cleared before the event is raised, so an observer already finds the service disabled.
    _isEnabled = false;
    if (RaceEnded.HasObservers()) RaceEnded.OnNext(data);
    _disposables.Dispose();
}

void RaceProcessService::Dispose() {
    _deathSubscription.Dispose();
    _pathSubscription.Dispose();
    _disposables.Dispose();
}

}  // namespace game::race
