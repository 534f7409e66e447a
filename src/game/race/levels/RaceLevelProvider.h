// Which race level the current car project rides, which level follows a given one, and the advance of the race
// progress after a win.
#pragma once

#include <cstdint>

#include "engine/inject/Deps.h"

namespace common {
class IPlayerProgressProvider;
class RaceLevelConfig;
}  // namespace common

namespace game::race {

/// Works on the current project's `RaceProgress` and its list of levels, in riding order; ids are looked up first
/// match first. After the last level has been won no level is chosen again, so the first is ridden once more and a
/// win there leaves the count of passed races where it is. Main thread only.
class RaceLevelProvider final {
public:
    using Inject = engine::Deps<common::IPlayerProgressProvider&>;

    explicit RaceLevelProvider(common::IPlayerProgressProvider& progress);

    /// The level of the saved id; with none chosen yet the first level, whose id it then saves (in memory).
    /// std::invalid_argument "Level {0} not found in {1}" (the id, -1 for an empty list, and the project) when there
    /// is none.
    const common::RaceLevelConfig& GetRaceToRide();
    /// The id of the level after the first one with `lastId`; -1 after the last level and for an unknown id.
    std::int32_t GetNextRaceIdToRide(std::int32_t lastId);
    std::int32_t GetMaxRacesCount();
    /// After a win: one more race passed (at most the number of levels), the next level chosen, and the progress
    /// written to the save file.
    void MarkRaceAsPassed();

private:
    common::IPlayerProgressProvider* _progress;
};

}  // namespace game::race
