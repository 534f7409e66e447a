/*
 * Keeps the race button's progress text, tint, badge and glint in step with three inputs: rating,
 * blocking and completion. Blocking and completion are remembered as flags, and the button accepts
 * clicks only while neither is set. Completion is never cleared here.
 */
#include "game/idle/hud/RaceStartButton.h"

#include <fmt/format.h>

#include "common/extra/fun/ShineTweenAnimator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/idle/hud/IdleUIConstants.h"
#include "game/shared/hud/NotifyLabel.h"

namespace game::idle {

void RaceStartButton::Awake() {
    if (_image) _imageColor = _image->Color;
}

void RaceStartButton::SetRaceNumber(int currentRace, int totalCount) {
    if (_raceProgress) _raceProgress->Text = fmt::format("{}/{}", currentRace, totalCount);
}

void RaceStartButton::SetEnoughRating(bool isEnough) {
    if (_image)
        _image->Color =
            _imageColor * (isEnough ? IdleUIConstants::CanRaceButtonColor : IdleUIConstants::UnableToRaceButtonColor);
    if (_label) _label->Show(isEnough && !_isBlocked);
    // A glint already running is left alone, so frequent rating updates do not restart its sweep.
    if (isEnough && _shineTweenAnimator && !_shineTweenAnimator->IsAnimating()) _shineTweenAnimator->Animate();
}

// The flag is set before the interaction update, which reads it; a later unblocking then leaves
// the button disabled. With 12 races the progress reads "12/12".
void RaceStartButton::SetCompletedView(int raceCount) {
    _isCompleted = true;
    if (_raceProgress) _raceProgress->Text = fmt::format("{}/{}", raceCount, raceCount);
    if (_raceLabel) _raceLabel->Text = CompletedText;
    if (_label) _label->Show(false);
    UpdateInteraction();
}

void RaceStartButton::Block(bool block) {
    _isBlocked = block;
    if (Button) Button->Interactable = !block;
    if (_blockView) _blockView->SetActive(block);
    // Unblocking has no counterpart to this branch: the badge and the glint return with the next
    // call that reports enough rating.
    if (block) {
        if (_label) _label->Show(false);
        if (_shineTweenAnimator && _shineTweenAnimator->IsAnimating()) _shineTweenAnimator->Stop();
    }
    // Has the last word on interactivity, because the assignment above looks at blocking alone and
    // would enable a completed button.
    UpdateInteraction();
}

void RaceStartButton::UpdateInteraction() {
    if (Button) Button->Interactable = !_isBlocked && !_isCompleted;
}

}  // namespace game::idle
