/*
 * Passes clicks on three buttons to the dialog and copies the dialog's open state onto a canvas
 * group at each update. Construct and Wire may come in either order, as both subscribe again with
 * whatever is set by then.
 */
#include "common/platform/rating/RatingDialogView.h"

#include "common/platform/rating/RatingDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace common {

void RatingDialogView::Construct(RatingDialog& dialog) {
    _dialog = &dialog;
    Listen();
}

void RatingDialogView::Wire(engine::Handle<engine::CanvasGroup> group, engine::Handle<engine::Button> rateButton,
                            engine::Handle<engine::Button> notNowButton, engine::Handle<engine::Button> neverButton) {
    _group = std::move(group);
    _rateButton = std::move(rateButton);
    _notNowButton = std::move(notNowButton);
    _neverButton = std::move(neverButton);
    Listen();
}

void RatingDialogView::Listen() {
    // Drops the earlier subscriptions first; otherwise the second of Construct and Wire would add
    // to them, and buttons replaced by a new Wire would still answer.
    _clicks.Dispose();
    if (!_dialog) return;
    auto answer = [this](const engine::Handle<engine::Button>& button, RateMeOutcome outcome) {
        // Unset buttons are skipped. The outcome is captured by value because the click comes
        // after this function has returned.
        if (button) _clicks.Add(button->Clicked().Subscribe([this, outcome] { _dialog->Answer(outcome); }));
    };
    answer(_rateButton, RateMeOutcome::Rated);
    answer(_notNowButton, RateMeOutcome::NotNow);
    answer(_neverButton, RateMeOutcome::Never);
}

void RatingDialogView::Update() {
    const bool open = _dialog && _dialog->IsOpen();
    if (!_group) return;
    // The group is hidden by its alpha, so raycasts and interaction must be switched off too, or
    // the invisible dialog could still take clicks.
    _group->Alpha = open ? 1.0f : 0.0f;
    _group->BlocksRaycasts = open;
    _group->Interactable = open;
}

}  // namespace common
