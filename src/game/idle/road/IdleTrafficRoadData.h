// The side roads and stop segments of one road part instance, built the first time it is laid.
#pragma once

#include <memory>
#include <vector>

#include "game/idle/road/IdleTrafficRoadController.h"
#include "game/idle/road/IdleTrafficStopSegmentController.h"

namespace game::idle {

/// One controller per entry of the part's `IndependentTrafficTracks` and `TrafficStopRoads`, in the same order.
struct IdleTrafficRoadData {
    std::vector<std::unique_ptr<IdleTrafficRoadController>> RoadControllers;
    std::vector<std::unique_ptr<IdleTrafficStopSegmentController>> StopSegmentControllers;
};

}  // namespace game::idle
