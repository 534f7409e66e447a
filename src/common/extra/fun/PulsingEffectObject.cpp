/*
 * Beats the node through the tween kept by the base class, adding a callback at the start and at
 * each loop's end. Enabling, disabling and taps all go through `Play` and `Stop`.
 */
#include "common/extra/fun/PulsingEffectObject.h"

#include "engine/scene/Node.h"

namespace common {

engine::TweenHandle PulsingEffectObject::Play() {
    // A beat already playing is returned with its pending stop cleared, so the callbacks below go
    // only onto a new tween.
    if (IsPlaying()) return KeepOrApply(PulsingParams, GetNode());
    engine::TweenHandle tween = KeepOrApply(PulsingParams, GetNode());
    tween.OnStart([this] { PlayPulseSound(); }).OnStepComplete([this] { PlayPulseSound(); });
    return tween;
}

void PulsingEffectObject::Click() {
    if (StopPulseOnClick) Stop(true);
}

void PulsingEffectObject::OnPointerDown(engine::PointerEvent& /*event*/) {
    Click();
}

void PulsingEffectObject::OnEnable() {
    if (PlayWhenEnabled) Play();
}

void PulsingEffectObject::OnDisable() {
    Stop(true);
}

}  // namespace common
