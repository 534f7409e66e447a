// The economy's analytics reports, sent through the game's analytics catalogue.
#pragma once

#include "common/platform/analytics/IAnalyticsReports.h"
#include "engine/inject/Deps.h"

namespace common {

/// Bind it as IAnalyticsReports in place of NoAnalyticsReports.
class CustomAnalyticsReports final : public IAnalyticsReports {
public:
    using Interfaces = engine::Implements<IAnalyticsReports>;

    void SendUpgradeAnalytics(StatType stat, std::int32_t level, PlayerCarModel car) override;
    void SendRatingAnalytics(float rating, PlayerCarModel car) override;
};

}  // namespace common
