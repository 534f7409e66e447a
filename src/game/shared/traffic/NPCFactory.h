// Makes traffic car objects, each with a new controller of the mode's kind, under one parent node.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/inject/Container.h"
#include "engine/inject/Deps.h"
#include "engine/scene/Handle.h"
// What the container needs whole to make a controller with its move and sound controllers.
#include "game/shared/cars/CarMoveByPointController.h"
#include "game/shared/road/PathMoveController.h"
#include "game/shared/traffic/NPCCarController.h"
#include "game/shared/traffic/NPCSoundController.h"
#include "game/shared/traffic/NPCSpawnData.h"

namespace engine {
class Node;
}

namespace game::shared {

class EntityCar;
class ICarAnimationStatsProvider;

/// One per mode scene. `Setup` before the first car.
class NPCFactory final {
public:
    using Inject = engine::Deps<engine::Container&>;

    explicit NPCFactory(engine::Container& container) : _container(container) {}

    /// Makes the empty node "[NPC's]" in the active scene as every car's parent, and takes the main camera's node as
    /// the sound listener.
    void Setup();
    /// A new car of `data`'s type under the parent, active, with a new `T` from the container constructed for it.
    template <typename T>
        requires std::is_base_of_v<NPCCarController, T>
    std::shared_ptr<T> CreateNPCCar(const NPCSpawnData& data) {
        EntityCar& car = MakeCar(data);
        std::shared_ptr<T> controller = _container.Create<T>();
        controller->Construct(car, CreateNPCCarAnimationStats(data), data, _listener.Get());
        return controller;
    }

    engine::Node* Parent() const { return _npcParent.Get(); }
    engine::Node* Listener() const { return _listener.Get(); }

private:
    EntityCar& MakeCar(const NPCSpawnData& data);
    static std::shared_ptr<const ICarAnimationStatsProvider> CreateNPCCarAnimationStats(const NPCSpawnData& data);

    engine::Container& _container;
    engine::Handle<engine::Node> _npcParent;
    engine::Handle<engine::Node> _listener;
};

}  // namespace game::shared
