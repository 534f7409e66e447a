// One road chain: spline segments laid end to end, their total length, and positions along it by distance.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/async/Subject.h"
#include "game/shared/road/SplineContainerOptimized.h"

namespace engine {
class Spline;
}

namespace game::shared {

/// Distances are world units from the start of the back segment. Segments are added at the front as the road is
/// laid and cut at the back behind the player; cutting shifts every distance on the chain, and the chain reports
/// that shift as one number (`OnPathLenghtChanged`) when its owner calls `UpdatePath` after a batch of changes, so
/// that every mover adds it to its own distance and no car moves in the world. The total length is kept by adding
/// and subtracting, never measured again. Main thread only.
class PathHandleService final {
public:
    /// The back shift gathered since the last notification: lengths added at the back less lengths cut there.
    engine::Subject<float> OnPathLenghtChanged;

    float CurrentPathLenght() const { return _currentPathLenght; }
    void SetCurrentPathLenght(float lenght) { _currentPathLenght = lenght; }
    /// Back first. Movers keep the segment they are on alive after it leaves the chain.
    const std::vector<std::shared_ptr<SplineContainerOptimized>>& RoadsActive() const { return _roadsActive; }

    void AddRoadSegmentInFront(engine::Spline& spline);
    void AddRoadSegmentInBack(engine::Spline& spline);
    /// Takes off the back segment, whatever spline it holds, counting `spline`'s length measured now. Nothing on an
    /// empty chain.
    void RemoveRoadSegmentFromBack(engine::Spline& spline);
    /// The same at the front; the back shift is not touched.
    void RemoveRoadSegmentFromFront(engine::Spline& spline);
    /// Every segment from the front, then a notification as `UpdatePath` gives one.
    void RemoveAllSegments();
    /// After adds or removes: raises the back shift once and starts gathering anew. Nothing when unchanged.
    void UpdatePath();
    /// Both raise the gathered back shift whether or not anything changed, and start gathering anew.
    void Setup();
    void RecalculateLenght();

    bool ContainsSpline(const engine::Spline& spline) const;
    bool IsEmpty() const { return _roadsActive.empty(); }
    /// Destroys the node of every segment's spline and empties the chain, raising nothing; the length and the
    /// gathered shift stay as they were.
    void DestroyAllRoads();

    /// The distance at the end of the segment that holds `spline`; 0 when none does.
    float GetContainerEndDistance(const engine::Spline& spline) const;
    /// The segment holding `distance`, with its local parameter and length. A distance at a segment's end belongs to
    /// it; one beyond the chain gives the start of the last segment (of two or more) or the end of a single one; a
    /// negative one the start of the first. Null for an empty chain.
    SplineContainerOptimized* GetCurrentContainerByDistance(float distance, float& localT,
                                                            float& currentSplineLength) const;
    std::shared_ptr<SplineContainerOptimized> FindContainerByDistance(float distance, float& localT,
                                                                      float& currentSplineLength) const;
    /// The chain at `distance`. An empty chain leaves the outputs as they are.
    void EvaluatePathByDistance(float distance, glm::vec3& position, glm::quat& rotation, glm::vec3& tangent) const;

private:
    void MarkModified() { _hasBeenModified = true; }
    void Notify();

    bool _hasBeenModified = false;
    float _currentPathLenght = 0;
    float _pathDelta = 0;
    std::vector<std::shared_ptr<SplineContainerOptimized>> _roadsActive;
};

}  // namespace game::shared
