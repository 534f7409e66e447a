/*
 * Plays appearing and disappearing through one held tween: both requests end the previous one,
 * then store their own in `_tween`. The async forms start the same effects and wait for their
 * completion.
 */
#include "common/extra/fun/AppearAnimator.h"

#include "common/extensions/TweenExtensions.h"
#include "common/extra/fun/TweenEffectObject.h"
#include "engine/async/Tween.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace common {

void AppearAnimator::KillPreviousTween() {
    TweenExtensions::RewindAndKillIfValid(_tween);
    // Cleared so that `AppearEffect` returns an empty handle, not the ended tween, when there is
    // no `_tweenEffect`.
    _tween = {};
}

engine::TweenHandle AppearAnimator::AppearEffect() {
    KillPreviousTween();
    if (_appearParticle) _appearParticle->Play();
    if (_tweenEffect) _tween = _tweenEffect->Play();
    return _tween;
}

engine::Task<> AppearAnimator::AppearEffectAsync() {
    co_await AppearEffect().Completion();
}

engine::TweenHandle AppearAnimator::DisappearEffect(float time) {
    KillPreviousTween();
    // InBack first overshoots backwards, so the node swells slightly before it shrinks.
    _tween = engine::Tween::Scale(GetNode(), 0.0f, time).SetEase(engine::Ease::InBack).SetOwner(Life());
    return _tween;
}

engine::Task<> AppearAnimator::DisappearEffectAsync(float time) {
    co_await DisappearEffect(time).Completion();
}

}  // namespace common
