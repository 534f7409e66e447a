/*
 * Gives each component type the name under which content asks for it; the names are a contract
 * with the templates and scenes, so changing one here means changing it there too.
 */
#include "root/RootComponents.h"

#include "common/framework/app/AppEventEmitter.h"
#include "common/framework/app/RoutineRunner.h"
#include "engine/inject/SceneContext.h"
#include "engine/render/Camera.h"
#include "engine/render/SkyLight.h"
#include "engine/scene/ComponentRegistry.h"
#include "root/UiInputModule.h"

namespace root {

void RegisterRootComponents(engine::ComponentRegistry& registry) {
    registry.Register<UiInputModule>("UiInputModule");
    registry.Register<common::RoutineRunner>("RoutineRunner");
    registry.Register<common::AppEventEmitter>("AppEventEmitter");
    registry.Register<engine::SceneContext>("SceneContext");
    registry.Register<engine::Camera>("Camera");
    registry.Register<engine::SkyLight>("SkyLight");
}

}  // namespace root
