/*
 * Mirrors the state of a rewarded-ad card onto its UI by polling it every frame, and sends clicks
 * on the close button back to the card. The card and the widgets may arrive in either order, so
 * both entry points rebuild the click subscription. Missing widgets are skipped.
 */
#include "common/platform/ads/RewardedAdCardView.h"

#include "common/platform/ads/RewardedAdCard.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace common {

void RewardedAdCardView::Construct(RewardedAdCard& card) {
    _card = &card;
    Listen();
}

void RewardedAdCardView::Wire(engine::Handle<engine::CanvasGroup> group, engine::Handle<engine::Label> countdown,
                              engine::Handle<engine::Button> closeButton) {
    _group = std::move(group);
    _countdown = std::move(countdown);
    _closeButton = std::move(closeButton);
    Listen();
}

// Subscribes only once both the card and the button are known. The old subscription is dropped
// first, so a repeated call does not leave one click closing the card twice.
void RewardedAdCardView::Listen() {
    _clicks.Dispose();
    if (_card && _closeButton) _clicks.Add(_closeButton->Clicked().Subscribe([this] { _card->Close(); }));
}

void RewardedAdCardView::Update() {
    // Read once, so the group and the label agree within the frame. True also implies that a card
    // is set, which the label line relies on.
    const bool open = _card && _card->IsOpen();
    if (_group) {
        // Zero alpha only hides the card; the two flags below it stop the hidden card from taking
        // touches.
        _group->Alpha = open ? 1.0f : 0.0f;
        _group->BlocksRaycasts = open;
        _group->Interactable = open;
    }
    if (_countdown) _countdown->Text = open ? _card->CountdownText() : std::string();
}

}  // namespace common
