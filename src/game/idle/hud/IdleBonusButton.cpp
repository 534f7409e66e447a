/*
 * Fills the button from its bonus data and switches its three looks, all of them through
 * `ShowOnly`; each widget handle is tested before use, so a layout may leave one out.
 */
#include "game/idle/hud/IdleBonusButton.h"

#include <algorithm>

#include "common/data/configs/IdleBonusConfig.h"
#include "common/extensions/CommonExtensions.h"
#include "common/extensions/SpriteExtensions.h"
#include "engine/assets/Catalogue.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace game::idle {

void IdleBonusButton::Setup(const common::IdleBonusData& data) {
    for (const engine::Handle<engine::Label>& label : _labels)
        if (label) label->Text = data.Label;
    if (!data.Icon.Empty()) {
        const engine::Catalogue& catalogue = engine::Catalogue::Of(GetWorld());
        for (const engine::Handle<engine::UiImage>& icon : _icons) {
            if (!icon) continue;
            const auto* rect = icon->GetComponent<engine::RectTransform>();
            // The sprite is sized by the longer side: an icon of 120 by 80 asks for 120, one
            // without a rect for 64. If no sprite comes back, the icon keeps the one it has.
            const float units = rect ? std::max(rect->SizeDelta.x, rect->SizeDelta.y) : 64.0f;
            if (auto sprite = common::SpriteExtensions::FromImageRef(catalogue, data.Icon, units))
                icon->Sprite = std::move(sprite);
        }
    }
    // The suffix goes onto the current name, so a second call would add it twice.
    GetNode().SetName(GetNode().Name() + "_" + data.Label);
    // Has to be set before `IdleGameUI::Setup`, which copies the type into its click stream.
    BonusType = data.Type;
}

// Hiding touches only the given look and brings no other one back, so all three can be hidden at
// once.
void IdleBonusButton::ShowOnly(const engine::Handle<engine::Node>& view, bool show) {
    if (view) view->SetActive(show);
    if (!show) return;
    // The looks are told apart by the address of their handle. Callers must pass the member
    // itself, as a copy would match none of the three and the look just shown would be hidden
    // again.
    for (const engine::Handle<engine::Node>* other : {&_enableToTakeView, &_activeView, &_cooldownView})
        if (other != &view && *other) (*other)->SetActive(false);
}

void IdleBonusButton::ShowReadyToUseView(bool show) {
    ShowOnly(_enableToTakeView, show);
}

void IdleBonusButton::ShowActiveView(bool show) {
    ShowOnly(_activeView, show);
}

void IdleBonusButton::ShowCooldownView(bool show) {
    ShowOnly(_cooldownView, show);
}

void IdleBonusButton::UpdateActiveTimeLeft(float seconds) {
    if (_activeTimeLeft) _activeTimeLeft->Text = common::CommonExtensions::AsClockTime(seconds);
}

void IdleBonusButton::UpdateCooldownTimeLeft(float seconds) {
    if (_coolDownTimeLeft) _coolDownTimeLeft->Text = common::CommonExtensions::AsClockTime(seconds);
}

}  // namespace game::idle
