// The analytics service as the game sees it: one operation that logs a named event with typed parameters.
#pragma once

#include <span>
#include <string_view>

#include "common/platform/analytics/AnalyticsParameter.h"

namespace common {

/// Called on the main thread, at once for each report; the service may keep, send or drop it as it likes.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
};

}  // namespace common
