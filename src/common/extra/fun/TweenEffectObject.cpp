/*
 * Keeps one tween and a pending-stop flag for the effect components: a soft stop sets the flag,
 * and playing again clears it.
 */
#include "common/extra/fun/TweenEffectObject.h"

#include "common/extensions/TweenExtensions.h"
#include "common/extra/fun/TweenEffects.h"

namespace common {

engine::TweenHandle TweenEffectObject::KeepOrApply(const TweenEffect& effect, engine::Node& transform) {
    if (_tween.IsActive() && _tween.IsPlaying()) {
        _isWaitingForKill = false;
        return _tween;
    }
    // Rewinding must come before `Apply`, since many effects take the node's current pose as their
    // rest.
    StopHeld(true);
    DropHeld();
    _isWaitingForKill = false;
    _tween = effect.Apply(transform);
    _tween.SetOwner(Life());
    return _tween;
}

void TweenEffectObject::StopHeld(bool fastStop) {
    if (!_tween.IsActive()) return;
    if (fastStop) {
        _tween.Rewind();
        return;
    }
    _isWaitingForKill = true;
    // The flag is read when the loop ends, so a `Play` before then cancels the stop.
    _tween.OnStepComplete([this] {
        if (_isWaitingForKill) StopHeld(true);
    });
}

void TweenEffectObject::DropHeld() {
    TweenExtensions::RewindAndKillIfValid(_tween);
    _tween = {};
}

}  // namespace common
