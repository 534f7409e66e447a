/*
 * Keeps the road segments in order, the back one at index 0, beside a running total length and a
 * back shift not yet announced. Adding and removing change these and raise the modified flag;
 * listeners hear of it when UpdatePath, Setup or RecalculateLenght calls Notify, so a batch can
 * end in one event. Distance queries walk from the back, summing the lengths the segments hold.
 */
#include "game/shared/road/PathHandleService.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Spline.h"

namespace game::shared {

void PathHandleService::AddRoadSegmentInFront(engine::Spline& spline) {
    _roadsActive.push_back(std::make_shared<SplineContainerOptimized>(spline));
    _currentPathLenght += _roadsActive.back()->Lenght();
    MarkModified();
}

void PathHandleService::AddRoadSegmentInBack(engine::Spline& spline) {
    _roadsActive.insert(_roadsActive.begin(), std::make_shared<SplineContainerOptimized>(spline));
    const float lenght = _roadsActive.front()->Lenght();
    _currentPathLenght += lenght;
    // Distances count from the back, so a new back segment of 50 moves a point at 120 to 170.
    // Cutting takes its length off the same sum: 50 added and 30 cut in one batch are announced as
    // 20.
    _pathDelta += lenght;
    MarkModified();
}

void PathHandleService::RemoveRoadSegmentFromBack(engine::Spline& spline) {
    if (_roadsActive.empty()) return;
    const float lenght = spline.Length(0, 1);
    _pathDelta -= lenght;
    _roadsActive.erase(_roadsActive.begin());
    _currentPathLenght -= lenght;
    MarkModified();
}

void PathHandleService::RemoveRoadSegmentFromFront(engine::Spline& spline) {
    if (_roadsActive.empty()) return;
    _roadsActive.pop_back();
    // Only the total changes: a cut at the front leaves every distance before it as it was.
    _currentPathLenght -= spline.Length(0, 1);
    MarkModified();
}

void PathHandleService::RemoveAllSegments() {
    while (!_roadsActive.empty()) {
        // A copy of the pointer, since the segment's length is still read after pop_back has taken
        // it out of the list.
        const std::shared_ptr<SplineContainerOptimized> front = _roadsActive.back();
        if (engine::Spline* spline = front->Computer()) {
            RemoveRoadSegmentFromFront(*spline);
        } else {
            // Its node is gone: the length it was added with comes off instead.
            _roadsActive.pop_back();
            _currentPathLenght -= front->Lenght();
            MarkModified();
        }
    }
    UpdatePath();
}

void PathHandleService::Notify() {
    // Cleared before raising, so that a listener's changes make the next notification.
    const float delta = _pathDelta;
    _pathDelta = 0;
    OnPathLenghtChanged.OnNext(delta);
}

void PathHandleService::UpdatePath() {
    if (!_hasBeenModified) return;
    // Lowered before the event; lowered after it, the flag would lose the changes a listener makes
    // meanwhile, and the next UpdatePath would skip them.
    _hasBeenModified = false;
    Notify();
}

void PathHandleService::Setup() {
    Notify();
}

void PathHandleService::RecalculateLenght() {
    Notify();
}

bool PathHandleService::ContainsSpline(const engine::Spline& spline) const {
    // A segment whose spline is gone gives null here and so matches nothing.
    return std::ranges::any_of(_roadsActive, [&spline](const auto& road) { return road->Computer() == &spline; });
}

void PathHandleService::DestroyAllRoads() {
    for (const auto& road : _roadsActive)
        if (engine::Spline* spline = road->Computer()) spline->GetNode().Destroy();
    _roadsActive.clear();
}

float PathHandleService::GetContainerEndDistance(const engine::Spline& spline) const {
    float sum = 0;
    for (const auto& road : _roadsActive) {
        sum += road->Lenght();
        if (road->Computer() == &spline) return sum;
    }
    return 0;
}

std::shared_ptr<SplineContainerOptimized> PathHandleService::FindContainerByDistance(float distance, float& localT,
                                                                                     float& currentSplineLength) const {
    localT = 0;
    currentSplineLength = 0;
    const std::size_t count = _roadsActive.size();
    float sum = 0;
    for (const auto& road : _roadsActive) {
        const float lenght = road->Lenght();
        currentSplineLength = lenght;
        sum += lenght;
        // A single segment takes every distance, also one beyond its end, which the clamp below
        // turns into 1.
        if (count == 1 || distance <= sum) {
            // With lengths 40 and 60, distance 70 stops at the second segment with a sum of 100:
            // (60 - 30) / 60 gives 0.5. Distance -10 gives -0.25 on the first, clamped to 0. A
            // segment without length gives 0 and avoids the division.
            const float along = lenght > 0 ? (lenght - (sum - distance)) / lenght : 0.0f;
            // std::clamp would let a NaN through, so it is caught first; a NaN distance on a
            // single segment gets this far.
            localT = std::isnan(along) ? 0.0f : std::clamp(along, 0.0f, 1.0f);
            return road;
        }
    }
    if (count == 0) return nullptr;
    // Beyond the end of the chain: the start of its last segment.
    localT = 0;
    currentSplineLength = _roadsActive.back()->Lenght();
    return _roadsActive.back();
}

SplineContainerOptimized* PathHandleService::GetCurrentContainerByDistance(float distance, float& localT,
                                                                           float& currentSplineLength) const {
    // The bare pointer owns nothing: it is good only while the chain or another holder keeps the
    // segment. A caller that holds on to it needs FindContainerByDistance.
    return FindContainerByDistance(distance, localT, currentSplineLength).get();
}

void PathHandleService::EvaluatePathByDistance(float distance, glm::vec3& position, glm::quat& rotation,
                                               glm::vec3& tangent) const {
    float localT = 0, lenght = 0;
    if (SplineContainerOptimized* road = GetCurrentContainerByDistance(distance, localT, lenght))
        road->EvaluateOptimized(localT, position, tangent, rotation);
}

}  // namespace game::shared
