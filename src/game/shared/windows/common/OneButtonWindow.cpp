/*
 * Setup hands the close button's clicks to the caller's action, and Cleanup removes all listeners
 * before the next opening.
 */
#include "game/shared/windows/common/OneButtonWindow.h"

#include "engine/ui/Button.h"
#include "game/shared/windows/WindowSetup.h"

namespace game::shared {

void OneButtonWindow::Setup(std::function<void()> onClose) {
    WindowSetup::Listen(_closeButton, std::move(onClose), Life());
}

void OneButtonWindow::Cleanup() {
    if (_closeButton) _closeButton->RemoveAllClickListeners();
}

}  // namespace game::shared
