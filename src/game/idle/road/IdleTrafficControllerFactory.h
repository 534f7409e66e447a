// Makes side-traffic controllers through the idle scene's container, each on a path of its own.
#pragma once

#include "engine/inject/Deps.h"
#include "game/idle/road/IIdleTrafficControllerFactory.h"

namespace engine {
class Container;
}

namespace game::shared {
class RoadTrackFactory;
}

namespace game::idle {

/// Keeps no reference to what it makes; the controllers and their lanes are per-request services of the container.
/// The idle gameplay factory may make them through one of these, or be bound in its place.
class IdleTrafficControllerFactory : public IIdleTrafficControllerFactory {
public:
    using Interfaces = engine::Implements<IIdleTrafficControllerFactory>;
    using Inject = engine::Deps<engine::Container&, shared::RoadTrackFactory&>;

    IdleTrafficControllerFactory(engine::Container& container, shared::RoadTrackFactory& roadTrackFactory)
        : _trafficContainer(&container), _trafficRoadTrackFactory(&roadTrackFactory) {}

    std::unique_ptr<IdleTrafficRoadController> CreateTrafficRoadController(
        const std::vector<shared::NPCSpawnData>& datas, const IdleTrafficRoadContainer& roadPart,
        std::unique_ptr<shared::PathHandleService> path) override;
    std::unique_ptr<IdleTrafficStopSegmentController> CreateTrafficStopSegmentController(
        const std::vector<shared::NPCSpawnData>& datas, const IdleTrafficStopRoadContainer& roadPart) override;

private:
    engine::Container* _trafficContainer;
    shared::RoadTrackFactory* _trafficRoadTrackFactory;
};

}  // namespace game::idle
