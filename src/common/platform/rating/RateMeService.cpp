/*
 * Links the rating prompt to analytics: answers come back through a callback and are turned into
 * text for a RateUs report. Custom events take the other direction, with a report sent first and
 * the prompt's count raised after it.
 */
#include "common/platform/rating/RateMeService.h"

#include "common/platform/analytics/CustomAnalyticsService.h"

namespace common {

void RateMeService::TryToOpenRateMe() {
    // The callback captures this service and may run long after the call returns, or not at all if
    // the prompt declines, so the service must outlive a prompt that is waiting for an answer.
    _prompt->TryShow([this](RateMeOutcome outcome, std::string_view message) { ProcessAnalytics(outcome, message); });
}

void RateMeService::ProcessAnalytics(RateMeOutcome option, std::string_view message) {
    CustomAnalyticsService::SendRateUsShowAnalytics(AnalyticsText(option, message));
}

void RateMeService::TriggerRateMeCustomEvent() {
    CustomAnalyticsService::SendRateUsShowAnalytics(CustomEventText);
    _prompt->IncreaseCustomEventCount();
}

std::string RateMeService::AnalyticsText(RateMeOutcome option, std::string_view message) {
    // Only a native failure includes the message; for the other outcomes it is ignored.
    switch (option) {
        case RateMeOutcome::Rated:
            return "Rate [Rated]";
        case RateMeOutcome::NotNow:
            return "Rate [Not Now]";
        case RateMeOutcome::Never:
            return "Rate [Never]";
        case RateMeOutcome::NativeSuccess:
            return "Rate [Native Success]";
        case RateMeOutcome::NativeFailed:
            return "Rate [Native Failed] Message [" + std::string(message) + "]";
    }
    return {};
}

}  // namespace common
