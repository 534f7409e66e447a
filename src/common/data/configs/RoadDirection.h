// Which way a car drives along the road: with the player (Forward) or towards it (Opposite).
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

enum class RoadDirection : std::int32_t { Unknown = 0, Forward = 1, Opposite = 2 };
BOOST_DESCRIBE_ENUM(RoadDirection, Unknown, Forward, Opposite)

}  // namespace common
