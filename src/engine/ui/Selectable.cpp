/*
 * Derives one state from the interactable checks and the press flag, and eases the graphic's tint
 * and the drawn scale towards that state's look. The pointer handlers only change the flag; Update
 * does the easing each frame, and SnapToState skips it.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Awake() {
    if (!TargetGraphic) TargetGraphic = GetComponent<Graphic>();
    SnapToState();
}

// The press is cleared first, so the snap shows the look without it.
void Selectable::OnDisable() {
    _pressed = false;
    SnapToState();
}

Graphic* Selectable::Target() const {
    return TargetGraphic.Get();
}

// Walks from the own node upwards. A group that is not active is passed over entirely, its
// IgnoreParentGroups included.
bool Selectable::IsInteractable() const {
    if (!Interactable) return false;
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const CanvasGroup* group = node->GetComponent<CanvasGroup>();
        if (!group || !group->ActiveAndEnabled()) continue;
        if (!group->Interactable) return false;
        if (group->IgnoreParentGroups) break;
    }
    return true;
}

// Disabled wins over a press still held.
SelectionState Selectable::State() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    return _pressed ? SelectionState::Pressed : SelectionState::Normal;
}

glm::vec4 Selectable::TargetColor() const {
    switch (State()) {
        case SelectionState::Pressed:
            return PressedColor;
        case SelectionState::Disabled:
            return DisabledColor;
        case SelectionState::Normal:
            break;
    }
    return NormalColor;
}

void Selectable::SnapToState() {
    if (Graphic* target = Target()) target->SetTint(TargetColor());
    _scale = State() == SelectionState::Pressed ? PressedScale : 1.0f;
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (IsInteractable()) _pressed = true;
}

void Selectable::OnPointerUp(PointerEvent&) {
    // Cleared without asking whether the control is interactable, so one switched off during a
    // press does not stay pressed.
    _pressed = false;
}

void Selectable::Update() {
    const float seconds = GetWorld().GetTime().UnscaledDeltaTime;
    // The share of the remaining way covered this frame: 0.016 s of a 0.08 s fade is 0.2. A fade
    // of zero jumps at once.
    const float step = FadeSeconds > 0 ? std::min(seconds / FadeSeconds, 1.0f) : 1.0f;
    if (Graphic* target = Target()) {
        const glm::vec4 goal = TargetColor();
        const glm::vec4 now = target->Tint();
        // Covering a share of the rest each time only creeps closer, so a tint near enough in all
        // four channels is set to the goal exactly.
        target->SetTint(glm::all(glm::lessThan(glm::abs(goal - now), glm::vec4(0.002f))) ? goal
                                                                                         : now + (goal - now) * step);
    }
    const float goal = State() == SelectionState::Pressed ? PressedScale : 1.0f;
    _scale = std::abs(goal - _scale) < 0.001f ? goal : _scale + (goal - _scale) * step;
}

}  // namespace engine
