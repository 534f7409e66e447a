// Registers the road's scene components, for content to use by name.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::shared {

void RegisterRoadComponents(engine::ComponentRegistry& registry);

}  // namespace game::shared
