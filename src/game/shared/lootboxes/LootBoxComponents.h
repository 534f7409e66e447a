// Registers the chest display's components for content to use by name.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::shared {

void RegisterLootBoxComponents(engine::ComponentRegistry& registry);

}  // namespace game::shared
