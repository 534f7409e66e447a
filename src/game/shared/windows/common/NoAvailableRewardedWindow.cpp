/*
 * Runs the caller's action on a click of the close button: Setup adds a listener tied to the
 * window's life, and Cleanup removes them all.
 */
#include "game/shared/windows/common/NoAvailableRewardedWindow.h"

#include "engine/ui/Button.h"
#include "game/shared/windows/WindowSetup.h"

namespace game::shared {

void NoAvailableRewardedWindow::Initialize() {
    Type = common::WindowType::NoAvailableRewarded;
}

void NoAvailableRewardedWindow::Setup(std::function<void()> onClose) {
    WindowSetup::Listen(_closeButton, std::move(onClose), Life());
}

void NoAvailableRewardedWindow::Cleanup() {
    if (_closeButton) _closeButton->RemoveAllClickListeners();
}

}  // namespace game::shared
