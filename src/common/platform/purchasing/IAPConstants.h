// The purchasing service's environment names.
#pragma once

#include <string_view>

namespace common {

struct IAPConstants {
    static constexpr std::string_view ProductionEnvironment = "production";
    /// Not used.
    static constexpr std::string_view TestEnvironment = "test";
};

}  // namespace common
