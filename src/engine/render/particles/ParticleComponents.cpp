/*
 * Ties a content name to its C++ type; content using the name depends on this string.
 */
#include "engine/render/particles/ParticleComponents.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterParticleComponents(ComponentRegistry& registry) {
    registry.Register<ParticleSystem>("ParticleSystem");
}

}  // namespace engine
