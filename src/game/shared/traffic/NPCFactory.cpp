/*
 * Clones a type's template under the shared parent and finds the car component that CreateNPCCar
 * hands to a new controller. Setup supplies that parent and the sound listener.
 */
#include "game/shared/traffic/NPCFactory.h"

#include <stdexcept>

#include "common/extensions/CameraExtensions.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/shared/cars/EntityCar.h"
#include "game/shared/cars/SimpleCarAnimationDataProvider.h"
#include "game/shared/traffic/NPCCarController.h"

namespace game::shared {

void NPCFactory::Setup() {
    // A repeated Setup makes another parent for later cars; earlier ones stay under the old node.
    _npcParent = &engine::World::Current().Active().CreateNode("[NPC's]");
    const engine::Camera* camera = common::CameraExtensions::FindMainCamera();
    // Without a main camera the listener stays null, and cars are still made.
    _listener = camera ? &camera->GetNode() : nullptr;
}

EntityCar& NPCFactory::MakeCar(const NPCSpawnData& data) {
    engine::Node* parent = _npcParent.Get();
    // The handle is also empty once the parent node has been destroyed.
    if (!parent) throw std::logic_error("The traffic factory makes cars only after its Setup");
    engine::Node& node = engine::Instantiate(data.CarTemplate->GetNode(), *parent);
    EntityCar* car = node.GetComponent<EntityCar>();
    if (!car) throw std::logic_error("The traffic car template " + node.Name() + " has no EntityCar on its root");
    return *car;
}

std::shared_ptr<const ICarAnimationStatsProvider> NPCFactory::CreateNPCCarAnimationStats(const NPCSpawnData& data) {
    return std::make_shared<SimpleCarAnimationDataProvider>(data.AnimationStats);
}

}  // namespace game::shared
