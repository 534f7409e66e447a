/*
 * Merges the clicks of two buttons into one stream of choices and writes a chest's picture and
 * texts.
 */
#include "game/shared/windows/LootBoxPanel.h"

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/shared/windows/WindowSetup.h"

namespace game::shared {

void LootBoxPanel::Awake() {
    // Subscribed once for the panel's life, so hiding the window does not undo it; listeners
    // cannot tell which button was clicked.
    for (const engine::Handle<engine::Button>& button : {_chestButton, _chooseButton})
        if (button) button->Clicked().Subscribe([this] { _chosen.OnNext(); }).AddTo(Life());
}

void LootBoxPanel::Setup(std::shared_ptr<engine::Sprite> icon, common::LootBoxRarity rarity, std::string description) {
    if (_icon && icon) _icon->Sprite = std::move(icon);
    // The enumerator's own name is shown to the player, so renaming a rarity changes this title.
    WindowSetup::Write(_title, fmt::format("{} Chest", engine::EnumName(rarity)));
    WindowSetup::Write(_description, std::move(description));
}

}  // namespace game::shared
