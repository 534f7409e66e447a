// A tuning category, that is a slot on the car; the three *_Paint categories hold paints rather than parts.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

/// None is the unset category of a tuning. The names are shown to the player and sent to analytics as they stand.
enum class DetailCategory : std::int32_t {
    None = -1,
    Unknown = 0,
    Bumper_Back = 1,
    Bumper_Front = 2,
    Doors = 3,
    Fenders_Back = 4,
    Fenders_Front = 5,
    Hood = 6,
    Thresholds = 7,
    TrunkHood = 8,
    Wheel = 9,
    Spoiler = 10,
    Body_Paint = 11,
    Wheel_Disks_Paint = 12,
    Glass_Paint = 13,
    Muffler = 14,
    Toper = 15,
    Backlights = 16
};
BOOST_DESCRIBE_ENUM(DetailCategory, None, Unknown, Bumper_Back, Bumper_Front, Doors, Fenders_Back, Fenders_Front, Hood,
                    Thresholds, TrunkHood, Wheel, Spoiler, Body_Paint, Wheel_Disks_Paint, Glass_Paint, Muffler, Toper,
                    Backlights)

}  // namespace common
