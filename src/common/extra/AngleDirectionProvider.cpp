/*
 * Finds the fan's edges by rotating the centre direction about the node's forward axis, and
 * derives the random and in-between directions from them. The direction getters refresh the edges
 * themselves, and `Lerp` does so through the two edge getters, so callers need not call
 * `UpdateValues` first.
 */
#include "common/extra/AngleDirectionProvider.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "common/extensions/Vector3Extensions.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace common {
namespace {

// `axis` must have length 1 for the quaternion to be a pure rotation.
glm::vec3 Turned(const glm::vec3& direction, float degrees, const glm::vec3& axis) {
    return glm::angleAxis(degrees * Vector3Extensions::Deg2Rad, axis) * direction;
}

}  // namespace

void AngleDirectionProvider::UpdateValues() {
    const engine::Node& node = GetNode();
    const glm::vec3 axis = node.Forward();
    const glm::vec3 center = Vector3Extensions::Normalize(node.TransformDirection(_centerDirection));
    // Halved as a float so odd angles stay exact: 45 gives 22.5 each way, not 22.
    const float half = float(_angle) / 2;
    _startDirection = Vector3Extensions::Normalize(Turned(center, -half, axis));
    _endDirection = Vector3Extensions::Normalize(Turned(center, half, axis));
}

glm::vec3 AngleDirectionProvider::startDirection() {
    UpdateValues();
    return Vector3Extensions::Normalize(_startDirection);
}

glm::vec3 AngleDirectionProvider::endDirection() {
    UpdateValues();
    return Vector3Extensions::Normalize(_endDirection);
}

glm::vec3 AngleDirectionProvider::randomDirection() {
    UpdateValues();
    const float share = engine::Random::Shared().Value();
    // The start edge already lies half the angle back, so a share of the whole angle covers the
    // fan: at 90 degrees, share 0.5 turns by 45 and lands on the centre.
    return Turned(_startDirection, share * float(_angle), GetNode().Forward());
}

glm::vec3 AngleDirectionProvider::position() const {
    return GetNode().Position();
}

glm::vec3 AngleDirectionProvider::Lerp(float t) {
    const glm::vec3 start = startDirection();
    const glm::vec3 end = endDirection();
    return start + (end - start) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace common
