/*
 * Copies particles and playing state from one effect to another, first for the roots and then for
 * children paired by index.
 */
#include "common/extensions/ParticleSystemExtensions.h"

#include <algorithm>

#include "engine/render/particles/ParticleSystem.h"

namespace common {

void ParticleSystemExtensions::CopyOwnState(engine::ParticleSystem& target, const engine::ParticleSystem& source) {
    if (&target == &source) return;
    target.SetParticles(source.Particles());
    // Only starts the target: when the source is not playing, nothing here stops a target that
    // already is.
    if (source.IsPlaying()) target.Play(false);
}

void ParticleSystemExtensions::CopyParticleState(engine::ParticleSystem& target, const engine::ParticleSystem& source,
                                                 std::span<engine::ParticleSystem* const> sourceChildren,
                                                 std::span<engine::ParticleSystem* const> targetChildren) {
    CopyOwnState(target, source);
    // The shorter list sets the limit: with three source children and two target children, the
    // third is ignored.
    const std::size_t count = std::min(sourceChildren.size(), targetChildren.size());
    for (std::size_t i = 0; i < count; ++i)
        if (sourceChildren[i] && targetChildren[i]) CopyOwnState(*targetChildren[i], *sourceChildren[i]);
}

}  // namespace common
