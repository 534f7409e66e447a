// The engine's own component types, as content names them.
#pragma once

namespace engine {

class ComponentRegistry;

/// Registers every component type of the engine layer. Called once at start-up, before any template or scene is
/// read; the layers above each have a function of their own that the application calls after this one.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
