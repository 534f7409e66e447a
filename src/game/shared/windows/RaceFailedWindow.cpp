/*
 * Ties the two buttons to the caller's actions in `Setup` and frees them again in `Cleanup`, which
 * runs on each hide.
 */
#include "game/shared/windows/RaceFailedWindow.h"

#include "engine/ui/Button.h"
#include "game/shared/windows/WindowSetup.h"

namespace game::shared {

void RaceFailedWindow::Initialize() {
    Type = common::WindowType::RaceFailedPopUp;
}

void RaceFailedWindow::Setup(std::function<void()> onTryAgain, std::function<void()> onReturn) {
    WindowSetup::Listen(TryAgainButton, std::move(onTryAgain), Life());
    WindowSetup::Listen(ReturnButton, std::move(onReturn), Life());
}

void RaceFailedWindow::Cleanup() {
    // The window is reused, so the actions of one lost race must be gone before the next `Setup`.
    if (TryAgainButton) TryAgainButton->RemoveAllClickListeners();
    if (ReturnButton) ReturnButton->RemoveAllClickListeners();
}

}  // namespace game::shared
