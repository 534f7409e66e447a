// Registers the pop-up windows' components for content to use by name.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::shared {

void RegisterWindowComponents(engine::ComponentRegistry& registry);

}  // namespace game::shared
