/*
 * Null is returned both for a type without an entry and for an entry whose handle is empty.
 */
#include "game/shared/hud/MainUI.h"

#include "game/shared/hud/InteractableCanvas.h"

namespace game::shared {

InteractableCanvas* MainUI::CanvasOf(MainCanvasType type) const {
    const auto found = Canvases.find(type);
    return found == Canvases.end() ? nullptr : found->second.Get();
}

}  // namespace game::shared
