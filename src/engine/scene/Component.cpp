/*
 * Switches a component between registered and unregistered, and on destruction ends its life and
 * moves it from its node's list to the world.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {

World& Component::GetWorld() const {
    return _node->GetWorld();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || !Alive()) return;
    _enabled = enabled;
    if (enabled && _node->ActiveInHierarchy())
        Register();
    else if (!enabled && _registered)
        Unregister();
}

void Component::Register() {
    if (_registered) return;
    _registered = true;
    World& world = GetWorld();
    world.Enlist(*this);
    OnEnable();
    // OnEnable may have disabled or destroyed this component, which clears _registered, so the
    // flag is tested again before queueing Start.
    if (_registered) world.QueueStart(*this);
}

void Component::Unregister() {
    if (!_registered) return;
    _registered = false;
    GetWorld().Delist(*this);
    OnDisable();
}

void Component::Destroy() {
    if (!Alive()) return;
    Unregister();
    if (_awake) OnDestroy();
    EndLife();
    auto& components = _node->_components;
    for (auto it = components.begin(); it != components.end(); ++it) {
        if (it->get() != this) continue;
        // Ownership is taken before the erase, which would otherwise delete this object while its
        // own method is still running.
        std::unique_ptr<Component> owned = std::move(*it);
        components.erase(it);
        World& world = GetWorld();
        --world._liveComponents;
        world.Bury(std::move(owned));
        return;
    }
}

}  // namespace engine
