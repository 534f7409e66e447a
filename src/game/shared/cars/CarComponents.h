// Registers the scene components of cars and their details, for content to use by name.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::shared {

void RegisterCarComponents(engine::ComponentRegistry& registry);

}  // namespace game::shared
