// A stat as loot could name it; declared for content and read by nothing.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

enum class LootStatType : std::int32_t { Unknown = 0, Power = 1, Stamina = 2, Income = 3, ChoseBySystem = -1 };
BOOST_DESCRIBE_ENUM(LootStatType, Unknown, Power, Stamina, Income, ChoseBySystem)

}  // namespace common
