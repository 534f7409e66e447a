// Hands the live state of one effect to another: the particles in flight and whether it goes on emitting.
#pragma once

#include <span>

namespace engine {
class ParticleSystem;
}

namespace common {

struct ParticleSystemExtensions final {
    /// Copies the particles of `source` into `target`, then of each source child into the target child of the same
    /// index while the target has one; a target whose source plays starts playing too. The children are the
    /// systems below each root, in any order both sides share; null entries are skipped.
    static void CopyParticleState(engine::ParticleSystem& target, const engine::ParticleSystem& source,
                                  std::span<engine::ParticleSystem* const> sourceChildren,
                                  std::span<engine::ParticleSystem* const> targetChildren);
    /// One system's particles and playing state, without its children.
    static void CopyOwnState(engine::ParticleSystem& target, const engine::ParticleSystem& source);
};

}  // namespace common
