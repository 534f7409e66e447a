/*
 * Punches the button's scale on a press, holding one tween at a time. The node's button is looked
 * up once, on waking; without one, nothing plays.
 */
#include "common/extra/fun/TweenButtonScale.h"

#include "common/extensions/TweenExtensions.h"
#include "engine/async/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace common {

void TweenButtonScale::Awake() {
    _button = GetNode().GetComponent<engine::Button>();
}

void TweenButtonScale::PlayAnimation() {
    // Completing the old punch first lets the new one start from the rest scale, not a swollen
    // one.
    TweenExtensions::KillIfValid(_tween, true);
    if (!_button) return;
    _tween = engine::Tween::PunchScale(_button->GetNode(), glm::vec3(_scale), PunchSeconds, 0, 0);
}

void TweenButtonScale::OnDestroy() {
    TweenExtensions::KillIfValid(_tween, true);
    _tween = {};
}

}  // namespace common
