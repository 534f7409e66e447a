// Axis-aligned boxes for culling, and the six planes of a camera's view that they are tested against.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <limits>

namespace engine {

struct Bounds {
    glm::vec3 Min{std::numeric_limits<float>::max()};
    glm::vec3 Max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return Min.x > Max.x; }
    glm::vec3 Center() const { return (Min + Max) * 0.5f; }
    glm::vec3 Extents() const { return (Max - Min) * 0.5f; }
    void Add(const glm::vec3& point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    /// The box around this one after `matrix` (an affine transform).
    Bounds Transformed(const glm::mat4& matrix) const {
        if (Empty()) return *this;
        const glm::vec3 center = glm::vec3(matrix * glm::vec4(Center(), 1));
        const glm::vec3 extents = Extents();
        const glm::mat3 axes(matrix);
        const glm::vec3 reach =
            glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z;
        return {center - reach, center + reach};
    }
};

/// Planes point inwards: a point p is inside when dot(plane.xyz, p) + plane.w >= 0 for all six.
struct Frustum {
    std::array<glm::vec4, 6> Planes{};

    /// From a view-projection matrix with GL's clip depth of -1 to 1.
    static Frustum FromMatrix(const glm::mat4& viewProjection) {
        Frustum frustum;
        const glm::mat4 m = glm::transpose(viewProjection);
        frustum.Planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
        for (glm::vec4& plane : frustum.Planes) plane /= glm::length(glm::vec3(plane));
        return frustum;
    }
    /// True when the box is inside or crosses the view.
    bool Intersects(const Bounds& box) const {
        if (box.Empty()) return false;
        const glm::vec3 center = box.Center(), extents = box.Extents();
        for (const glm::vec4& plane : Planes) {
            const float reach = glm::dot(glm::abs(glm::vec3(plane)), extents);
            if (glm::dot(glm::vec3(plane), center) + plane.w < -reach) return false;
        }
        return true;
    }
};

}  // namespace engine
