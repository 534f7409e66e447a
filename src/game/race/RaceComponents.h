// Registers every scene component of the race mode for content to use by name.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game::race {

void RegisterRaceComponents(engine::ComponentRegistry& registry);

}  // namespace game::race
