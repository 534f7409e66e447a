// The car model of a player car project; its name in lower case labels the assets of the car.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

enum class PlayerCarModel : std::int32_t { Unknown = 0, Ravivovu_R89 = 1 };
BOOST_DESCRIBE_ENUM(PlayerCarModel, Unknown, Ravivovu_R89)

}  // namespace common
