/*
 * Keeps the logical state apart from the drawn one: `SetIsOn` changes `_on` and notifies at once,
 * while `Update` moves `_blend` towards it and `ShowState` applies that to the graphics.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    _blend = _on ? 1.0f : 0.0f;
    ShowState(_blend);
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == _on) return;
    _on = on;
    // While inactive there is no slide; the blend jumps to its end.
    if (!ActiveAndEnabled()) {
        _blend = _on ? 1.0f : 0.0f;
        ShowState(_blend);
    }
    if (notify) _changed.OnNext(_on);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) SetIsOn(!_on);
}

void Toggle::ShowState(float blend) {
    if (Graphic* check = Checkmark.Get()) check->Color.a = blend;
    if (RectTransform* knob = Knob.Get()) knob->AnchoredPosition.x = (blend - 0.5f) * KnobTravel;
    if (Graphic* track = Track.Get()) track->Color = OffColor + (OnColor - OffColor) * blend;
}

void Toggle::Update() {
    Selectable::Update();
    const float goal = _on ? 1.0f : 0.0f;
    if (_blend == goal) return;
    const float step = SlideSeconds > 0 ? GetWorld().GetTime().UnscaledDeltaTime / SlideSeconds : 1.0f;
    // Clamping lands exactly on the goal, which the equality test above relies on to stop.
    _blend = goal > _blend ? std::min(goal, _blend + step) : std::max(goal, _blend - step);
    ShowState(_blend);
}

}  // namespace engine
