// Moves one object along a road chain by distance, segment by segment, without searching the chain at every step.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"

namespace game::shared {

class PathHandleService;
class SplineContainerOptimized;

/// One per car. Set up on a chain that has at least one segment, placed with `SetDistance`, then moved with
/// `UpdateT` once a physics step. It keeps its current segment and its distance within it, so a step costs one
/// evaluation; it follows the chain's back shift, so cutting the road behind moves nothing in the world. Running
/// off either end is no error: it logs a warning and freezes, still counting distance but giving its last position
/// and tangent, until `Setup` or `Dispose`. What it stores in world space follows a shift of the world's origin.
class PathMoveController final {
public:
    PathMoveController();
    PathMoveController(const PathMoveController&) = delete;
    PathMoveController& operator=(const PathMoveController&) = delete;
    ~PathMoveController();

    /// Raised after the mover has added a back shift of its chain to its distance, with the shift.
    engine::Subject<float> OnPathLengthChanged;

    /// `direction` above 0 moves forward. Makes the chain's first segment current and lets it move again.
    void Setup(PathHandleService& pathService, float direction);
    /// Leaves the chain (when set up) and clears the frozen state. Harmless twice.
    void Dispose();
    /// Placement: the distance, the segment found for it and the point there. Stores position and rotation only.
    void SetDistance(float distance, glm::vec3& position, glm::vec3& tangent);
    /// Moves by `delta` (speed × step × direction), stepping at most once onto the next segment.
    void UpdateT(float delta, glm::vec3& position, glm::vec3& tangent);
    /// The current segment at local parameter `t`; the mover is not changed.
    void EvaluatePath(float t, glm::vec3& position, glm::vec3& tangent, glm::quat& rotation) const;
    /// The chain's position at `distance`; the mover is not changed.
    void EvaluatePath(float distance, glm::vec3& position) const;

    float TotalPassedDistance() const { return _totalPassedDistance; }
    void SetTotalPassedDistance(float distance) { _totalPassedDistance = distance; }
    const glm::vec3& PathPosition() const { return _pathPosition; }
    const glm::vec3& PathTangent() const { return _pathTangent; }
    const glm::quat& PathRotation() const { return _pathRotation; }
    bool IsReachedEnd() const { return _isReachedEnd; }
    bool IsMovingForward() const { return _isMovingForward; }

private:
    void OnPathChanged(float delta);
    void StepToNextSpline();

    PathHandleService* _pathService = nullptr;
    bool _isMovingForward = true;
    bool _isReachedEnd = false;
    float _currentSplineDistance = 0;
    float _currentLenght = 0;
    float _localT = 0;
    std::shared_ptr<SplineContainerOptimized> _currentSpline;
    float _totalPassedDistance = 0;
    glm::vec3 _pathPosition{0};
    glm::vec3 _pathTangent{0};
    glm::quat _pathRotation{1, 0, 0, 0};
    engine::Subscription _pathSubscription;
    engine::Subscription _shiftSubscription;
    std::uint64_t _id;
};

}  // namespace game::shared
