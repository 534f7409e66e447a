/*
 * Turns a report into a named event with typed parameters and hands it straight to the current
 * analytics service. The public send calls differ only in how they build the name and the table;
 * they all end in one private step that converts the values in order. The service pointer is
 * shared by the whole program and is used without a lock.
 */
#include "common/platform/analytics/CustomAnalyticsSender.h"

#include <vector>

namespace common {
namespace {

IAnalyticsService* ActiveService = nullptr;

// Lets one visit call choose among the lambdas by the type of the held value.
template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};

}  // namespace

const AnalyticsParams CustomAnalyticsSender::Empty;

void CustomAnalyticsSender::SetService(IAnalyticsService* service) {
    ActiveService = service;
}

IAnalyticsService* CustomAnalyticsSender::Service() {
    return ActiveService;
}

void CustomAnalyticsSender::SendAnalytics(AnalyticEventType type, const AnalyticsParams& parameters) {
    Send(engine::EnumName(type), parameters);
}

// The text serves as the name, while the value is still typed as usual: an enumerator YouTube
// gives the parameter "YouTube" with the text "YouTube", and an integer 3 would give "3" with the
// integer 3.
void CustomAnalyticsSender::SendAnalytics(AnalyticEventType type, const AnalyticsValue& value) {
    SendAnalytics(type, AnalyticsParams{{value.Text(), value}});
}

void CustomAnalyticsSender::SendAnalytics(AnalyticEventType type) {
    SendAnalytics(type, Empty);
}

void CustomAnalyticsSender::LogView(std::string_view eventName, std::string_view value) {
    Send(eventName, AnalyticsParams{{"view", value}});
}

AnalyticsParameter CustomAnalyticsSender::CreateAnalyticsParam(std::string_view name, const AnalyticsValue& value) {
    // The zero only fills the variant until the visit below replaces it.
    AnalyticsParameter parameter{std::string(name), std::int64_t(0)};
    // The generic last lambda takes booleans and enumerator names. It is an exact match for bool,
    // which would otherwise promote to the 32-bit overload and be sent as a number. Rounding a
    // double through float turns 0.1 into about 0.100000001, the same number a float 0.1 gives.
    parameter.Value =
        std::visit(Overloaded{
                       [](const std::string& text) -> AnalyticsParameter::Data { return text; },
                       [](std::int32_t number) -> AnalyticsParameter::Data { return std::int64_t(number); },
                       [](std::int64_t number) -> AnalyticsParameter::Data { return number; },
                       [](float number) -> AnalyticsParameter::Data { return double(number); },
                       [](double number) -> AnalyticsParameter::Data { return double(float(number)); },
                       [&](const auto&) -> AnalyticsParameter::Data { return value.Text(); },
                   },
                   value.Value());
    return parameter;
}

void CustomAnalyticsSender::Send(std::string_view name, const AnalyticsParams& parameters) {
    IAnalyticsService* service = ActiveService;
    // Checked before any conversion, so a dropped report costs no typing of its values.
    if (!service) return;
    std::vector<AnalyticsParameter> typed;
    typed.reserve(parameters.size());
    for (const auto& [key, value] : parameters) typed.push_back(CreateAnalyticsParam(key, value));
    service->LogEvent(name, typed);
}

}  // namespace common
