/*
 * Steps a damped spring by one frame, for a float and for a point, with the same formulas in both.
 * The offset from the target is first cut to what the speed cap allows, then offset and velocity
 * shrink together through `Decay`, and a last test ends the motion on the target. The caller's
 * `velocity` is the only state carried between calls.
 */
#include "engine/core/SmoothDamp.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Keeps `2 / smoothTime` finite when a caller passes 0 or less.
constexpr float ShortestSmoothTime = 0.0001f;

// The spring's decay over one step: a cheap, close fit of exp(-omega * deltaTime).
float Decay(float omega, float deltaTime) {
    const float x = omega * deltaTime;
    return 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Written as a negation so that a NaN step returns here too.
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(ShortestSmoothTime, smoothTime);
    const float omega = 2 / smoothTime;
    const float decay = Decay(omega, deltaTime);
    const float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    // The spring aims here for this step: with current 0, target 10 and a `maxChange` of 4,
    // `change` is -4 and this is 4.
    const float reachable = current - change;
    const float pull = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    float result = reachable + (change + pull) * decay;
    // Never past the real target: stop on it.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed) {
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(ShortestSmoothTime, smoothTime);
    const float omega = 2 / smoothTime;
    const float decay = Decay(omega, deltaTime);
    const float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
    glm::vec3 change = current - target;
    const float length = glm::length(change);
    // Scales the whole offset, so the cap shortens the motion without turning it. The length is
    // above `maxChange`, hence above 0, when it divides.
    if (length > maxChange) change *= maxChange / length;
    const glm::vec3 reachable = current - change;
    const glm::vec3 pull = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    glm::vec3 result = reachable + (change + pull) * decay;
    // Positive once the result lies beyond the target, as seen from `current`.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = glm::vec3(0);
    }
    return result;
}

}  // namespace engine
