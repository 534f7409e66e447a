// Moves the whole game world back towards the origin, so that play far from it keeps single-precision accuracy.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/async/Subject.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/World.h"

namespace engine {

class Node;
class Scene;

/// A world system. A scene opts in with `Include`; a `Shift` then moves each of its root nodes by the offset (so
/// everything below them moves rigidly) and raises `Shifted` with it, at once and in the caller's step. Whatever
/// keeps a world position of its own listens and adds the offset, so that nothing is seen or heard to jump: the
/// interpolation of nodes moved in steps, the virtual cameras' damping and the brain's blends, world-space particles,
/// fixed sound positions, and any game object that remembers a world position. Positions measured from the origin
/// before and after a shift differ by the offset; distances, rotations and local poses do not change.
class OriginShift final : public WorldSystem {
public:
    /// The world's, added when it has none.
    static OriginShift& Of(World& world);

    /// From now until it unloads, `scene`'s roots move with every shift. Including twice changes nothing.
    void Include(Scene& scene);
    bool Moves(const Scene& scene) const;
    /// Roots for which `test` is true stay where they are, such as the screen's canvases, which layout places.
    void KeepRootsWhere(std::function<bool(const Node&)> test);

    /// Moves the included scenes' roots by `offset` (world units), then raises `Shifted`. A zero offset does nothing.
    void Shift(const glm::vec3& offset);
    /// The sum of every shift so far, in double precision: a position now, less this, is where it would lie had the
    /// world never been shifted.
    const glm::dvec3& Total() const { return _total; }
    std::size_t ShiftCount() const { return _count; }

    /// Raised after the roots have moved, with the offset that was added.
    const Subject<glm::vec3>& Shifted() const { return _shifted; }

private:
    struct Member {
        Scene* Moved;
        std::unique_ptr<OnEnd> Unloads;
    };

    std::vector<Member> _scenes;
    std::vector<std::function<bool(const Node&)>> _kept;
    glm::dvec3 _total{0};
    std::size_t _count = 0;
    Subject<glm::vec3> _shifted;
};

}  // namespace engine
