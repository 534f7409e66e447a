// What the idle road service needs of the idle gameplay factory: side-traffic controllers set up on paths of their
// own.
#pragma once

#include <memory>
#include <vector>

namespace game::shared {
class PathHandleService;
struct NPCSpawnData;
}  // namespace game::shared

namespace game::idle {

class IdleTrafficRoadContainer;
class IdleTrafficRoadController;
class IdleTrafficStopRoadContainer;
class IdleTrafficStopSegmentController;

class IIdleTrafficControllerFactory {
public:
    virtual ~IIdleTrafficControllerFactory() = default;

    /// A new controller set up for `roadPart` on `path`, or on a new empty path when `path` is null.
    virtual std::unique_ptr<IdleTrafficRoadController> CreateTrafficRoadController(
        const std::vector<shared::NPCSpawnData>& datas, const IdleTrafficRoadContainer& roadPart,
        std::unique_ptr<shared::PathHandleService> path) = 0;
    /// A new controller set up for `roadPart` on a new empty path.
    virtual std::unique_ptr<IdleTrafficStopSegmentController> CreateTrafficStopSegmentController(
        const std::vector<shared::NPCSpawnData>& datas, const IdleTrafficStopRoadContainer& roadPart) = 0;
};

}  // namespace game::idle
