// Registers every scene component of the common layer for content to use by name.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace common {

void RegisterCommonComponents(engine::ComponentRegistry& registry);

}  // namespace common
