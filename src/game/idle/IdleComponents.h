// Registers every scene component of the idle mode for content to use by name.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::idle {

void RegisterIdleComponents(engine::ComponentRegistry& registry);

}  // namespace game::idle
