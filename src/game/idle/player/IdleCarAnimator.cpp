/*
 * Starts the car's particle effects through one helper that skips empty handles, so callers need
 * no check for an effect the template lacks.
 */
#include "game/idle/player/IdleCarAnimator.h"

#include "engine/render/particles/ParticleSystem.h"

namespace game::idle {

void IdleCarAnimator::Play(const engine::Handle<engine::ParticleSystem>& particle) {
    if (particle) particle->Play();
}

void IdleCarAnimator::PlaySteamParticles() {
    // An empty entry does not stop the steam systems after it from starting.
    for (const auto& steam : _steamParticles) Play(steam);
}

void IdleCarAnimator::PlayTuningSetupParticle() {
    Play(_tuningSetupParticle);
}

void IdleCarAnimator::PlayIncomeUpgradeParticle() {
    Play(_incomeUpgradeParticle);
}

void IdleCarAnimator::PlayStaminaUpgradeParticle() {
    Play(_staminaUpgradeParticle);
}

void IdleCarAnimator::PlayPowerUpgradeParticle() {
    Play(_powerUpgradeParticle);
}

}  // namespace game::idle
