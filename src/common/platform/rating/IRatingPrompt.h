// The rating prompt as the game sees it: it decides by its own rules whether to show, and reports the answer.
#pragma once

#include <functional>
#include <string_view>

#include "common/platform/rating/RateMeOutcome.h"

namespace common {

/// Its counters and conditions are its own. Main thread only.
class IRatingPrompt {
public:
    /// The answer and a message (only a native failure has one).
    using AnswerCallback = std::function<void(RateMeOutcome outcome, std::string_view message)>;

    virtual ~IRatingPrompt() = default;

    /// Shows the prompt if its conditions allow and returns at once; `onAnswer` runs when the player answers.
    virtual void TryShow(AnswerCallback onAnswer) = 0;
    /// Counts one of the game's own events towards the conditions.
    virtual void IncreaseCustomEventCount() = 0;
};

}  // namespace common
