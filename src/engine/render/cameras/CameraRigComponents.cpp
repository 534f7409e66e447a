/*
 * Ties each component type of the camera rig to its name in the registry. The names are plain
 * strings, so renaming a class leaves them as they are, while editing a string changes the
 * registered name.
 */
#include "engine/render/cameras/CameraRigComponents.h"

#include "engine/assets/HandleCodec.h"
#include "engine/render/cameras/CameraBrain.h"
#include "engine/render/cameras/ImpulseListener.h"
#include "engine/render/cameras/ImpulseSource.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterCameraRigComponents(ComponentRegistry& registry) {
    registry.Register<VirtualCamera>("VirtualCamera");
    registry.Register<CameraBrain>("CameraBrain");
    registry.Register<ImpulseSource>("ImpulseSource");
    registry.Register<ImpulseListener>("ImpulseListener");
}

}  // namespace engine
