// One stop segment: its own path, holding the segment's spline while its road part is laid, and its two queueing
// lanes.
#pragma once

#include <memory>
#include <vector>

#include "engine/inject/Deps.h"
#include "engine/scene/Handle.h"

namespace engine {
class Spline;
}

namespace game::shared {
class PathHandleService;
struct NPCSpawnData;
}  // namespace game::shared

namespace game::idle {

class IdleTrafficStopRoadContainer;
class IdleTrafficStopSegmentLineController;

/// Made per request and `Setup` once, on an empty path it owns from then on; reused each time its road part
/// instance is laid. Main thread only.
class IdleTrafficStopSegmentController final {
public:
    using Inject = engine::Deps<std::unique_ptr<IdleTrafficStopSegmentLineController>,
                                std::unique_ptr<IdleTrafficStopSegmentLineController>>;

    IdleTrafficStopSegmentController(std::unique_ptr<IdleTrafficStopSegmentLineController> rightLineTraffic,
                                     std::unique_ptr<IdleTrafficStopSegmentLineController> leftLineTraffic);
    IdleTrafficStopSegmentController(const IdleTrafficStopSegmentController&) = delete;
    IdleTrafficStopSegmentController& operator=(const IdleTrafficStopSegmentController&) = delete;
    ~IdleTrafficStopSegmentController();

    void Setup(const IdleTrafficStopRoadContainer& roadPart, const std::vector<shared::NPCSpawnData>& datas,
               std::unique_ptr<shared::PathHandleService> path);
    /// Lays the segment's spline and refills both lanes with standing cars.
    void AddContainer(engine::Spline& spline);
    /// Both lanes, left first; the step's time is not needed.
    void Update(float deltaTime);
    /// Takes the spline off and the cars back to the pool.
    void Cleanup();
    void Dispose();

    shared::PathHandleService& Path() const { return *_path; }
    IdleTrafficStopSegmentLineController& LeftLine() const { return *_leftLineTraffic; }
    IdleTrafficStopSegmentLineController& RightLine() const { return *_rightLineTraffic; }

private:
    std::unique_ptr<shared::PathHandleService> _path;  // First: the lanes and their cars point at it.
    std::unique_ptr<IdleTrafficStopSegmentLineController> _leftLineTraffic;
    std::unique_ptr<IdleTrafficStopSegmentLineController> _rightLineTraffic;
    engine::Handle<engine::Spline> _lastContainer;
};

}  // namespace game::idle
