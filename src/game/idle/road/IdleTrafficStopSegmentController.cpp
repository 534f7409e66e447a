/*
 * Runs the two queueing lanes of a stop segment on a path that holds one spline at a time.
 * AddContainer and Cleanup alternate as the road part is laid and removed, and _lastContainer
 * carries the spline from one to the other.
 */
#include "game/idle/road/IdleTrafficStopSegmentController.h"

#include <utility>

#include "engine/scene/Spline.h"
#include "game/idle/road/IdleTrafficStopRoadContainer.h"
#include "game/idle/traffic/IdleTrafficStopSegmentLineController.h"
#include "game/shared/cars/RoadLane.h"
#include "game/shared/road/PathHandleService.h"

namespace game::idle {

// The right lane is the first parameter, though the left one is declared first. Both have the same
// type, so the compiler would not notice swapped arguments.
IdleTrafficStopSegmentController::IdleTrafficStopSegmentController(
    std::unique_ptr<IdleTrafficStopSegmentLineController> rightLineTraffic,
    std::unique_ptr<IdleTrafficStopSegmentLineController> leftLineTraffic)
    : _leftLineTraffic(std::move(leftLineTraffic)), _rightLineTraffic(std::move(rightLineTraffic)) {}

IdleTrafficStopSegmentController::~IdleTrafficStopSegmentController() = default;

void IdleTrafficStopSegmentController::Setup(const IdleTrafficStopRoadContainer& roadPart,
                                             const std::vector<shared::NPCSpawnData>& datas,
                                             std::unique_ptr<shared::PathHandleService> path) {
    _path = std::move(path);
    // Both lanes get the same direction, unlike a traffic road, where each lane has its own.
    _leftLineTraffic->Setup(*_path, datas, roadPart.TrafficDirection, shared::RoadLane::Left);
    _rightLineTraffic->Setup(*_path, datas, roadPart.TrafficDirection, shared::RoadLane::Right);
}

void IdleTrafficStopSegmentController::AddContainer(engine::Spline& spline) {
    // Remembered because Cleanup is not told which spline to take off. A second spline added
    // without a Cleanup between would replace the first here and leave it on the path.
    _lastContainer = &spline;
    _path->AddRoadSegmentInFront(spline);
    _path->UpdatePath();
    _leftLineTraffic->Refresh();
    _rightLineTraffic->Refresh();
    _leftLineTraffic->SpawnTraffic();
    _rightLineTraffic->SpawnTraffic();
}

void IdleTrafficStopSegmentController::Update(float) {
    _leftLineTraffic->Update();
    _rightLineTraffic->Update();
}

void IdleTrafficStopSegmentController::Cleanup() {
    // With no spline to be had from the handle, only the removal is skipped; the path update and
    // the lanes' cleanup still run.
    if (engine::Spline* spline = _lastContainer.Get()) _path->RemoveRoadSegmentFromBack(*spline);
    _path->UpdatePath();
    _leftLineTraffic->Cleanup();
    _rightLineTraffic->Cleanup();
}

void IdleTrafficStopSegmentController::Dispose() {
    _leftLineTraffic->Dispose();
    _rightLineTraffic->Dispose();
}

}  // namespace game::idle
