// Analytics parameters: the values the game hands over, and the three kinds the analytics service takes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/EnumNames.h"

namespace common {

/// A parameter value as the game gives it. An enumeration value keeps only its name, and is sent as text.
class AnalyticsValue final {
public:
    /// An enumerator's name.
    struct Named {
        std::string Name;
        bool operator==(const Named&) const = default;
    };
    using Variant = std::variant<std::string, std::int32_t, std::int64_t, float, double, bool, Named>;

    AnalyticsValue(std::string text) : _value(std::move(text)) {}
    AnalyticsValue(std::string_view text) : _value(std::string(text)) {}
    AnalyticsValue(const char* text) : _value(std::string(text)) {}
    AnalyticsValue(std::int32_t value) : _value(value) {}
    AnalyticsValue(std::int64_t value) : _value(value) {}
    AnalyticsValue(float value) : _value(value) {}
    AnalyticsValue(double value) : _value(value) {}
    AnalyticsValue(bool value) : _value(value) {}
    template <engine::DescribedEnum E>
    AnalyticsValue(E value) : _value(Named{std::string(engine::EnumName(value))}) {}

    const Variant& Value() const { return _value; }
    /// How the value reads as text: a text itself, a number in decimal, "True" or "False", an enumerator's name.
    std::string Text() const;

private:
    Variant _value;
};

/// A parameter's name and value, in the order the report built them. Names are unique within one report.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

/// One parameter as the analytics service receives it: text, a 64-bit integer or a double.
struct AnalyticsParameter {
    using Data = std::variant<std::string, std::int64_t, double>;

    std::string Name;
    Data Value;

    bool operator==(const AnalyticsParameter&) const = default;
};

}  // namespace common
