/*
 * Shows one stat upgrade and decides whether its button can be pressed. A refresh stores the maxed
 * and affordable flags, and blocking stores its own; both then pass through one method that
 * combines the flags into interactivity and tint. Awake must have read the authored colours first,
 * since the later colours are derived from them.
 */
#include "game/idle/hud/IdleUpgradeButton.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/shared/formatting/PriceValidator.h"

namespace game::idle {

void IdleUpgradeButton::Awake() {
    if (_labelText) _labelColorDefault = _labelText->Color;
    if (Button)
        if (engine::Graphic* face = Button->TargetGraphic.Get()) _imageColor = face->Color;
}

void IdleUpgradeButton::Refresh(int level, const boost::multiprecision::cpp_int& price, const std::string& info,
                                bool isMaxLevel, bool isEnoughCurrency) {
    // The flags are stored before the interaction update below, which reads them and not the
    // arguments.
    _isEnoughCurrency = isEnoughCurrency;
    _isMaxLevel = isMaxLevel;
    UpdateEnoughCurrency(isEnoughCurrency);
    UpdateButtonInteraction();
    if (_infoText) _infoText->Text = info;
    if (isMaxLevel) {
        // With a cap of 10, a maxed button is given level 11 and shows "LEVEL 10".
        if (_levelText) _levelText->Text = fmt::format("LEVEL {}", level - 1);
        if (_priceText) _priceText->Text = "MAX";
    } else {
        if (_levelText) _levelText->Text = fmt::format("LEVEL {}", level);
        if (_priceText) _priceText->Text = "$ " + shared::PriceValidator::AsInGamePrice(price);
    }
}

void IdleUpgradeButton::UpdateEnoughCurrency(bool isEnoughCurrency) {
    if (_notEnoughCurrencyPriceBackView) _notEnoughCurrencyPriceBackView->SetActive(!isEnoughCurrency);
    if (_labelText) _labelText->Color = isEnoughCurrency ? _labelColorDefault : LabelColorBlocked;
}

// Needed after any change to the maxed or blocked flag, so that unblocking cannot re-enable a
// maxed button.
void IdleUpgradeButton::UpdateButtonInteraction() {
    const bool interactable = !_isMaxLevel && !_isBlocked;
    if (!Button) return;
    Button->Interactable = interactable;
    if (!interactable) return;
    // The tint starts from the authored colour each time, so repeated refreshes do not darken the
    // face: a red of 0.8 becomes 0.56 when short of money, and 0.8 again once affordable.
    if (engine::Graphic* face = Button->TargetGraphic.Get())
        face->Color = _imageColor * (_isEnoughCurrency ? glm::vec4(1.0f) : ImageColorNotEnoughCurrency);
}

void IdleUpgradeButton::Block(bool block) {
    _isBlocked = block;
    if (_blockView) _blockView->SetActive(block);
    UpdateButtonInteraction();
}

}  // namespace game::idle
