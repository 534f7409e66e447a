/*
 * Shows and hides a window through its canvas group, leaving its node active. Show subscribes to
 * updates last; Hide cleans up before it unsubscribes.
 */
#include "game/shared/windows/BaseWindow.h"

#include "common/extensions/TweenExtensions.h"
#include "engine/async/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace game::shared {

void BaseWindow::Show() {
    if (engine::CanvasGroup* group = _group.Get()) {
        group->Alpha = 1;
        group->Interactable = true;
        group->BlocksRaycasts = true;
    }
    if (_animatedPanel) PlayAppear();
    SubscribeUpdates();
}

void BaseWindow::Hide() {
    if (engine::CanvasGroup* group = _group.Get()) {
        group->Alpha = 0;
        group->Interactable = false;
        group->BlocksRaycasts = false;
    }
    Cleanup();
    UnsubscribeUpdates();
}

// Needs both visibility and raycast blocking: alpha 0.3 with raycasts blocked counts as shown, and
// a window without a group never does.
bool BaseWindow::Shown() const {
    const engine::CanvasGroup* group = _group.Get();
    return group && group->Alpha > 0 && group->BlocksRaycasts;
}

void BaseWindow::PlayAppear() {
    // Completing the old swell first puts the panel back at its rest scale, so that the new one starts from there.
    common::TweenExtensions::KillIfValid(_tween, true);
    _tween = engine::Tween::PunchScale(*_animatedPanel, glm::vec3(PunchScale), PunchSeconds, 0, 0);
}

void BaseWindow::OnDestroy() {
    // Ends the swell without completing it, unlike PlayAppear, as the window is going away.
    common::TweenExtensions::KillIfValid(_tween, false);
    UnsubscribeUpdates();
    Cleanup();
    Dispose();
}

}  // namespace game::shared
