/*
 * Turns a single state word into numbers, points and rotations. Seeding sets that word, and the
 * draws read and advance it through `InternalSample`. Repeating a result therefore takes the same
 * seed and the same calls in the same order.
 */
#include "common/extensions/FastRandom.h"

#include <cmath>

#include "common/extensions/RandomSeed.h"

namespace common {
namespace {

// Stretches 0..1 to -1..1: 0 gives -1 and 0.75 gives 0.5.
float Spread(double sample) {
    return float(2 * sample - 1);
}

glm::quat Quaternion(float x, float y, float z, float w) {
    glm::quat rotation;
    rotation.x = x;
    rotation.y = y;
    rotation.z = z;
    rotation.w = w;
    return rotation;
}

}  // namespace

FastRandom::FastRandom() {
    NewSeed();
}

void FastRandom::NewSeed() {
    NewSeed(RandomSeed::Crypto());
}

void FastRandom::NewSeed(std::int32_t seed) {
    // A state of 0 multiplies to 0 for ever, so this seed is replaced before it is stored.
    if (seed == 0) seed = 1;
    _seed = seed;
    // Sign extension to 64 bits decides the state of a negative seed: -1 gives 3, where going
    // through 32 unsigned bits would give 1.
    _next = std::uint64_t(std::int64_t(seed)) % Modulus;
}

double FastRandom::InternalSample() {
    const std::uint64_t value = _next;
    _next = (_next * Multiplier) % Modulus;  // Below 2^62: exact.
    return double(value) * ModulusReciprocal;
}

std::int32_t FastRandom::GetInt() {
    return std::int32_t(std::floor(-2147483648.0 + InternalSample() * 4294967295.0));  // Down, as in Range.
}

float FastRandom::Range(float min, float max) {
    const float span = max - min;
    return float(double(min) + InternalSample() * double(span));
}

// The difference is taken in 64 bits because the full range, 4294967295, overflows 32.
std::int32_t FastRandom::Range(std::int32_t min, std::int32_t max) {
    // Rounded down, not toward zero, so that a range below zero stays uniform: toward zero, (-2, 2) would almost
    // never give -2 and give -1 twice as often as 0.
    const double span = double(std::int64_t(max) - std::int64_t(min));
    return std::int32_t(std::floor(double(min) + InternalSample() * span));
}

glm::vec2 FastRandom::GetInsideCircle(float radius) {
    const float x = Spread(InternalSample()) * radius;
    return {x, Spread(InternalSample()) * radius};
}

glm::vec3 FastRandom::GetInsideSphere(float radius) {
    const float x = Spread(InternalSample()) * radius;
    const float y = Spread(InternalSample()) * radius;
    return {x, y, Spread(InternalSample()) * radius};
}

glm::quat FastRandom::GetRotation() {
    // Named locals fix the draw order; as arguments of one call, the samples could be taken in any
    // order.
    const float x = Spread(InternalSample());
    const float y = Spread(InternalSample());
    const float z = Spread(InternalSample());
    return Quaternion(x, y, z, float(InternalSample()));
}

glm::quat FastRandom::GetRotationOnSurface(const glm::vec3& surface) {
    return Quaternion(surface.x, surface.y, surface.z, float(InternalSample()));
}

}  // namespace common
