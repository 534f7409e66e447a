/*
 * Canvas and raycaster are switched and read separately, through handles that may be empty; an
 * empty one reads as disabled.
 */
#include "game/shared/hud/InteractableCanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace game::shared {

void InteractableCanvas::Enable(bool enable) {
    if (Canvas) Canvas->SetEnabled(enable);
}

void InteractableCanvas::EnableRaycaster(bool enable) {
    if (Raycaster) Raycaster->SetEnabled(enable);
}

bool InteractableCanvas::IsEnabled() const {
    return Canvas && Canvas->Enabled();
}

bool InteractableCanvas::IsRaycasterEnabled() const {
    return Raycaster && Raycaster->Enabled();
}

}  // namespace game::shared
