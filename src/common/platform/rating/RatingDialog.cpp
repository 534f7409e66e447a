/*
 * Holds one pending answer callback while open; a second Open leaves the first opener's callback
 * in place.
 */
#include "common/platform/rating/RatingDialog.h"

#include <utility>

namespace common {

void RatingDialog::Open(AnswerCallback onAnswer) {
    if (_open) return;
    _open = true;
    _onAnswer = std::move(onAnswer);
}

void RatingDialog::Answer(RateMeOutcome outcome) {
    if (!_open) return;
    // Closed and emptied before the callback runs, so the callback may open the dialog again.
    _open = false;
    const AnswerCallback onAnswer = std::exchange(_onAnswer, {});
    if (onAnswer) onAnswer(outcome);
}

}  // namespace common
