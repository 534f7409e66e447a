// The saved race state of one car project: how many races it has won and which level it rides next.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

namespace common {

struct RaceProgress {
    /// No level chosen yet: readers then take the project's first level. A constant, never written to the file.
    static constexpr std::int32_t InvalidRaceId = -1;

    /// The race mode keeps it at most the number of the project's levels.
    std::int32_t PassedRacesCount = 0;
    /// The `Id` of a `RaceLevelConfig` of the project, or `InvalidRaceId`.
    std::int32_t CurrentRaceId = InvalidRaceId;

    bool operator==(const RaceProgress&) const = default;
};
BOOST_DESCRIBE_STRUCT(RaceProgress, (), (PassedRacesCount, CurrentRaceId))

}  // namespace common
