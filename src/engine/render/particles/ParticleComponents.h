// The particle component types, as content names them.
#pragma once

namespace engine {

class ComponentRegistry;

/// Registers "ParticleSystem". Called with the engine's other component types at start-up.
void RegisterParticleComponents(ComponentRegistry& registry);

}  // namespace engine
