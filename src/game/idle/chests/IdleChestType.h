// The two boxes of a distance chest.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace game::idle {

/// Default is the free small box, Rewarded the big one that a rewarded ad pays for.
enum class IdleChestType : std::int32_t { Unknown = 0, Default = 1, Rewarded = 2 };
BOOST_DESCRIBE_ENUM(IdleChestType, Unknown, Default, Rewarded)

}  // namespace game::idle
