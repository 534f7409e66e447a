// The areas that game log lines are tagged with.
#pragma once

#include <boost/describe/enum.hpp>

namespace common {

enum class TesselLogTag {
    None = 0,
    Gameplay = 1,
    RemoteServices = 2,
    Attribution = 3,
    System = 4,
    ADS = 5,
    Audio = 6,
    Editor = 999
};
BOOST_DESCRIBE_ENUM(TesselLogTag, None, Gameplay, RemoteServices, Attribution, System, ADS, Audio, Editor)

}  // namespace common
