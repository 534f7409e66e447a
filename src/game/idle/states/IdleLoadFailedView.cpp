/*
 * Fills in the reason before switching the panel on, and skips whichever of the two handles is
 * empty.
 */
#include "game/idle/states/IdleLoadFailedView.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace game::idle {

void IdleLoadFailedView::Show(std::string_view reason) {
    if (_reason) _reason->Text = std::string(reason);
    if (_panel) _panel->SetActive(true);
}

bool IdleLoadFailedView::Shown() const {
    return _panel && _panel->ActiveInHierarchy();
}

}  // namespace game::idle
