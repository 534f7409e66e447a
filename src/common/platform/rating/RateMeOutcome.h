// How the player answered the rating prompt.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

/// The two native outcomes come only from a store's own prompt; the game's dialog gives the first three.
enum class RateMeOutcome : std::int32_t { Rated = 0, NotNow = 1, Never = 2, NativeSuccess = 3, NativeFailed = 4 };
BOOST_DESCRIBE_ENUM(RateMeOutcome, Rated, NotNow, Never, NativeSuccess, NativeFailed)

}  // namespace common
