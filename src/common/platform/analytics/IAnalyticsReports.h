// The analytics reports that the economy sends: stat levels reached and car ratings reached.
#pragma once

#include <cstdint>

#include "common/data/configs/PlayerCarModel.h"
#include "common/data/configs/StatType.h"

namespace common {

/// The analytics service implements it and sends "Upgrade_attribute" and "Rating" events; until then the
/// container binds `NoAnalyticsReports`. Main thread only.
class IAnalyticsReports {
public:
    virtual ~IAnalyticsReports() = default;

    /// A stat reached `level` (a multiple of ten) on the car of `car`.
    virtual void SendUpgradeAnalytics(StatType stat, std::int32_t level, PlayerCarModel car) = 0;
    /// The car reached `rating`; the event carries it rounded up to a whole number.
    virtual void SendRatingAnalytics(float rating, PlayerCarModel car) = 0;
};

/// Sends nothing.
class NoAnalyticsReports final : public IAnalyticsReports {
public:
    void SendUpgradeAnalytics(StatType, std::int32_t, PlayerCarModel) override {}
    void SendRatingAnalytics(float, PlayerCarModel) override {}
};

}  // namespace common
