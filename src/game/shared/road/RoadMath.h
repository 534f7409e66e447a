// The few rotations and angles that the road and the cars on it share, safe for vectors of no length.
#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game::shared {

struct RoadMath final {
    /// The rotation that looks along `forward` with `up` as near up as it can be (left-handed: looking along +z is
    /// the identity). A forward of no length gives the identity; an up along the forward is replaced by another axis.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0)) {
        const float length = glm::length(forward);
        if (!(length > 1e-6f)) return glm::quat(1, 0, 0, 0);
        const glm::vec3 direction = forward / length;
        glm::vec3 side = glm::cross(up, direction);
        if (!(glm::length(side) > 1e-6f)) side = glm::cross(glm::vec3(0, 0, 1), direction);
        if (!(glm::length(side) > 1e-6f)) side = glm::cross(glm::vec3(1, 0, 0), direction);
        side = glm::normalize(side);
        const glm::mat3 basis(side, glm::cross(direction, side), direction);
        return glm::normalize(glm::quat_cast(basis));
    }

    /// Degrees from `from` to `to`, 0 to 180; 0 when either has no length.
    static float Angle(const glm::vec3& from, const glm::vec3& to) {
        const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
        if (lengths < 1e-15f) return 0;
        return glm::degrees(std::acos(glm::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
    }

    /// `Angle`, negative when the cross product of `from` and `to` points away from `axis`.
    static float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
        const float angle = Angle(from, to);
        return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
    }
};

}  // namespace game::shared
