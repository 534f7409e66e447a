/*
 * Chooses the race level from the saved id and moves that id on after a win. GetRaceToRide turns
 * "none chosen" into the first level's id, which MarkRaceAsPassed then starts from.
 */
#include "game/race/levels/RaceLevelProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "common/data/configs/RaceLevelConfig.h"
#include "common/data/progress/IPlayerProgressProvider.h"
#include "game/race/RaceGameplayConstants.h"

namespace game::race {

RaceLevelProvider::RaceLevelProvider(common::IPlayerProgressProvider& progress) : _progress(&progress) {}

const common::RaceLevelConfig& RaceLevelProvider::GetRaceToRide() {
    common::RaceProgress& race = _progress->GetCurrentRaceProgress();
    const std::vector<common::RaceLevelConfig>& levels = _progress->GetCurrentRaceSceneData().Levels;
    if (race.CurrentRaceId == RaceGameplayConstants::InvalidLevelId) {
        if (!levels.empty()) {
            // Changed in memory only; the file is written by MarkRaceAsPassed.
            race.CurrentRaceId = levels.front().Id();
            return levels.front();
        }
    } else {
        const auto found = std::ranges::find(levels, race.CurrentRaceId, &common::RaceLevelConfig::Id);
        if (found != levels.end()) return *found;
    }
    // A saved id that is no longer in the list also ends here, with no fallback to the first
    // level.
    throw std::invalid_argument(
        fmt::format("Level {} not found in Project {}", race.CurrentRaceId, _progress->GetCurrentProjectConfig().Id()));
}

std::int32_t RaceLevelProvider::GetNextRaceIdToRide(std::int32_t lastId) {
    const std::vector<common::RaceLevelConfig>& levels = _progress->GetCurrentRaceSceneData().Levels;
    const auto found = std::ranges::find(levels, lastId, &common::RaceLevelConfig::Id);
    if (found == levels.end() || std::next(found) == levels.end()) return RaceGameplayConstants::InvalidLevelId;
    return std::next(found)->Id();
}

std::int32_t RaceLevelProvider::GetMaxRacesCount() {
    return static_cast<std::int32_t>(_progress->GetCurrentRaceSceneData().Levels.size());
}

// With levels 10, 20, 30 and two passed, a win on 30 gives count 3 and id -1. The next ride is 10
// again, and a win there keeps the count at min(4, 3) = 3 and chooses 20.
void RaceLevelProvider::MarkRaceAsPassed() {
    common::RaceProgress& race = _progress->GetCurrentRaceProgress();
    const std::int32_t count = race.PassedRacesCount;
    const std::int32_t lastId = race.CurrentRaceId;
    race.PassedRacesCount = std::min(count + 1, GetMaxRacesCount());
    race.CurrentRaceId = GetNextRaceIdToRide(lastId);
    _progress->SaveProgress();
}

}  // namespace game::race
