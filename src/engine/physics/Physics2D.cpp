/*
 * Answers 2D queries by asking each registered collider whether it contains a point. A ray is
 * walked as a row of such points, and a collider is reported at the first one inside it.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/physics/Collider2D.h"

namespace engine {

Physics2D& Physics2D::Of(World& world) {
    if (auto* physics = world.FindSystem<Physics2D>()) return *physics;
    return world.AddSystem<Physics2D>();
}

std::vector<RaycastHit2D> Physics2D::OverlapPoint(const glm::vec2& point) const {
    std::vector<RaycastHit2D> hits;
    for (Collider2D* collider : _colliders)
        if (collider->OverlapPoint(point)) hits.push_back({collider, point, 0});
    return hits;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                                float distance) const {
    const float length = glm::length(direction);
    // Returning here also keeps a zero length out of the division below.
    if (length <= 0 || distance <= 0) return OverlapPoint(origin);
    const glm::vec2 step = direction / length;
    // Samples a tenth of a unit apart: the game's 2D shapes are UI-sized and larger.
    const int samples = std::max(1, int(std::ceil(distance / 0.1f)));
    std::vector<RaycastHit2D> hits;
    for (Collider2D* collider : _colliders) {
        for (int i = 0; i <= samples; ++i) {
            // Both ends are sampled: a distance of 0.25 gives three intervals, at 0, 0.083, 0.167
            // and 0.25.
            const float along = distance * float(i) / float(samples);
            const glm::vec2 point = origin + step * along;
            if (collider->OverlapPoint(point)) {
                hits.push_back({collider, point, along});
                break;
            }
        }
    }
    // Hits were gathered collider by collider; those with equal distances come out in no fixed
    // order.
    std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.Distance < b.Distance; });
    return hits;
}

}  // namespace engine
