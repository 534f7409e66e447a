// Registers the scene components that the root's templates and the game's scenes name.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace root {

/// The root's own input module, the framework's routine runner and event emitter that its templates hold, and the
/// engine's scene context, camera and sky that the scenes use. Registering one of them again elsewhere under the
/// same name is harmless.
void RegisterRootComponents(engine::ComponentRegistry& registry);

}  // namespace root
