/*
 * Ties the race mode's component classes to the names under which content refers to them, in one
 * call on the registry.
 */
#include "game/race/RaceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/race/crash/RaceSimulationCar.h"
#include "game/race/crash/SimulationCarWheels.h"
#include "game/race/nitro/RaceHUD.h"
#include "game/race/player/RacePlayerCar.h"
// The handle fields' types must be complete where the fields are registered.
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/shared/cars/CarPlacement.h"
#include "game/shared/cars/SizeDeterminer.h"
#include "game/shared/details/CarDetailsHolder.h"

namespace game::race {

// Each string is the key content uses, so renaming a class must leave its string alone, or content
// that holds the old name no longer finds the component. A new race component needs its own line
// here.
void RegisterRaceComponents(engine::ComponentRegistry& registry) {
    registry.Register<RacePlayerCar>("RacePlayerCar");
    registry.Register<RaceHUD>("RaceHUD");
    registry.Register<RaceSimulationCar>("RaceSimulationCar");
    registry.Register<SimulationCarWheels>("SimulationCarWheels");
}

}  // namespace game::race
