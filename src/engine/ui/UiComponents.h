// The UI's component types, as content names them.
#pragma once

namespace engine {

class ComponentRegistry;

/// Registers every UI component type under its class name ("Image" for UiImage). Called at start-up after
/// RegisterEngineComponents, before any template or scene is read.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
