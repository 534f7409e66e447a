// The stats of a car: power, stamina and income have levels bought with dollars; handling and armour grow by tunings.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

/// None marks the absence of a stat in content and results; Unknown is the unset value.
enum class StatType : std::int32_t {
    Unknown = 0,
    None = -1,
    Power = 1,
    Stamina = 2,
    Income = 5,
    Handling = 3,
    Armor = 4
};
BOOST_DESCRIBE_ENUM(StatType, Unknown, None, Power, Stamina, Income, Handling, Armor)

}  // namespace common
