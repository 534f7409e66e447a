// The rarity of a chest: it picks the look of the chest and names it in the offer window and in analytics.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

enum class LootBoxRarity : std::int32_t { Unknown = 0, Common = 1, Rare = 2, Epic = 3, Legendary = 4, Race = 5 };
BOOST_DESCRIBE_ENUM(LootBoxRarity, Unknown, Common, Rare, Epic, Legendary, Race)

}  // namespace common
