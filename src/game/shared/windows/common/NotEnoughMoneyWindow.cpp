/*
 * Sets the window's kind and links its close button to the caller's action, a link that Cleanup
 * cuts by removing every click listener.
 */
#include "game/shared/windows/common/NotEnoughMoneyWindow.h"

#include "engine/ui/Button.h"
#include "game/shared/windows/WindowSetup.h"

namespace game::shared {

void NotEnoughMoneyWindow::Initialize() {
    Type = common::WindowType::NotEnoughMoney;
}

void NotEnoughMoneyWindow::Setup(std::function<void()> onClose) {
    WindowSetup::Listen(_closeButton, std::move(onClose), Life());
}

void NotEnoughMoneyWindow::Cleanup() {
    if (_closeButton) _closeButton->RemoveAllClickListeners();
}

}  // namespace game::shared
