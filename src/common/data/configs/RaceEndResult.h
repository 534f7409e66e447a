// How a race ended: the race end state is entered with one, and fires it to whoever waits for the race's end.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

/// Unknown is not an ending: the race end state refuses it.
enum class RaceEndResult : std::int32_t {
    Unknown = 0,
    Win = 1,    ///< The level's length was covered in time.
    Lose = 2,   ///< The time ran out.
    Crush = 3,  ///< The player's car was destroyed.
};
BOOST_DESCRIBE_ENUM(RaceEndResult, Unknown, Win, Lose, Crush)

}  // namespace common
