// Registers the scene components of the idle traffic and its road parts for content to use by name.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::idle {

void RegisterIdleTrafficComponents(engine::ComponentRegistry& registry);

}  // namespace game::idle
