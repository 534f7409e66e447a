// The currencies. Their names are part of the preference keys that hold the balances, so they never change.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

enum class ResourceType : std::int32_t { Unknown = 0, Dollars = 1, Gold = 2, Nitro = 3 };
BOOST_DESCRIBE_ENUM(ResourceType, Unknown, Dollars, Gold, Nitro)

}  // namespace common
