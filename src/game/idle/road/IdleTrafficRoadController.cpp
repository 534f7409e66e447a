/*
 * Keeps two lanes of traffic in step with one path of splines. Each change to the path follows the
 * same order: the segment list is edited, UpdatePath runs, and only then are the lanes told, left
 * before right. Setup has to come first, since the other calls use the path it stores.
 */
#include "game/idle/road/IdleTrafficRoadController.h"

#include <utility>

#include "game/idle/road/IdleTrafficRoadContainer.h"
#include "game/idle/traffic/IdleTrafficRoadLineController.h"
#include "game/shared/cars/RoadLane.h"
#include "game/shared/road/PathHandleService.h"

namespace game::idle {

IdleTrafficRoadController::IdleTrafficRoadController(std::unique_ptr<IdleTrafficRoadLineController> leftLineTraffic,
                                                     std::unique_ptr<IdleTrafficRoadLineController> rightLineTraffic)
    : _leftLineTraffic(std::move(leftLineTraffic)), _rightLineTraffic(std::move(rightLineTraffic)) {}

// Defined here because the header only forward-declares the path and lane types, and unique_ptr
// needs them complete to delete them.
IdleTrafficRoadController::~IdleTrafficRoadController() = default;

void IdleTrafficRoadController::Setup(const IdleTrafficRoadContainer& container,
                                      const std::vector<shared::NPCSpawnData>& datas,
                                      std::unique_ptr<shared::PathHandleService> path) {
    // Stored before the lanes are set up, as they are given a reference to the owned path.
    _path = std::move(path);
    _leftLineTraffic->Setup(*_path, datas, container.LeftLineDirection, shared::RoadLane::Left);
    _rightLineTraffic->Setup(*_path, datas, container.RightLineDirection, shared::RoadLane::Right);
}

// The path service's back is the path's start, so what already lies on the path moves along:
// adding a spline of length 50 turns distance 30 into 80. Both lanes therefore go through
// UpdateTrafficImmediate on the updated path before RefreshTraffic.
void IdleTrafficRoadController::AddContainer(engine::Spline& spline) {
    _path->AddRoadSegmentInBack(spline);
    _path->UpdatePath();
    _leftLineTraffic->UpdateTrafficImmediate();
    _rightLineTraffic->UpdateTrafficImmediate();
    _leftLineTraffic->RefreshTraffic();
    _rightLineTraffic->RefreshTraffic();
}

// Takes the spline from the path's end, which leaves the distances before it unchanged, so the
// lanes need only RefreshTraffic.
void IdleTrafficRoadController::RemoveContainer(engine::Spline& spline) {
    _path->RemoveRoadSegmentFromFront(spline);
    _path->UpdatePath();
    _leftLineTraffic->RefreshTraffic();
    _rightLineTraffic->RefreshTraffic();
}

bool IdleTrafficRoadController::ContainsContainer(const engine::Spline& spline) const {
    return _path->ContainsSpline(spline);
}

bool IdleTrafficRoadController::IsEmpty() const {
    return _path->IsEmpty();
}

void IdleTrafficRoadController::Update(float deltaTime) {
    _leftLineTraffic->Update(deltaTime);
    _rightLineTraffic->Update(deltaTime);
}

void IdleTrafficRoadController::Cleanup() {
    _leftLineTraffic->Cleanup();
    _rightLineTraffic->Cleanup();
    _path->RemoveAllSegments();
}

void IdleTrafficRoadController::Dispose() {
    _leftLineTraffic->Dispose();
    _rightLineTraffic->Dispose();
}

void IdleTrafficRoadController::DestroyAllRoads() {
    _path->DestroyAllRoads();
}

}  // namespace game::idle
