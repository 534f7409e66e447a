// What one request for a rewarded ad hears about the ad it asked for.
#pragma once

#include <functional>

namespace common {

/// Each runs at most once, and only for the ad that this request showed; any may be left empty.
struct RewardedHandlers {
    /// Watched to the end: the one place to grant the reward.
    std::function<void()> OnEarned;
    /// Closed before the end.
    std::function<void()> OnCancelled;
    /// No ad could be shown; the request is dropped and nothing else follows.
    std::function<void()> OnFailed;
    /// The ad has gone, after OnEarned or OnCancelled.
    std::function<void()> OnHidden;
};

}  // namespace common
