/*
 * Writes the bought and total counts, such as "3 / 12", and passes blocking on to the wrapped
 * button, skipping an unset handle.
 */
#include "game/idle/hud/TuningPanelOpenButton.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "game/idle/hud/IdleNotifyButton.h"

namespace game::idle {

void TuningPanelOpenButton::SetTuningProgress(int purchased, int total) {
    if (_tuningProgress) _tuningProgress->Text = fmt::format("{} / {}", purchased, total);
}

void TuningPanelOpenButton::Block(bool block) {
    if (NotifyButton) NotifyButton->Block(block);
}

}  // namespace game::idle
