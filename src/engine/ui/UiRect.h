// An axis-aligned rectangle of the UI: a corner and a size, in canvas units or pixels as the user says.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// y goes up: `Min` is the bottom-left corner. A negative size counts as empty.
struct UiRect {
    glm::vec2 Min{0.0f};
    glm::vec2 Size{0.0f};

    glm::vec2 Max() const { return Min + Size; }
    glm::vec2 Center() const { return Min + Size * 0.5f; }
    bool Empty() const { return Size.x <= 0 || Size.y <= 0; }
    /// Edges included.
    bool Contains(glm::vec2 point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x <= Min.x + Size.x && point.y <= Min.y + Size.y;
    }
    /// The overlap; empty (size 0) when there is none.
    UiRect Intersect(const UiRect& other) const {
        const glm::vec2 low = glm::max(Min, other.Min);
        const glm::vec2 high = glm::min(Max(), other.Max());
        return {low, glm::max(high - low, glm::vec2(0.0f))};
    }
    /// As (min x, min y, max x, max y).
    glm::vec4 Corners() const { return {Min, Max()}; }
    static UiRect FromCorners(glm::vec2 min, glm::vec2 max) { return {min, max - min}; }

    bool operator==(const UiRect&) const = default;
};

}  // namespace engine
