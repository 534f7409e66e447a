// The effects of the player's race car and of its crash copy: damage and smoke steps, sparks, nitro flames.
#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Node;
}

namespace game::race {

/// Implemented by the particles component on the race car template and on its crash copy; the race logic finds it
/// on the car's node or below.
class IRaceCarEffects {
public:
    virtual ~IRaceCarEffects() = default;

    /// Plays the highest damage step at or below `percent` (0..1 of health lost); the steps add up as damage grows.
    virtual void PlayDamageParticle(float percent) = 0;
    virtual void PlaySmokeParticle(float percent) = 0;
    /// At a world point.
    virtual void PlaySparksParticle(const glm::vec3& point) = 0;
    virtual void PlayNitroParticle(bool play) = 0;
    /// Takes over the live sparks, damage and smoke of `from`, so that a copy shows what the car showed.
    virtual void CopyParticlesState(const IRaceCarEffects& from) = 0;

protected:
    IRaceCarEffects() = default;
    IRaceCarEffects(const IRaceCarEffects&) = default;
    IRaceCarEffects& operator=(const IRaceCarEffects&) = default;
};

/// The first live component on `node` or below, inactive ones included, that shows the effects; null for none.
IRaceCarEffects* FindCarEffects(const engine::Node& node);

}  // namespace game::race
