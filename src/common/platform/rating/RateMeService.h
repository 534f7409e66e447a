// Asks the rating prompt to show itself, reports how the player answered, and counts the game's own events for it.
#pragma once

#include <string>
#include <string_view>

#include "common/platform/rating/IRatingPrompt.h"
#include "engine/inject/Deps.h"

namespace common {

/// Keeps nothing: whether the prompt shows is the prompt's decision. Every text goes out as a RateUs report.
class RateMeService final {
public:
    using Inject = engine::Deps<IRatingPrompt&>;

    static constexpr std::string_view CustomEventText = "RateMe | Increase Custom Events";

    explicit RateMeService(IRatingPrompt& prompt) : _prompt(&prompt) {}

    /// Each time the idle game loop starts; returns at once.
    void TryToOpenRateMe();
    /// Sends the answer's text.
    void ProcessAnalytics(RateMeOutcome option, std::string_view message);
    /// Sends CustomEventText, then counts one custom event on the prompt.
    void TriggerRateMeCustomEvent();

    /// "Rate [Rated]", "Rate [Not Now]", "Rate [Never]", "Rate [Native Success]",
    /// "Rate [Native Failed] Message [" + message + "]"; empty for any other value.
    static std::string AnalyticsText(RateMeOutcome option, std::string_view message);

private:
    IRatingPrompt* _prompt;
};

}  // namespace common
