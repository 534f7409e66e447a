// One side traffic road: its own path of road part splines and its two lanes of traffic.
#pragma once

#include <memory>
#include <vector>

#include "engine/inject/Deps.h"

namespace engine {
class Spline;
}

namespace game::shared {
class PathHandleService;
struct NPCSpawnData;
}  // namespace game::shared

namespace game::idle {

class IdleTrafficRoadContainer;
class IdleTrafficRoadLineController;

/// Made per request and `Setup` once, on a path it owns from then on. Splines are added at the path's start (the
/// far end of a main traffic road, which runs against the player) and removed at its end; each change fills or thins
/// both lanes. Main thread only.
class IdleTrafficRoadController final {
public:
    using Inject =
        engine::Deps<std::unique_ptr<IdleTrafficRoadLineController>, std::unique_ptr<IdleTrafficRoadLineController>>;

    IdleTrafficRoadController(std::unique_ptr<IdleTrafficRoadLineController> leftLineTraffic,
                              std::unique_ptr<IdleTrafficRoadLineController> rightLineTraffic);
    IdleTrafficRoadController(const IdleTrafficRoadController&) = delete;
    IdleTrafficRoadController& operator=(const IdleTrafficRoadController&) = delete;
    ~IdleTrafficRoadController();

    /// The lanes' directions come from `container`; `path` is empty.
    void Setup(const IdleTrafficRoadContainer& container, const std::vector<shared::NPCSpawnData>& datas,
               std::unique_ptr<shared::PathHandleService> path);
    /// At the path's start: every distance on it grows by the spline's length, then the lanes fill and thin.
    void AddContainer(engine::Spline& spline);
    /// The path's last spline, measured as `spline`; then the lanes thin.
    void RemoveContainer(engine::Spline& spline);
    bool ContainsContainer(const engine::Spline& spline) const;
    bool IsEmpty() const;
    /// Both lanes, left first.
    void Update(float deltaTime);
    /// The cars back to the pool and every spline off the path.
    void Cleanup();
    void Dispose();
    /// Destroys the objects of the splines still on the path.
    void DestroyAllRoads();

    shared::PathHandleService& Path() const { return *_path; }
    IdleTrafficRoadLineController& LeftLine() const { return *_leftLineTraffic; }
    IdleTrafficRoadLineController& RightLine() const { return *_rightLineTraffic; }

private:
    std::unique_ptr<shared::PathHandleService> _path;  // First: the lanes and their cars point at it.
    std::unique_ptr<IdleTrafficRoadLineController> _leftLineTraffic;
    std::unique_ptr<IdleTrafficRoadLineController> _rightLineTraffic;
};

}  // namespace game::idle
