// The timed bonuses of the idle mode that a rewarded advert grants.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

enum class BonusType : std::int32_t { Unknown = 0, Income_X2 = 1, Max_Power = 2, Infinite_Stamina = 3 };
BOOST_DESCRIBE_ENUM(BonusType, Unknown, Income_X2, Max_Power, Infinite_Stamina)

}  // namespace common
