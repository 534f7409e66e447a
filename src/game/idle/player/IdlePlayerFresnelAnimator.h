// The rim glow that flashes over the idle player's car when a level of power, stamina or income is bought: its
// strength follows the authored pulse while its colour runs through that stat's gradient.
#pragma once

#include <memory>
#include <vector>

#include "engine/async/TweenHandle.h"
#include "engine/core/Lifetime.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"
#include "engine/scene/Handle.h"

namespace common {
class IStaticDataService;
struct IdleStatsInternalConfig;
}  // namespace common

namespace engine {
struct Gradient;
class Material;
}  // namespace engine

namespace game::idle {

class IdlePlayerCar;

/// One per Idle scene, bound as itself and its dispose hook; the player controller sets it up with the car and
/// refreshes its materials when the car is placed and after a new body paint. The car's renderers are given
/// materials of their own, so that the glow never reaches another car. A pulse started during another restarts
/// from 0 with the new colours; the glow goes off when the latest pulse ends. The tweens run in scaled time.
class IdlePlayerFresnelAnimator final : public engine::IDisposable {
public:
    using Inject = engine::Deps<common::IStaticDataService&>;

    explicit IdlePlayerFresnelAnimator(common::IStaticDataService& staticData);
    ~IdlePlayerFresnelAnimator() override;

    /// Keeps the car and reads the idle stats' pulse, duration and gradients.
    void Setup(IdlePlayerCar& car);
    /// The materials to light: every material of the car's renderers, in renderer and slot order, that has both
    /// glow properties, each made the renderer's own first.
    void UpdateMaterials();
    void StaminaAnimateFresnel();
    void PowerAnimateFresnel();
    void IncomeAnimateFresnel();
    /// One pulse over `StatUpgradeFresnelPulseDuration` seconds with the colours of `gradient`.
    void AnimateFresnel(const engine::Gradient& gradient);
    /// The glow keyword on or off on every listed material.
    void EnableFresnel(bool enable);
    /// Stops a running pulse and switches the glow off.
    void Dispose() override;

    /// Whether the material has the float "_FresnelIntensity" and the colour "_FresnelColor".
    static bool IsMaterialFresnelAnimated(const engine::Material& material);

    const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return _materials; }
    bool IsPulsing() const { return _intensityTween.IsActive(); }

private:
    common::IStaticDataService* _staticData;
    const common::IdleStatsInternalConfig* _stats = nullptr;
    std::vector<std::shared_ptr<engine::Material>> _materials;
    engine::TweenHandle _colorTween;
    engine::TweenHandle _intensityTween;
    engine::Handle<IdlePlayerCar> _car;
    engine::Lifetime _life;  // Owns the two tweens.
};

}  // namespace game::idle
