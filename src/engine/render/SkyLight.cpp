/*
 * Copies the sky's colours into the shader globals as vectors. A field changed after the component
 * is enabled reaches the shaders at the next Apply call.
 */
#include "engine/render/SkyLight.h"

#include "engine/render/ShaderGlobals.h"

namespace engine {

void SkyLight::Apply() const {
    ShaderGlobals::SetColor("_SkyTop", glm::vec4(Top, 1));
    ShaderGlobals::SetColor("_SkyMiddle", glm::vec4(Middle, 1));
    ShaderGlobals::SetColor("_SkyHorizon", glm::vec4(Horizon, 1));
    ShaderGlobals::SetColor("_SkyGlow", glm::vec4(SunGlow, SunGlowStrength));
    ShaderGlobals::SetColor("_AmbientSky", glm::vec4(AmbientSky, 1));
    ShaderGlobals::SetColor("_AmbientGround", glm::vec4(AmbientGround, 1));
}

}  // namespace engine
