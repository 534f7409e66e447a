/*
 * Hands out empty chains and posed part instances; a part is returned only once its RoadTrackPart
 * is found and stamped with its template, whose address later picks the pool it goes back to.
 */
#include "game/shared/road/RoadTrackFactory.h"

#include <stdexcept>

#include "engine/assets/TemplateRef.h"
#include "engine/scene/Node.h"
#include "game/shared/road/PathHandleService.h"
#include "game/shared/road/RoadTrackPart.h"

namespace game::shared {

std::unique_ptr<PathHandleService> RoadTrackFactory::CreatePathHandleService() const {
    return std::make_unique<PathHandleService>();
}

RoadTrackPart& RoadTrackFactory::CreateRoadTrack(const engine::TemplateRef& prefab, engine::Node& parent) const {
    engine::Node& instance = prefab.Instantiate(parent);
    instance.SetPose(glm::vec3(0), engine::Node::EulerToQuat({180, 0, 180}));
    auto* part = instance.GetComponent<RoadTrackPart>();
    if (!part) {
        // The instance already hangs under `parent`, so it is destroyed before the throw rather
        // than left in the scene.
        instance.Destroy();
        throw std::invalid_argument("The road template " + prefab.Address + " has no RoadTrackPart at its root");
    }
    part->SetSourceTemplate(prefab);
    return *part;
}

}  // namespace game::shared
