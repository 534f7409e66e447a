/*
 * Publishes the sun's direction and colour as shader globals.
 */
#include "engine/render/SunLight.h"

#include "engine/render/ShaderGlobals.h"
#include "engine/scene/Node.h"

namespace engine {

void SunLight::Apply() const {
    // Forward is the way the light travels: straight down, (0, -1, 0), gives (0, 1, 0).
    const glm::vec3 towards = -glm::normalize(GetNode().Forward());
    ShaderGlobals::SetVector("_SunDirection", glm::vec4(towards, 0));
    ShaderGlobals::SetColor("_SunColor", glm::vec4(Color * Intensity, 1));
}

}  // namespace engine
