// The idle player car's effects besides its body animation: steam when the engine overheats, and a burst for a
// fitted tuning and for each stat upgrade.
#pragma once

#include <boost/describe.hpp>

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class ParticleSystem;
}

namespace game::idle {

/// On the idle player car template; every effect may be left out.
class IdleCarAnimator final : public engine::Component {
public:
    /// Every steam system, in list order.
    void PlaySteamParticles();
    void PlayTuningSetupParticle();
    void PlayIncomeUpgradeParticle();
    void PlayStaminaUpgradeParticle();
    void PlayPowerUpgradeParticle();

private:
    static void Play(const engine::Handle<engine::ParticleSystem>& particle);

    std::vector<engine::Handle<engine::ParticleSystem>> _steamParticles;
    engine::Handle<engine::ParticleSystem> _tuningSetupParticle;
    engine::Handle<engine::ParticleSystem> _incomeUpgradeParticle;
    engine::Handle<engine::ParticleSystem> _staminaUpgradeParticle;
    engine::Handle<engine::ParticleSystem> _powerUpgradeParticle;

    BOOST_DESCRIBE_CLASS(IdleCarAnimator, (engine::Component), (), (),
                         (_steamParticles, _tuningSetupParticle, _incomeUpgradeParticle, _staminaUpgradeParticle,
                          _powerUpgradeParticle))
};

}  // namespace game::idle
