// Small operations on 2-vectors: made from one value, a direction between points, one coordinate changed.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace common {

struct Vector2Extensions final {
    /// Lengths at or below this normalise to the zero vector.
    static constexpr float NormalizeEpsilon = 0.00001f;

    /// `v` over its length, or zero when it is too short to have a direction.
    static glm::vec2 Normalize(const glm::vec2& v) {
        const float length = glm::length(v);
        return length > NormalizeEpsilon ? v / length : glm::vec2(0);
    }

    static glm::vec2 Create(float value) { return {value, value}; }
    /// From `start` towards `end`, of length 1; zero for equal points.
    static glm::vec2 Direction(const glm::vec2& start, const glm::vec2& end) { return Normalize(end - start); }
    static glm::vec2 WithX(const glm::vec2& self, float xValue) { return {xValue, self.y}; }
    static glm::vec2 WithY(const glm::vec2& self, float yValue) { return {self.x, yValue}; }
    static glm::vec2 GetIncreased(const glm::vec2& self, float value) { return {self.x + value, self.y + value}; }
    static glm::vec2 GetIncreasedX(const glm::vec2& self, float value) { return {self.x + value, self.y}; }
    static glm::vec2 GetIncreasedY(const glm::vec2& self, float value) { return {self.x, self.y + value}; }
};

}  // namespace common
