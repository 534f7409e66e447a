/*
 * Drives a glow on the car by writing shader values to a cached list of materials. Setup supplies
 * the car and the stats, UpdateMaterials then fills the list, and each stat's method picks a
 * gradient for AnimateFresnel. That starts two tweens of equal length, one for intensity and one
 * for colour, and the intensity tween's completion switches the keyword off again.
 */
#include "game/idle/player/IdlePlayerFresnelAnimator.h"

#include "common/data/configs/IdleStatsInternalConfig.h"
#include "common/data/staticdata/IStaticDataService.h"
#include "engine/async/Tween.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderProperty.h"
#include "game/idle/IdleGameplayConstants.h"
#include "game/idle/player/IdlePlayerCar.h"

namespace game::idle {

IdlePlayerFresnelAnimator::IdlePlayerFresnelAnimator(common::IStaticDataService& staticData)
    : _staticData(&staticData) {}

IdlePlayerFresnelAnimator::~IdlePlayerFresnelAnimator() {
    // The tween callbacks capture this object, so their owner is ended before the material list
    // they walk is destroyed.
    _life.End();
}

void IdlePlayerFresnelAnimator::Setup(IdlePlayerCar& car) {
    _car = &car;
    _stats = _staticData->IdleStats();
}

bool IdlePlayerFresnelAnimator::IsMaterialFresnelAnimated(const engine::Material& material) {
    // Both properties are required because a pulse writes both to every listed material.
    return material.HasFloat(engine::ShaderProperty::Name(IdleGameplayConstants::FresnelIntensity)) &&
           material.HasColor(engine::ShaderProperty::Name(IdleGameplayConstants::FresnelColor));
}

void IdlePlayerFresnelAnimator::UpdateMaterials() {
    // Cleared before the car is checked, so a missing car leaves an empty list and the glow calls
    // do nothing visible.
    _materials.clear();
    IdlePlayerCar* car = _car.Get();
    if (!car) return;
    for (const engine::Handle<engine::MeshRenderer>& handle : car->MeshRenderers()) {
        engine::MeshRenderer* renderer = handle.Get();
        if (!renderer) continue;
        for (const std::shared_ptr<engine::Material>& material : renderer->Materials())
            if (material && IsMaterialFresnelAnimated(*material)) _materials.push_back(material);
    }
}

void IdlePlayerFresnelAnimator::StaminaAnimateFresnel() {
    AnimateFresnel(_stats ? _stats->StaminaUpgradeFresnelGradient : engine::Gradient{});
}

void IdlePlayerFresnelAnimator::PowerAnimateFresnel() {
    AnimateFresnel(_stats ? _stats->PowerUpgradeFresnelGradient : engine::Gradient{});
}

void IdlePlayerFresnelAnimator::IncomeAnimateFresnel() {
    AnimateFresnel(_stats ? _stats->IncomeUpgradeFresnelGradient : engine::Gradient{});
}

void IdlePlayerFresnelAnimator::AnimateFresnel(const engine::Gradient& gradient) {
    EnableFresnel(true);
    const float duration = _stats ? _stats->StatUpgradeFresnelPulseDuration : 1.0f;

    // An earlier tween left running would switch the glow off too soon: with a 1 s pulse restarted
    // after 0.3 s, its completion would cut the last 0.3 s.
    _intensityTween.Kill();
    _intensityTween = engine::Tween::Value(0.0f, 1.0f, duration,
                                           [this](float value) {
                                               for (const auto& material : _materials)
                                                   material->Set(IdleGameplayConstants::FresnelIntensity, value);
                                           })
                          .SetOwner(_life)
                          .OnComplete([this] { EnableFresnel(false); });
    // The tween runs from 0 to 1, so the eased value is the intensity itself, and a curve that
    // returns to 0 fades the glow out. The linear fallback only rises.
    _intensityTween.SetEase(_stats ? _stats->StatUpgradeFresnelPulseAnimation : engine::Curve::Linear(0, 0, 1, 1));

    _colorTween.Kill();
    // The gradient is captured by value, since the argument may be a temporary that is gone before
    // the first tween step. Linear ease reads it evenly: half the duration shows its midpoint.
    _colorTween = engine::Tween::Value(0.0f, 1.0f, duration,
                                       [this, gradient](float value) {
                                           const glm::vec4 color = gradient.Evaluate(value);
                                           for (const auto& material : _materials)
                                               material->Set(IdleGameplayConstants::FresnelColor, color);
                                       })
                      .SetOwner(_life)
                      .SetEase(engine::Ease::Linear);
}

void IdlePlayerFresnelAnimator::EnableFresnel(bool enable) {
    for (const std::shared_ptr<engine::Material>& material : _materials)
        material->SetKeyword(IdleGameplayConstants::FresnelOn, enable);
}

void IdlePlayerFresnelAnimator::Dispose() {
    _intensityTween.Kill();
    _colorTween.Kill();
    // Needed after the kills, because a killed intensity tween no longer reaches the completion
    // that clears the keyword.
    EnableFresnel(false);
}

}  // namespace game::idle
