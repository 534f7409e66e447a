// The sky: the gradient behind everything, which the fog fades into, and the light it casts from above and below.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

/// Writes the globals `_SkyTop`, `_SkyMiddle`, `_SkyHorizon`, `_SkyGlow` (the haze around the sun; alpha is its
/// strength), `_AmbientSky` and `_AmbientGround` when enabled and whenever `Apply` is called. Below the
/// horizon the sky keeps its horizon colour, so distant ground fades into exactly the colour above it.
class SkyLight final : public Component {
public:
    glm::vec3 Top{0.26f, 0.50f, 0.90f};
    /// Halfway up the gradient, so that the blue and the warm horizon do not mix to grey.
    glm::vec3 Middle{0.58f, 0.75f, 0.95f};
    glm::vec3 Horizon{0.99f, 0.83f, 0.68f};
    glm::vec3 SunGlow{1.0f, 0.78f, 0.52f};
    float SunGlowStrength = 0.35f;
    glm::vec3 AmbientSky{0.46f, 0.52f, 0.66f};
    glm::vec3 AmbientGround{0.36f, 0.32f, 0.28f};

    void Apply() const;

private:
    void OnEnable() override { Apply(); }
};

}  // namespace engine
