/*
 * Dresses a chest and its particle effects from two data records, then plays three overlapping
 * tweens on it. StartLootAnim first goes through ResetAnim, so each run begins from the pose that
 * Awake recorded, whatever state the last one was left in.
 */
#include "game/shared/lootboxes/LootBoxAnimator.h"

#include "common/data/configs/AssetDataConfig.h"
#include "common/extensions/TweenExtensions.h"
#include "engine/async/Tween.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace game::shared {

namespace {

void PlayOnAwake(engine::ParticleSystem* system, bool play) {
    if (system) system->Main.PlayOnAwake = play;
}

void ColorOverLifetime(engine::ParticleSystem* system, const engine::Gradient& gradient) {
    if (!system) return;
    system->ColorOverLifetime.Enabled = true;
    system->ColorOverLifetime.Color = gradient;
}

/// A start colour taken anywhere along the gradient, one draw per particle.
void StartColor(engine::ParticleSystem* system, const engine::Gradient& gradient) {
    // The range's ends are the gradient's two end colours; keys between them have no effect here.
    if (system) system->Main.StartColor = engine::ParticleColorRange(gradient.Evaluate(0), gradient.Evaluate(1));
}

}  // namespace

// The rest pose has to be read before any tween moves these nodes, as later resets and the drop's
// target rely on it.
void LootBoxAnimator::Awake() {
    if (engine::Node* lid = _lid.Get()) _lidClosed = lid->LocalRotation();
    if (engine::Node* chest = _lootBox.Get()) {
        _restScale = chest->LocalScale();
        _restRotation = chest->LocalRotation();
    }
}

void LootBoxAnimator::StartLootAnim(const common::LootBoxResources& boxData, const common::LootRarityData& lootData) {
    ResetAnim();
    // A record with an empty material address leaves the chest with the material it already has.
    if (engine::MeshRenderer* renderer = _bigBoxRenderer.Get(); renderer && !boxData.BoxMaterial.Empty())
        renderer->SetSharedMaterial(engine::MaterialLibrary::Of(GetWorld()).Load(boxData.BoxMaterial));

    // These flags and the colours below are set while the chest is still inactive, because
    // activating it is what starts the effects.
    PlayOnAwake(FlareGlow.Get(), lootData.BackParticles);
    PlayOnAwake(SmallStars.Get(), lootData.RaysAndStars);
    PlayOnAwake(IntroRays.Get(), lootData.IntroRay);

    ColorOverLifetime(BackRing.Get(), lootData.BackRingColor);
    ColorOverLifetime(BackGlow.Get(), lootData.BackGlowColor);
    ColorOverLifetime(FlareGlow.Get(), lootData.BackFlareColor);
    StartColor(Rays.Get(), lootData.RayColor);
    StartColor(SmallStars.Get(), lootData.SmallStarsColor);
    ColorOverLifetime(IntroRays.Get(), lootData.IntroRayColor);
    StartColor(IntroRays.Get(), lootData.IntroRayColor);

    engine::Node* chest = _lootBox.Get();
    if (!chest) return;
    chest->SetActive(true);
    // The drop grows from 0.3 of the rest scale, and OutBack carries it slightly past full size
    // before it settles.
    _drop = engine::Tween::Scale(*chest, _restScale, DropSeconds)
                .From(_restScale * DropFromScale)
                .SetEase(engine::Ease::OutBack);
    // By default the shake runs from 0.35 s to 0.85 s, just ahead of the lid, which opens from 0.9
    // s to 1.35 s.
    _shake = engine::Tween::PunchRotation(*chest, glm::vec3(0, 0, ShakeDegrees), ShakeSeconds, 6, 0.6f)
                 .SetDelay(DropSeconds);
    if (engine::Node* lid = _lid.Get())
        _lidTween = engine::Tween::LocalRotate(*lid, _lidOpenAngles, _lidOpenSeconds)
                        .SetDelay(_lidOpenDelay)
                        .SetEase(engine::Ease::OutBack);
}

// Tweens are stopped before the pose is written, or a running one could overwrite it on its next
// step.
void LootBoxAnimator::ResetAnim() {
    common::TweenExtensions::KillIfValid(_drop);
    common::TweenExtensions::KillIfValid(_shake);
    common::TweenExtensions::KillIfValid(_lidTween);
    if (engine::Node* lid = _lid.Get()) lid->SetLocalRotation(_lidClosed);
    if (engine::Node* chest = _lootBox.Get()) {
        chest->SetLocalScale(_restScale);
        chest->SetLocalRotation(_restRotation);
        chest->SetActive(false);
    }
}

}  // namespace game::shared
