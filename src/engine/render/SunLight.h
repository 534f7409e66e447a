// The one sun: a directional light along its node's +z.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

/// Each frame it writes the globals `_SunDirection` (towards the sun) and `_SunColor` (colour times intensity).
/// With several, the last to run wins.
class SunLight final : public Component {
public:
    glm::vec3 Color{1.0f, 0.88f, 0.72f};
    float Intensity = 0.85f;

    /// Writes the globals now.
    void Apply() const;

private:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace engine
