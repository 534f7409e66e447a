/*
 * Shows one stat with its extra levels and ties the get and cancel buttons to the caller's actions
 * until the window is hidden.
 */
#include "game/shared/windows/RewardedOfferWindow.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/shared/windows/WindowSetup.h"

namespace game::shared {

void RewardedOfferWindow::Initialize() {
    Type = common::WindowType::GarageRewardOffer;
}

void RewardedOfferWindow::Setup(std::string statName, int levelUp, std::shared_ptr<engine::Sprite> icon,
                                std::function<void()> onGet, std::function<void()> onCancel) {
    WindowSetup::Write(_statName, std::move(statName));
    // The plus sign is fixed text, so `levelUp` is meant to be positive: 2 shows as "+2", but -1
    // would show as "+-1".
    WindowSetup::Write(_statLevel, fmt::format("+{}", levelUp));
    if (_icon && icon) _icon->Sprite = std::move(icon);
    WindowSetup::Listen(GetButton, std::move(onGet), Life());
    WindowSetup::Listen(CancelButton, std::move(onCancel), Life());
}

// Frees the buttons only; the texts and the picture stay until the next `Setup` writes over them.
void RewardedOfferWindow::Cleanup() {
    if (GetButton) GetButton->RemoveAllClickListeners();
    if (CancelButton) CancelButton->RemoveAllClickListeners();
}

}  // namespace game::shared
