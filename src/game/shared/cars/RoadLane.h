// The two lanes of a road: left and right of its centre line, seen along the chain's direction.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace game::shared {

enum class RoadLane : std::int32_t { Unknown = 0, Left = 1, Right = 2 };
BOOST_DESCRIBE_ENUM(RoadLane, Unknown, Left, Right)

}  // namespace game::shared
