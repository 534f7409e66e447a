// The camera rig's component types, as content names them.
#pragma once

namespace engine {

class ComponentRegistry;

/// Registers "VirtualCamera", "CameraBrain", "ImpulseSource" and "ImpulseListener". Called with the engine's other
/// component types at start-up.
void RegisterCameraRigComponents(ComponentRegistry& registry);

}  // namespace engine
