// One live particle as a particle system keeps it: a plain value that can be read, changed and copied elsewhere.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

/// Position and velocity are in the system's simulation space: its node's local space for `ParticleSpace::Local`,
/// the world for `ParticleSpace::World`. What changes over life (colour, size, sheet frame) is worked out from these
/// when drawn, so a copy in another system takes that system's settings.
struct Particle {
    glm::vec3 Position{0};
    glm::vec3 Velocity{0};      ///< Units per second; gravity, drag and speed over life act on it.
    float Rotation = 0;         ///< Degrees.
    float AngularVelocity = 0;  ///< Degrees per second.
    float StartSize = 1;        ///< World units across.
    glm::vec4 StartColor{1};
    float StartLifetime = 1;      ///< Seconds; above 0.
    float RemainingLifetime = 1;  ///< Seconds; the particle dies at 0.
    /// Drawn at birth; picks what the particle draws once for its whole life (its spin, its first frame).
    std::uint32_t RandomSeed = 0;

    float Age() const { return StartLifetime - RemainingLifetime; }
    /// 0 at birth, 1 at death.
    float NormalizedAge() const {
        return StartLifetime > 0 ? glm::clamp(1 - RemainingLifetime / StartLifetime, 0.0f, 1.0f) : 1.0f;
    }
};

}  // namespace engine
