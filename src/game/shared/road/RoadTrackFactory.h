// Makes road chains and road part instances.
#pragma once

#include <memory>

#include "engine/inject/Deps.h"

namespace engine {
class Node;
struct TemplateRef;
}  // namespace engine

namespace game::shared {

class PathHandleService;
class RoadTrackPart;

/// Holds nothing; one per mode's container.
class RoadTrackFactory final {
public:
    using Inject = engine::Deps<>;

    /// A new chain with no segment.
    std::unique_ptr<PathHandleService> CreatePathHandleService() const;
    /// An instance of `prefab` under `parent`, at the world origin and turned half round about the vertical (the
    /// Euler angles 180, 0, 180), so that a part authored facing -z faces +z. Its name begins with the template's;
    /// it remembers the template it came from. std::invalid_argument when the template's root has no RoadTrackPart.
    RoadTrackPart& CreateRoadTrack(const engine::TemplateRef& prefab, engine::Node& parent) const;
};

}  // namespace game::shared
