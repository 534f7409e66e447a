/*
 * Connects the injected reports interface to the static analytics catalogue. It holds no state and
 * passes each argument on unchanged, so parameter names and rounding are decided there.
 */
#include "common/platform/analytics/CustomAnalyticsReports.h"

#include "common/platform/analytics/CustomAnalyticsService.h"

namespace common {

void CustomAnalyticsReports::SendUpgradeAnalytics(StatType stat, std::int32_t level, PlayerCarModel car) {
    CustomAnalyticsService::SendUpgradeAnalytics(stat, level, car);
}

void CustomAnalyticsReports::SendRatingAnalytics(float rating, PlayerCarModel car) {
    CustomAnalyticsService::SendRatingAnalytics(rating, car);
}

}  // namespace common
