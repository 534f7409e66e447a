// Reports the idle miles driven, one `Miles` event for every 5 whole miles, with the count of owned details of each
// rarity.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/data/configs/DetailRarity.h"
#include "common/data/configs/PlayerCarModel.h"
#include "common/platform/analytics/AnalyticsParameter.h"
#include "engine/inject/Deps.h"

namespace common {
class IPlayerProgressProvider;
class PreferencesService;
}  // namespace common

namespace game::idle {

/// One per Idle scene. The last mark reported is kept in the preferences, once for the whole game and not per car
/// project, so each mark goes out once per device. Main thread only.
class IdleChestDistanceAnalyticsService final {
public:
    using Inject = engine::Deps<common::IPlayerProgressProvider&, common::PreferencesService&>;

    static constexpr std::array RaritiesToHandle{common::DetailRarity::Common, common::DetailRarity::Rare,
                                                 common::DetailRarity::Epic, common::DetailRarity::Legendary,
                                                 common::DetailRarity::Race};
    /// The preferences key of the last mark reported, in whole miles.
    static constexpr std::string_view LastReported = "Chest_LastReportedMiles";
    /// Miles between two reports.
    static constexpr std::int32_t ReportValue = 5;

    IdleChestDistanceAnalyticsService(common::IPlayerProgressProvider& progress,
                                      common::PreferencesService& preferences);

    /// Sends every mark of 5 miles above the last one reported up to `milesDistance`, and stores the highest.
    void ProcessMiles(double milesDistance, common::PlayerCarModel currentCarModel);
    /// Adds "Common", "Rare", "Epic", "Legendary" and "Race": how many of the current project's details of that
    /// rarity are owned.
    void ProcessHandledDetails(common::AnalyticsParams& data);

private:
    common::IPlayerProgressProvider* _progress;
    common::PreferencesService* _preferences;
};

}  // namespace game::idle
