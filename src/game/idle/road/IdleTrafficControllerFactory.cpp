/*
 * Creates side-traffic controllers through the container and runs Setup on each before handing it
 * out, so the caller only has to add splines. The caller becomes the sole owner of the result.
 */
#include "game/idle/road/IdleTrafficControllerFactory.h"

#include <utility>

#include "common/data/progress/IPlayerProgressProvider.h"
#include "engine/inject/Container.h"
#include "game/idle/player/IdlePlayerStatsProvider.h"
#include "game/idle/road/IdleTrafficRoadController.h"
#include "game/idle/road/IdleTrafficStopSegmentController.h"
#include "game/idle/traffic/IdleNPCController.h"
#include "game/idle/traffic/IdleNPCSpawnPathDataProvider.h"
#include "game/idle/traffic/IdleTrafficPackSpawnDataHandler.h"
#include "game/idle/traffic/IdleTrafficRoadLineController.h"
#include "game/idle/traffic/IdleTrafficStopSegmentLineController.h"
#include "game/shared/road/PathHandleService.h"
#include "game/shared/road/RoadTrackFactory.h"

namespace game::idle {

std::unique_ptr<IdleTrafficRoadController> IdleTrafficControllerFactory::CreateTrafficRoadController(
    const std::vector<shared::NPCSpawnData>& datas, const IdleTrafficRoadContainer& roadPart,
    std::unique_ptr<shared::PathHandleService> path) {
    // The container supplies the two lane controllers that the constructor asks for. The
    // controller has no path until Setup, so it must not be used before that.
    std::unique_ptr<IdleTrafficRoadController> controller = _trafficContainer->Create<IdleTrafficRoadController>();
    // A path passed in is taken over by the controller; null gets a new one from the track
    // factory.
    if (!path) path = _trafficRoadTrackFactory->CreatePathHandleService();
    controller->Setup(roadPart, datas, std::move(path));
    return controller;
}

// Has no path parameter: each stop segment gets a newly created path, so its queue shares no
// distances with another segment.
std::unique_ptr<IdleTrafficStopSegmentController> IdleTrafficControllerFactory::CreateTrafficStopSegmentController(
    const std::vector<shared::NPCSpawnData>& datas, const IdleTrafficStopRoadContainer& roadPart) {
    std::unique_ptr<IdleTrafficStopSegmentController> controller =
        _trafficContainer->Create<IdleTrafficStopSegmentController>();
    controller->Setup(roadPart, datas, _trafficRoadTrackFactory->CreatePathHandleService());
    return controller;
}

}  // namespace game::idle
