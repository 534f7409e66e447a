#include "game/shared/road/RoadComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/shared/road/RoadTrackPart.h"
// The handle fields' types must be complete where the fields are registered.
#include "engine/assets/HandleCodec.h"
#include "engine/scene/Spline.h"

namespace game::shared {

void RegisterRoadComponents(engine::ComponentRegistry& registry) {
    registry.Register<RoadTrackPart>("RoadTrackPart");
}

}  // namespace game::shared
