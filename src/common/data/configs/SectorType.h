// The mode that a purchasable road sector belongs to.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

enum class SectorType : std::int32_t { Unknown = 0, Idle = 1, Race = 2 };
BOOST_DESCRIBE_ENUM(SectorType, Unknown, Idle, Race)

}  // namespace common
