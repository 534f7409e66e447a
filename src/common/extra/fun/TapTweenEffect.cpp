/*
 * Starts the chosen effect on a press; an assigned reference is kept, and without any effect
 * presses do nothing.
 */
#include "common/extra/fun/TapTweenEffect.h"

#include "engine/scene/Node.h"

namespace common {

void TapTweenEffect::Awake() {
    if (!TweenEffectObjectRef) TweenEffectObjectRef = GetNode().GetComponent<TweenEffectObject>();
}

void TapTweenEffect::OnPointerDown(engine::PointerEvent& /*event*/) {
    if (TweenEffectObjectRef) TweenEffectObjectRef->Play();
}

}  // namespace common
