/*
 * Drives a `ShineImage` with one endless sequence whose five joined tweens write its colour,
 * location, tilt, width and glow. `Awake` must run before `Animate`, as it works out the time of
 * the there-and-back tweens. The keyword decides whether the glint shows, apart from the tweens
 * that move it.
 */
#include "common/extra/fun/ShineTweenAnimator.h"

#include "common/extra/fun/ShineImage.h"
#include "engine/async/Sequence.h"
#include "engine/async/Tween.h"
#include "engine/scene/Node.h"

namespace common {

void ShineTweenAnimator::Awake() {
    // Each there-and-back tween plays two loops, so half the sweep each: 0.5 s gives 0.25 s out
    // and 0.25 s back.
    _backTweenTime = _shineTime * 0.5f;
    if (_renderer) _renderer->SetKeyword(ShineKeyword, false);
}

void ShineTweenAnimator::ApplyColor(float t) {
    _colorPercent = t;
    if (_renderer) _renderer->ShineColor = _color.Evaluate(t);
}

void ShineTweenAnimator::Animate() {
    if (_renderer) _renderer->SetKeyword(ShineKeyword, true);
    // The old sweep ends before the new one is built, so two never write the same fields at once.
    if (_tween.IsActive()) _tween.Kill(true);
    const engine::Handle<ShineImage> shine = _renderer;
    // Writes one property of the glint; does nothing once it has gone.
    auto write = [shine](float ShineImage::* property) {
        // The handle is captured by value and looked up on each write, as the glint may be
        // destroyed while the sweep runs.
        return [shine, property](float value) {
            if (ShineImage* image = shine.Get()) image->*property = value;
        };
    };
    auto bounce = [this](float from, float to, auto set) {
        return engine::Tween::Value<float>(from, to, _backTweenTime, set)
            .SetEase(engine::Ease::Linear)
            .SetLoops(2, engine::LoopType::Yoyo);
    };
    engine::Sequence sweep = engine::Tween::NewSequence();
    sweep
        .Join(engine::Tween::Value<float>(0, 1, _shineTime, [this](float t) { ApplyColor(t); })
                  .SetEase(engine::Ease::Linear))
        .Join(engine::Tween::Value<float>(0, 1, _shineTime, write(&ShineImage::ShineLocation))
                  .SetEase(engine::Ease::Linear))
        .Join(bounce(_startAngle, _maxAngle, write(&ShineImage::ShineRotate)))
        .Join(bounce(_startWidth, _maxWidth, write(&ShineImage::ShineWidth)))
        .Join(bounce(_startGlow, _maxGlow, write(&ShineImage::ShineGlow)));
    // The parts are linear, so `_ease` shapes the sweep as a whole. The colour callback captures
    // `this`, hence the tie to this component's life.
    sweep.SetEase(_ease).SetLoops(-1, _loopType).SetOwner(Life());
    _tween = sweep;
}

void ShineTweenAnimator::Stop() {
    if (_renderer) _renderer->SetKeyword(ShineKeyword, false);
    if (_tween.IsActive()) _tween.Kill(true);
}

}  // namespace common
