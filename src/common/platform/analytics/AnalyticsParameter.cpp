/*
 * Turns an analytics value into text by visiting whichever alternative it holds. The sender uses
 * this text for booleans and enumerators, and as the parameter name in single-value reports, so
 * changing a format here changes what is sent.
 */
#include "common/platform/analytics/AnalyticsParameter.h"

#include "engine/core/FloatText.h"

namespace common {
namespace {

// Merges several lambdas into one callable, so that overload resolution picks the one for the held
// type.
template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};

}  // namespace

// There is no catch-all, so a new alternative with no matching overload fails to compile. The bool
// overload is an exact match; without it, true would promote to an integer and read "1".
std::string AnalyticsValue::Text() const {
    return std::visit(Overloaded{
                          [](const std::string& text) { return text; },
                          [](std::int32_t value) { return std::to_string(value); },
                          [](std::int64_t value) { return std::to_string(value); },
                          [](float value) { return engine::FloatText(value); },
                          [](double value) { return engine::DoubleText(value); },
                          [](bool value) { return std::string(value ? "True" : "False"); },
                          [](const Named& named) { return named.Name; },
                      },
                      _value);
}

}  // namespace common
