/*
 * Both `Play` forms share the base class's single tween, so while a ring plays, asking for one on
 * another node returns the running ring and leaves that node still. Taps and disabling rewind it.
 */
#include "common/extra/fun/RingingEffectObject.h"

#include "engine/scene/Node.h"

namespace common {

engine::TweenHandle RingingEffectObject::Play() {
    return Play(GetNode());
}

engine::TweenHandle RingingEffectObject::Play(engine::Node& targetTransform) {
    return KeepOrApply(RingingParams, targetTransform);
}

void RingingEffectObject::Click() {
    if (StopPulseOnClick) Stop(true);
}

void RingingEffectObject::OnPointerDown(engine::PointerEvent& /*event*/) {
    Click();
}

void RingingEffectObject::OnEnable() {
    if (PlayWhenEnabled) Play();
}

void RingingEffectObject::OnDisable() {
    Stop(true);
}

}  // namespace common
