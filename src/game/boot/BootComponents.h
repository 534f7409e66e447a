// Registers the Boot scene's components for content to use by name.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::boot {

void RegisterBootComponents(engine::ComponentRegistry& registry);

}  // namespace game::boot
