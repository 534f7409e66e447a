/*
 * Finds the level that the race progress points to, holds it, and measures the car's rating
 * against it. RefreshCarRating loads first and updates second, because the update and the level
 * queries read the held `_level`. The marks in the preferences decide which ratings are still to
 * be reported.
 */
#include "game/shared/racing/RacingDataService.h"

#include <fmt/format.h>

#include <stdexcept>

#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/platform/analytics/IAnalyticsReports.h"
#include "common/platform/prefs/PreferencesService.h"
#include "engine/core/Rounding.h"
#include "engine/device/Preferences.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::shared {

RacingDataService::RacingDataService(PlayerStatsHandler& stats, common::IPlayerProgressProvider& progress,
                                     common::PreferencesService& preferences, common::IAnalyticsReports& analytics)
    : _stats(&stats), _progress(&progress), _preferences(&preferences), _analytics(&analytics) {}

void RacingDataService::RefreshCarRating() {
    if (PlayerHasCompletedAllLevels()) return;
    LoadLevelToRace();
    UpdateRating();
}

const common::RaceLevelConfig& RacingDataService::LoadLevelToRace() {
    // Taken by reference, so that the first level's id assigned below lands in the progress
    // itself.
    common::RaceProgress& race = _progress->GetCurrentRaceProgress();
    const std::vector<common::RaceLevelConfig>& levels = _progress->GetCurrentRaceSceneData().Levels;
    const common::RaceLevelConfig* level = nullptr;
    if (race.CurrentRaceId == common::RaceProgress::InvalidRaceId) {
        if (!levels.empty()) {
            level = &levels.front();
            race.CurrentRaceId = level->Id();
        }
    } else {
        for (const common::RaceLevelConfig& candidate : levels) {
            if (candidate.Id() == race.CurrentRaceId) {
                level = &candidate;
                break;
            }
        }
    }
    // An empty level list ends here too, with the invalid id in the message. `_level` is assigned
    // only after this check, so a failed load leaves the former level held.
    if (!level) throw std::invalid_argument(fmt::format("Level of id {} not found", race.CurrentRaceId));
    _level = level;
    return *level;
}

void RacingDataService::UpdateRating() {
    if (!_level) return;
    const float rating = CalculateRating();
    const common::PlayerCarModel car = _progress->GetCurrentCarModel();
    const std::int32_t rounded = engine::RoundHalfToEvenInt(rating);
    const std::int32_t needed = engine::RoundHalfToEvenInt(_level->RatingToOpen);
    // Compared without rounding, unlike the report below: 49.6 against a requirement of 50 is not
    // enough here, while its rounded 50 already counts as reaching the mark.
    _isEnoughRating = rating >= _level->RatingToOpen;

    engine::Preferences& store = _preferences->Store();
    const std::int64_t lastTen = store.GetInt(LastReportedTenRatingKey, 0);
    const std::int64_t lastNeeded = store.GetInt(LastReportedNeededRatingKey, 0);
    // The mark kept is the rounded requirement, so a requirement with a fraction is compared rounded too: it is
    // reported once, not again on every update.
    if (_level->RatingToOpen <= float(rounded) && needed > lastNeeded) {
        _analytics->SendRatingAnalytics(_level->RatingToOpen, car);
        store.SetInt(LastReportedNeededRatingKey, needed);
    }
    // Integer division drops the last digit, so 47 gives 40.
    const std::int32_t ten = rounded / 10 * 10;
    if (lastTen < ten) {
        // A jump over several tens reports each of them: from a stored 20, a rating of 47 sends 30
        // and 40, then stores 40. A rating that falls sends nothing and leaves the stored mark.
        for (std::int64_t mark = lastTen + 10; mark <= ten; mark += 10)
            _analytics->SendRatingAnalytics(float(mark), car);
        store.SetInt(LastReportedTenRatingKey, ten);
    }
    // Raised last, so that listeners find `_isEnoughRating` and the stored marks up to date.
    OnRatingChanged.OnNext();
}

float RacingDataService::CalculateRating() {
    return _stats->GetCurrentRating();
}

float RacingDataService::NeededRating() const {
    return _level ? _level->RatingToOpen : 0.0f;
}

bool RacingDataService::IsRatingRequired() const {
    return _level && _level->RatingRequired;
}

std::int32_t RacingDataService::PassedCount() {
    return _progress->GetCurrentRaceProgress().PassedRacesCount;
}

std::int32_t RacingDataService::TotalCount() {
    return std::int32_t(_progress->GetCurrentRaceSceneData().Levels.size());
}

bool RacingDataService::PlayerHasCompletedAllLevels() {
    // With no levels and none passed this holds as well, so RefreshCarRating returns before
    // LoadLevelToRace could throw on the empty list.
    return TotalCount() == PassedCount();
}

std::int32_t RacingDataService::CurrentLevelNumber() {
    const std::vector<common::RaceLevelConfig>& levels = _progress->GetCurrentRaceSceneData().Levels;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (&levels[i] == _level) return std::int32_t(i);
    return -1;
}

}  // namespace game::shared
