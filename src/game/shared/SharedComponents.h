// Registers every scene component that the three modes share, for content to use by name.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::shared {

void RegisterSharedComponents(engine::ComponentRegistry& registry);

}  // namespace game::shared
