// Critically damped springs that ease a value towards a moving target without overshooting it.
#pragma once

#include <limits>

#include <glm/vec3.hpp>

namespace engine {

/// Moves `current` towards `target` over about `smoothTime` seconds (floored at 0.0001) and returns the value after
/// `deltaTime` seconds. `velocity` (units per second) carries the motion from one call to the next; keep one per
/// animated value and start it at 0. `maxSpeed` caps the speed (units per second; a negative cap counts as 0).
/// A `deltaTime` of 0 or less, as while the game is paused, changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

/// The same for a point: the speed cap applies to the length of the motion, and it never passes the target.
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace engine
