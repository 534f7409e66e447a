// Hands reports to the analytics service: names the event after its kind and types every parameter value.
#pragma once

#include <string_view>

#include "common/platform/analytics/AnalyticEventType.h"
#include "common/platform/analytics/AnalyticsParameter.h"
#include "common/platform/analytics/IAnalyticsService.h"

namespace common {

/// Static, as the whole game reports from anywhere. Nothing is queued: with no service set a report is dropped.
class CustomAnalyticsSender final {
public:
    /// The table of a report without parameters.
    static const AnalyticsParams Empty;

    /// Not owned; it must stay alive until it is replaced or cleared with null. The root sets it at start-up.
    static void SetService(IAnalyticsService* service);
    static IAnalyticsService* Service();

    /// The event named after `type` (its number for a value without a name), parameters in the table's order.
    static void SendAnalytics(AnalyticEventType type, const AnalyticsParams& parameters);
    /// One parameter whose name is the value's text.
    static void SendAnalytics(AnalyticEventType type, const AnalyticsValue& value);
    static void SendAnalytics(AnalyticEventType type);
    /// The event `eventName` with the one text parameter "view".
    static void LogView(std::string_view eventName, std::string_view value);

    /// Text stays text; 32- and 64-bit integers become integers; a float becomes a double; a double is first
    /// rounded to single precision; anything else (enumerations, booleans) is sent as its text.
    static AnalyticsParameter CreateAnalyticsParam(std::string_view name, const AnalyticsValue& value);

private:
    static void Send(std::string_view name, const AnalyticsParams& parameters);
};

}  // namespace common
