/*
 * Turns each click of the button into a three-step scale sequence.
 */
#include "common/extra/fun/BumpButton.h"

#include "common/extensions/TweenExtensions.h"
#include "engine/async/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace common {

void BumpButton::Awake() {
    // Taken once, before any bump, so that clicks during a bump cannot make the size drift.
    if (_button) _baseScale = _button->GetNode().LocalScale();
}

void BumpButton::OnEnable() {
    if (_button) _clicks = _button->Clicked().Subscribe([this] { AnimateBump(); });
}

void BumpButton::OnDisable() {
    _clicks.Dispose();
}

void BumpButton::AnimateBump() {
    TweenExtensions::KillIfValid(_sequence);
    if (!_button) return;
    engine::Node& node = _button->GetNode();
    _sequence = engine::Tween::NewSequence();
    // Factors apply to the rest scale: from 2 the steps reach 2.2, 1.8 and 2. The last must be 1
    // to end at rest.
    for (const float factor : {1.1f, 0.9f, 1.0f})
        _sequence.Append(engine::Tween::Scale(node, _baseScale * factor, StepSeconds).SetEase(engine::Ease::OutSine));
    _sequence.SetUpdate(engine::TweenClock::Unscaled).SetOwner(Life());
}

}  // namespace common
