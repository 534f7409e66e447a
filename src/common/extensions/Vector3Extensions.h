// Operations on 3-vectors: points on an orbit sphere, directions, per-axis products and single coordinates changed.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace engine {
class Node;
}

namespace common {

struct GarageCameraDetailFocusSettings;

struct Vector3Extensions final {
    /// Single-precision conversions between degrees and radians.
    static constexpr float Deg2Rad = std::numbers::pi_v<float> / 180.0f;
    static constexpr float Rad2Deg = 57.29578f;
    /// Lengths at or below this normalise to the zero vector.
    static constexpr float NormalizeEpsilon = 0.00001f;

    /// `v` over its length, or zero when it is too short to have a direction.
    static glm::vec3 Normalize(const glm::vec3& v) {
        const float length = glm::length(v);
        return length > NormalizeEpsilon ? v / length : glm::vec3(0);
    }

    /// The point at `r` from `offset`: `azimuth` degrees in the horizontal plane from +x towards +z, `elevation`
    /// degrees up from that plane. Elevation 90 is straight above `offset`.
    static glm::vec3 NewFromOrbitalCoordinates(float r, float azimuth, float elevation, const glm::vec3& offset);
    /// The same with the view's `Distance`, `Azimuth`, `Elevation` and `PositionOffset`.
    static glm::vec3 NewFromOrbitalCoordinates(const GarageCameraDetailFocusSettings& settings);
    /// The orbit point about the node's own origin, in its local space, taken into the world (pose and scale).
    static glm::vec3 LocalOrbitalCoordinatesInWorld(const engine::Node& transform, float r, float azimuth,
                                                    float elevation);

    /// From `start` towards `end`, of length 1; zero for equal points.
    static glm::vec3 Direction(const glm::vec3& start, const glm::vec3& end) { return Normalize(end - start); }
    /// Component-wise products.
    static glm::vec3 GetScaled(const glm::vec3& self, const glm::vec3& other1) { return self * other1; }
    static glm::vec3 GetScaled(const glm::vec3& self, const glm::vec3& other1, const glm::vec3& other2) {
        return self * other1 * other2;
    }
    static glm::vec3 GetScaled(const glm::vec3& self, const glm::vec3& other1, const glm::vec3& other2,
                               const glm::vec3& other3) {
        return self * other1 * other2 * other3;
    }
    /// As a scale: false when any axis is 0 (the product is 0) or the product is not a number.
    static bool IsVisible(const glm::vec3& self);
    static glm::vec3 GetIncreased(const glm::vec3& self, float value) {
        return {self.x + value, self.y + value, self.z + value};
    }
    static glm::vec3 GetIncreasedX(const glm::vec3& self, float value) { return {self.x + value, self.y, self.z}; }
    static glm::vec3 GetIncreasedY(const glm::vec3& self, float value) { return {self.x, self.y + value, self.z}; }
    static glm::vec3 GetIncreasedZ(const glm::vec3& self, float value) { return {self.x, self.y, self.z + value}; }
    static glm::vec3 Create(float value) { return {value, value, value}; }
    static glm::vec3 WithX(const glm::vec3& self, float value) { return {value, self.y, self.z}; }
    static glm::vec3 WithY(const glm::vec3& self, float value) { return {self.x, value, self.z}; }
    static glm::vec3 WithZ(const glm::vec3& self, float value) { return {self.x, self.y, value}; }
};

}  // namespace common
