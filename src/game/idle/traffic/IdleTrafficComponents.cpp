/*
 * Binds four idle component classes to the names by which content refers to them.
 */
#include "game/idle/traffic/IdleTrafficComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/idle/road/IdleRoadContainer.h"
#include "game/idle/road/IdleTrafficRoadContainer.h"
#include "game/idle/road/IdleTrafficStopRoadContainer.h"
#include "game/idle/traffic/IdleNPCCar.h"
// The handle fields' types must be complete where the fields are registered.
#include "engine/assets/HandleCodec.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Spline.h"
#include "game/shared/cars/CarPlacement.h"

namespace game::idle {

void RegisterIdleTrafficComponents(engine::ComponentRegistry& registry) {
    // The string is the key, independent of the class name: changing it breaks content that still
    // uses the old one, while renaming the class alone does not.
    registry.Register<IdleNPCCar>("IdleNPCCar");
    registry.Register<IdleTrafficRoadContainer>("IdleTrafficRoadContainer");
    registry.Register<IdleTrafficStopRoadContainer>("IdleTrafficStopRoadContainer");
    registry.Register<IdleRoadContainer>("IdleRoadContainer");
}

}  // namespace game::idle
