// Registers the main HUD's scene components, for content to use by name.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::shared {

void RegisterHudComponents(engine::ComponentRegistry& registry);

}  // namespace game::shared
