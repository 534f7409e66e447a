/*
 * Ties the component types of cars and their details to the names under which content asks for
 * them, all in the registry the caller passes in.
 */
#include "game/shared/cars/CarComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/shared/cars/CarPlacement.h"
#include "game/shared/cars/EntityCar.h"
#include "game/shared/cars/EntityCarAnimator.h"
#include "game/shared/cars/HeadlightsController.h"
#include "game/shared/cars/SizeDeterminer.h"
#include "game/shared/cars/TireMarksController.h"
#include "game/shared/details/CarDetail.h"
#include "game/shared/details/CarDetailPlacement.h"
#include "game/shared/details/CarDetailsHolder.h"

namespace game::shared {

void RegisterCarComponents(engine::ComponentRegistry& registry) {
    // The string is what content refers to, not the class: renaming a class here is harmless while
    // its string stays, but a changed string must be changed in the content too.
    registry.Register<EntityCar>("EntityCar");
    registry.Register<CarPlacement>("CarPlacement");
    registry.Register<SizeDeterminer>("SizeDeterminer");
    registry.Register<EntityCarAnimator>("EntityCarAnimator");
    registry.Register<HeadlightsController>("HeadlightsController");
    registry.Register<TireMarksController>("TireMarksController");
    registry.Register<CarDetail>("CarDetail");
    registry.Register<CarDetailPlacement>("CarDetailPlacement");
    registry.Register<CarDetailsHolder>("CarDetailsHolder");
}

}  // namespace game::shared
