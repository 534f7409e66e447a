/*
 * Switches the curtain's node on and off and drives its alpha, with `_tween` holding the one fade.
 * Showing and hiding both stop that tween first, so an earlier fade can neither change the alpha
 * afterwards nor switch off a curtain shown since.
 */
#include "common/framework/scenes/LoadingCurtain.h"

#include <cmath>

#include "common/extensions/TweenExtensions.h"
#include "engine/async/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace common {

void LoadingCurtain::Show() {
    TweenExtensions::KillIfValid(_tween);
    if (!_curtain) return;
    _curtain->GetNode().SetActive(true);
    _curtain->Alpha = 1;
}

void LoadingCurtain::Hide() {
    TweenExtensions::KillIfValid(_tween);
    if (!_curtain) return;
    // The callbacks copy the handle and test it on each call, as the group may be gone before the
    // fade ends.
    engine::Handle<engine::CanvasGroup> group = _curtain;
    _tween = engine::Tween::Fade([group] { return group ? group->Alpha : 0.0f; },
                                 [group](float alpha) {
                                     if (group) group->Alpha = alpha;
                                 },
                                 0.0f, FadeSeconds)
                 .SetUpdate(engine::TweenClock::Unscaled)
                 .SetOwner(Life())
                 .OnComplete([group] {
                     if (group) group->GetNode().SetActive(false);
                 });
}

void LoadingCurtain::HideImmediate() {
    TweenExtensions::KillIfValid(_tween);
    if (!_curtain) return;
    _curtain->GetNode().SetActive(false);
    _curtain->Alpha = 0;
}

void LoadingCurtain::Update() {
    // The spacing is the divisor of `fmod` below, which gives NaN for zero.
    if (!_stripes || !_curtain || !_curtain->GetNode().ActiveInHierarchy() || _stripeSpacing <= 0) return;
    // Wrapping by one spacing is invisible because the stripes repeat. At speed 240 and spacing
    // 120, frames of 0.125 s give 30, 60, 90 and then 0.
    _stripeOffset = std::fmod(_stripeOffset + GetWorld().GetTime().UnscaledDeltaTime * _stripeSpeed, _stripeSpacing);
    _stripes->AnchoredPosition.x = -_stripeOffset;
}

}  // namespace common
