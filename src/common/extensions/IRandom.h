// A seedable random generator that keeps its own state, apart from the shared random source.
#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace common {

/// One draw takes one sample s in 0 ≤ s < 1 from the generator; what each operation makes of its samples is the
/// implementation's to say.
class IRandom {
public:
    virtual ~IRandom() = default;

    /// The seed in use.
    virtual std::int32_t Seed() const = 0;
    /// Reseeds from the system's strong random source.
    virtual void NewSeed() = 0;
    virtual void NewSeed(std::int32_t seed) = 0;
    virtual float GetFloat() = 0;
    /// Spread over the whole signed 32-bit range.
    virtual std::int32_t GetInt() = 0;
    virtual float Range(float min, float max) = 0;
    /// From `min` to `max` - 1 for `min` < `max`.
    virtual std::int32_t Range(std::int32_t min, std::int32_t max) = 0;
    /// A point of the square from -radius to radius on both axes.
    virtual glm::vec2 GetInsideCircle(float radius) = 0;
    /// A point of the cube from -radius to radius on every axis.
    virtual glm::vec3 GetInsideSphere(float radius) = 0;
    /// Not normalised.
    virtual glm::quat GetRotation() = 0;
    /// Not normalised.
    virtual glm::quat GetRotationOnSurface(const glm::vec3& surface) = 0;

protected:
    IRandom() = default;
    IRandom(const IRandom&) = default;
    IRandom& operator=(const IRandom&) = default;
};

}  // namespace common
