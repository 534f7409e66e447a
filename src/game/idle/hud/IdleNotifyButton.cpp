/*
 * Passes badge and block requests on to the linked scene objects, skipping each link that is
 * empty.
 */
#include "game/idle/hud/IdleNotifyButton.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/shared/hud/NotifyLabel.h"

namespace game::idle {

void IdleNotifyButton::ShowNotify(bool show) {
    if (_notifyLabel) _notifyLabel->Show(show);
}

void IdleNotifyButton::ShowNotifyImmediate(bool show) {
    if (_notifyLabel) _notifyLabel->ShowImmediate(show);
}

void IdleNotifyButton::Block(bool block) {
    if (Button) Button->Interactable = !block;
    // Toggles the badge's node rather than calling Show, so unblocking does not itself request a
    // badge.
    if (_notifyLabel) _notifyLabel->GetNode().SetActive(!block);
    if (_blockView) _blockView->SetActive(block);
}

}  // namespace game::idle
