/*
 * Subscribes to the billing's price changes on waking and writes the current price to the labels
 * at start and after each change, until destroyed.
 */
#include "game/shared/currencies/PriceTextSetter.h"

#include <string>

#include "engine/ui/Label.h"

namespace game::shared {

void PriceTextSetter::Awake() {
    if (ResourceBilling* billing = Billing.Get())
        _priceChanges =
            billing->OnPriceChanged().Subscribe([this](std::int32_t price) { ResourceBilling_OnPriceChanged(price); });
}

void PriceTextSetter::Start() {
    // The subscription hears only later changes, so the initial price has to be written here.
    if (_isSetPriceOnStart) SetPriceToText();
}

void PriceTextSetter::OnDestroy() {
    _priceChanges.Dispose();
}

void PriceTextSetter::ResourceBilling_OnPriceChanged(std::int32_t) {
    SetPriceToText();
}

void PriceTextSetter::SetPriceToText() {
    const ResourceBilling* billing = Billing.Get();
    // Without a billing the labels keep their text.
    if (!billing) return;
    const std::string price = std::to_string(billing->Price());
    if (engine::Label* text = Text.Get()) text->Text = price;
    if (engine::Label* text = WorldText.Get()) text->Text = price;
}

}  // namespace game::shared
