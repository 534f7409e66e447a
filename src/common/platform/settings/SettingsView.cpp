/*
 * Shows and hides a panel through its canvas group and its scale. Showing switches the group on at
 * once and lets a tween grow the panel, while hiding sets the scale to 0 directly, so the next
 * showing grows from nothing.
 */
#include "common/platform/settings/SettingsView.h"

#include "engine/async/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace common {

void SettingsView::ShowSettingsPanel() {
    if (_group) {
        _group->Alpha = 1;
        _group->BlocksRaycasts = true;
        _group->Interactable = true;
    }
    FinishTween();
    if (_panel)
        _tween = engine::Tween::Scale(*_panel, 1.0f, ShowSeconds)
                     .SetEase(engine::Ease::OutBack)
                     .SetUpdate(engine::TweenClock::Unscaled);
}

void SettingsView::HideSettingsPanel() {
    if (_group) {
        _group->Alpha = 0;
        _group->BlocksRaycasts = false;
        _group->Interactable = false;
    }
    // Must come before the scale is set: finishing a running growth puts the panel at 1, which
    // would otherwise undo the 0.
    FinishTween();
    if (_panel) _panel->SetLocalScale(glm::vec3(0));
}

void SettingsView::Wire(engine::Handle<engine::CanvasGroup> group, engine::Handle<engine::Node> panel) {
    _group = std::move(group);
    _panel = std::move(panel);
}

void SettingsView::FinishTween() {
    _tween.Kill(true);
    _tween = {};
}

}  // namespace common
