// Which race the current car project rides next, what rating opens it, whether the car has it, and the reports of
// the rating's progress to analytics.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/data/configs/RaceLevelConfig.h"
#include "engine/async/Subject.h"
#include "engine/inject/Deps.h"

namespace common {
class IAnalyticsReports;
class IPlayerProgressProvider;
class PreferencesService;
}  // namespace common

namespace game::shared {

class PlayerStatsHandler;

/// Each multiple of ten that the rounded rating passes, and the reaching of a race's required rating, is reported
/// once per device: the preferences keep the marks already reported. Main thread only.
class RacingDataService final {
public:
    static constexpr std::string_view LastReportedTenRatingKey = "LastReportedTenRating";
    static constexpr std::string_view LastReportedNeededRatingKey = "LastReportedNeededRating";

    using Inject = engine::Deps<PlayerStatsHandler&, common::IPlayerProgressProvider&, common::PreferencesService&,
                                common::IAnalyticsReports&>;

    RacingDataService(PlayerStatsHandler& stats, common::IPlayerProgressProvider& progress,
                      common::PreferencesService& preferences, common::IAnalyticsReports& analytics);

    /// Raised at the end of every rating update.
    engine::Subject<> OnRatingChanged;

    /// Unless every race of the current project is passed (then nothing changes, the held level stays): loads the
    /// next level and updates the rating.
    void RefreshCarRating();
    /// The level of the current project's `CurrentRaceId`; for -1 the first level, whose id it then stores in the
    /// race progress (in memory). std::invalid_argument "Level of id {0} not found" when there is none.
    const common::RaceLevelConfig& LoadLevelToRace();
    /// Recomputes `IsEnoughRating`, reports the new marks and raises `OnRatingChanged`; does nothing while no level
    /// is held.
    void UpdateRating();
    float CalculateRating();

    /// False until the first rating update.
    bool IsEnoughRating() const { return _isEnoughRating; }
    /// The held level's rating to open; 0 while none is held.
    float NeededRating() const;
    /// Whether the held level requires its rating or only suggests it; false while none is held.
    bool IsRatingRequired() const;
    std::int32_t PassedCount();
    std::int32_t TotalCount();
    bool PlayerHasCompletedAllLevels();
    /// The held level's position in the current project's level list from 0; -1 when it is not in it.
    std::int32_t CurrentLevelNumber();

private:
    PlayerStatsHandler* _stats;
    common::IPlayerProgressProvider* _progress;
    common::PreferencesService* _preferences;
    common::IAnalyticsReports* _analytics;
    const common::RaceLevelConfig* _level = nullptr;  // Points into the static data.
    bool _isEnoughRating = false;
};

}  // namespace game::shared
