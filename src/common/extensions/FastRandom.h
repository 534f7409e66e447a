// A small multiplicative congruential generator (Lehmer): the same seed repeats the same sequence exactly.
#pragma once

#include <cstdint>

#include "common/extensions/IRandom.h"

namespace common {

/// Its state is one word, advanced by one step per sample; the shared random source is left alone.
/// Not for use from two threads at once.
class FastRandom final : public IRandom {
public:
    static constexpr std::uint64_t Modulus = 2147483647;  // 2^31 - 1.
    static constexpr std::uint64_t Multiplier = 1132489760;
    static constexpr double ModulusReciprocal = 4.656612875245797e-10;

    /// Seeded from `RandomSeed::Crypto`.
    FastRandom();
    explicit FastRandom(std::int32_t seed) { NewSeed(seed); }

    /// Never 0: a seed of 0 is taken as 1.
    std::int32_t Seed() const override { return _seed; }
    void NewSeed() override;
    /// The state becomes the seed read as an unsigned 64-bit number modulo `Modulus` (-1 gives 3). A seed that is a
    /// multiple of it leaves the state at 0, and every sample is then 0.
    void NewSeed(std::int32_t seed) override;

    /// One sample s = state × `ModulusReciprocal`, 0 ≤ s < 1, taken before the state advances; so the first sample
    /// after seeding with 1 is about 4.66e-10.
    double InternalSample();

    /// s in single precision, which can round up to exactly 1.
    float GetFloat() override { return float(InternalSample()); }
    /// -2147483648 + s × 4294967295, rounded down.
    std::int32_t GetInt() override;
    /// min + s × (max - min), the difference in single precision, the rest in double.
    float Range(float min, float max) override;
    /// min + s × (max - min), rounded down: from `min` to `max` - 1, uniform, and `min` when they are equal.
    std::int32_t Range(std::int32_t min, std::int32_t max) override;
    /// ((2 s1 - 1) × radius, (2 s2 - 1) × radius), each factor rounded to single precision first.
    glm::vec2 GetInsideCircle(float radius) override;
    /// The same per axis, x, y then z.
    glm::vec3 GetInsideSphere(float radius) override;
    /// (2 s1 - 1, 2 s2 - 1, 2 s3 - 1, s4) as (x, y, z, w).
    glm::quat GetRotation() override;
    /// (surface.x, surface.y, surface.z, s) as (x, y, z, w).
    glm::quat GetRotationOnSurface(const glm::vec3& surface) override;

private:
    std::int32_t _seed = 1;
    std::uint64_t _next = 1;  // Always below `Modulus`.
};

}  // namespace common
