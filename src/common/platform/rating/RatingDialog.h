// The game's own rating dialog: rate now, not now, or never.
#pragma once

#include <functional>

#include "common/platform/rating/RateMeOutcome.h"

namespace common {

/// The logic of the dialog; a view shows it while IsOpen and forwards its three buttons to Answer.
class RatingDialog final {
public:
    using AnswerCallback = std::function<void(RateMeOutcome)>;

    /// Does nothing while open.
    void Open(AnswerCallback onAnswer);
    /// Closes the dialog and hands `outcome` (Rated, NotNow or Never) to the opener, once. Nothing while closed.
    void Answer(RateMeOutcome outcome);
    bool IsOpen() const { return _open; }

private:
    AnswerCallback _onAnswer;
    bool _open = false;
};

}  // namespace common
