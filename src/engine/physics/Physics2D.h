// Queries against the 2D colliders of a world: what lies at a point, or along a ray on the xy plane.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* Collider = nullptr;  ///< Valid for the frame it was found in.
    glm::vec2 Point{0};
    float Distance = 0;
};

/// A world system that knows the active 2D colliders, in the order they were enabled.
class Physics2D final : public WorldSystem {
public:
    static Physics2D& Of(World& world);

    /// Every collider containing the point.
    std::vector<RaycastHit2D> OverlapPoint(const glm::vec2& point) const;
    /// Every collider the ray meets within `distance`, nearest first, sampled along the ray. A zero direction tests
    /// the origin alone, as a point query.
    std::vector<RaycastHit2D> RaycastAll(const glm::vec2& origin, const glm::vec2& direction, float distance) const;

    void Add(Collider2D& collider) { _colliders.push_back(&collider); }
    void Remove(Collider2D& collider) { std::erase(_colliders, &collider); }

private:
    std::vector<Collider2D*> _colliders;
};

}  // namespace engine
