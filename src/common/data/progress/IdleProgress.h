// The saved idle-mode state of one car project: distance driven and distance chests opened.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

namespace common {

struct IdleProgress {
    /// Also the index of the next distance chest in the project's chest list.
    std::int32_t ChestOpenedCount = 0;
    float PassedMilesDistanceTotal = 0;  ///< Miles.
    /// Miles since the last chest; back to 0 when a chest opens.
    float PassedMilesDistanceToNextChest = 0;

    bool operator==(const IdleProgress&) const = default;
};
BOOST_DESCRIBE_STRUCT(IdleProgress, (), (ChestOpenedCount, PassedMilesDistanceTotal, PassedMilesDistanceToNextChest))

}  // namespace common
