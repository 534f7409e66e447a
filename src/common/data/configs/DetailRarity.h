// How rare a detail option is. The numbers give no order: the panel and loot orders rank them by table.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

enum class DetailRarity : std::int32_t { Unknown = 0, Common = 1, Rare = 4, Epic = 2, Legendary = 3, Race = -1 };
BOOST_DESCRIBE_ENUM(DetailRarity, Unknown, Common, Rare, Epic, Legendary, Race)

}  // namespace common
