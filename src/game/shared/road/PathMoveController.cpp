/*
 * Moves a point along a road chain, remembering the current segment and the distance into it, so
 * that a step need not search the chain. Setup ties it to a chain, SetDistance places it by
 * distance along the whole chain, and UpdateT advances it, calling StepToNextSpline at a segment's
 * edge. Chain shifts and world origin shifts arrive through two subscriptions that correct the
 * kept distance and position.
 */
#include "game/shared/road/PathMoveController.h"

#include <fmt/format.h>
#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/scene/OriginShift.h"
#include "engine/scene/Spline.h"
#include "engine/scene/World.h"
#include "game/shared/road/PathHandleService.h"
#include "game/shared/road/SplineContainerOptimized.h"

namespace game::shared {
namespace {

// Counts up from 1; the atomic keeps ids distinct even when controllers are made on several
// threads.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::uintptr_t IdOf(const void* object) {
    return reinterpret_cast<std::uintptr_t>(object);
}

}  // namespace

PathMoveController::PathMoveController() : _id(NextId()) {}

PathMoveController::~PathMoveController() {
    Dispose();
}

void PathMoveController::Setup(PathHandleService& pathService, float direction) {
    // Dropped before the new chain is taken, so that shifts of the old one no longer change this
    // distance.
    _pathSubscription.Dispose();
    _pathService = &pathService;
    _isMovingForward = direction > 0;
    // The handler captures `this`, so the subscription must not outlive the object; the destructor
    // ends it through Dispose.
    _pathSubscription = pathService.OnPathLenghtChanged.Subscribe([this](float delta) { OnPathChanged(delta); });
    _isReachedEnd = false;
    // The list runs back first, so its front() is the segment at the back of the road.
    _currentSpline = pathService.RoadsActive().empty() ? nullptr : pathService.RoadsActive().front();
    _currentSplineDistance = _currentSpline ? _currentSpline->Lenght() : 0;
    // The kept position is in world space and UpdateT hands it out again once the end is reached,
    // so it has to follow the world when the origin moves.
    if (engine::World* world = engine::World::TryCurrent())
        _shiftSubscription = engine::OriginShift::Of(*world).Shifted().Subscribe(
            [this](const glm::vec3& offset) { _pathPosition += offset; });
}

void PathMoveController::Dispose() {
    _pathSubscription.Dispose();
    _shiftSubscription.Dispose();
    _isReachedEnd = false;
}

void PathMoveController::OnPathChanged(float delta) {
    // Only the distance from the chain's start shifts; `_currentLenght` counts from the current
    // segment's own start and stays right. It is corrected before the event, so listeners see the
    // new distance.
    _totalPassedDistance += delta;
    OnPathLengthChanged.OnNext(delta);
}

void PathMoveController::SetDistance(float distance, glm::vec3& position, glm::vec3& tangent) {
    _totalPassedDistance = distance;
    if (!_pathService) return;
    float localT = 0, lenght = 0;
    std::shared_ptr<SplineContainerOptimized> road = _pathService->FindContainerByDistance(distance, localT, lenght);
    if (!road) return;
    // Shared ownership keeps this segment usable after the chain has dropped it.
    _currentSpline = std::move(road);
    _currentSplineDistance = lenght;
    _currentLenght = lenght * localT;
    _localT = localT;
    glm::quat rotation;
    _currentSpline->EvaluateOptimized(localT, position, tangent, rotation);
    _pathPosition = position;
    _pathRotation = rotation;
}

void PathMoveController::UpdateT(float delta, glm::vec3& position, glm::vec3& tangent) {
    _currentLenght += delta;
    _totalPassedDistance += delta;
    // A forward mover leaves at the segment's end and a backward one at its start, where a
    // negative delta has brought the length to 0 or below.
    if (_currentSpline &&
        ((_isMovingForward && _currentLenght >= _currentSplineDistance) || (!_isMovingForward && _currentLenght <= 0)))
        StepToNextSpline();
    if (_isReachedEnd || !_currentSpline) {
        // With no segment to evaluate, the mover rests at the last position and tangent kept.
        position = _pathPosition;
        tangent = _pathTangent;
        return;
    }
    const float t = _currentSplineDistance > 0 ? _currentLenght / _currentSplineDistance : 0.0f;
    glm::quat rotation;
    _currentSpline->EvaluateOptimized(t, position, tangent, rotation);
    _pathTangent = tangent;
    _pathRotation = rotation;
    _pathPosition = position;
}

void PathMoveController::StepToNextSpline() {
    const auto& roads = _pathService->RoadsActive();
    const auto found = std::ranges::find(roads, _currentSpline);
    // A segment that has left the chain counts as standing before its start.
    const std::ptrdiff_t index = found == roads.end() ? -1 : found - roads.begin();
    // The overshoot carries over: 38 into a segment of 40, a step of 5 gives 43, which becomes 3
    // into the next one.
    if (_isMovingForward) _currentLenght -= _currentSplineDistance;
    const std::ptrdiff_t next = _isMovingForward ? index + 1 : index - 1;
    if (next >= 0 && next < std::ptrdiff_t(roads.size())) {
        _currentSpline = roads[std::size_t(next)];
        _currentSplineDistance = _currentSpline->Lenght();
        // Going backward the overshoot is negative: -3 before a segment of 60 becomes 57 into it.
        if (!_isMovingForward) _currentLenght += _currentSplineDistance;
        return;
    }
    _currentSpline.reset();
    std::string active = "[";
    for (const auto& road : roads) active += fmt::format("{}, ", IdOf(road->Computer()));
    active += "]";
    engine::Log::Warning("Can't find next spline for {} in {}. Roads active: {} Total passed distance: {} / {}", _id,
                         IdOf(_pathService), active, _totalPassedDistance, _pathService->CurrentPathLenght());
    _isReachedEnd = true;
}

// Here `t` is the parameter on the current segment, while the overload below takes a distance
// along the whole chain. Without a segment the outputs stay as they are.
void PathMoveController::EvaluatePath(float t, glm::vec3& position, glm::vec3& tangent, glm::quat& rotation) const {
    if (_currentSpline) _currentSpline->EvaluateOptimized(t, position, tangent, rotation);
}

void PathMoveController::EvaluatePath(float distance, glm::vec3& position) const {
    if (!_pathService) return;
    glm::quat rotation;
    glm::vec3 tangent;
    _pathService->EvaluatePathByDistance(distance, position, rotation, tangent);
}

}  // namespace game::shared
