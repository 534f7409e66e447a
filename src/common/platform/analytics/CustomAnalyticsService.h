// The game's catalogue of analytics reports: one operation per kind, each with its parameters in a fixed order.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/data/configs/LootBoxRarity.h"
#include "common/data/configs/PlayerCarModel.h"
#include "common/data/configs/StatType.h"
#include "common/platform/analytics/AnalyticsEnums.h"
#include "common/platform/analytics/AnalyticsParameter.h"
#include "common/platform/analytics/CustomAnalyticsSender.h"
#include "engine/core/EnumNames.h"

namespace common {

/// Static; every report goes out at once through CustomAnalyticsSender. Main thread only.
class CustomAnalyticsService final {
public:
    /// The screen-view event; spelled so on the analytics side.
    static constexpr std::string_view ScreenViewEvent = "ScreeenView";

    /// Playtime: "Time", the total-playtime mark in minutes.
    static void SendPlaytimeAnalytics(float minutes);
    /// Sessiontime: "Time", the session mark in minutes.
    static void SendSessionAnalytics(float minutes);
    /// Upgrade_attribute: "Name" (the stat), "Level", "Car".
    static void SendUpgradeAnalytics(StatType stat, std::int32_t level, PlayerCarModel car);
    /// Buy_tuning: "Name" (the tuning category's display name), "Car".
    static void SendTuningAnalytics(std::string_view name, PlayerCarModel car);
    /// Start_race: "Level" (zero-based), "Rating", "Car".
    static void SendRaceStartAnalytics(std::int32_t level, float rating, PlayerCarModel car);
    /// End_race: "Level", "Rating", "Car", "Result".
    static void SendRaceFinishAnalytics(std::int32_t level, float rating, PlayerCarModel car,
                                        AnalyticsRaceFinish result);
    /// IdleChest: "Rarity", "Ads" ("True" after a rewarded ad), "Amount" (chests opened, or races passed).
    static void SendChestOpenAnalytics(LootBoxRarity rarity, bool rewarded, std::int32_t chestNumber);
    /// Rating: "Rating" rounded up to a whole number, "Car".
    static void SendRatingAnalytics(float rating, PlayerCarModel car);
    /// Video_Ads_Available: "AdType", "Placement", "Result", "Connection" ("True" when the internet is reachable).
    static void SendAdsAvailableAnalytics(ADSType type, ADSAnalyticsPlacement placement,
                                          ADSAvailableAnalyticsState state);
    /// Video_Ads_Watch: "AdType", "Placement", "Result", "Connection".
    static void SendAdsWatchAnalytics(ADSType type, ADSAnalyticsPlacement placement, ADSWatchAnalyticsState state);
    /// Miles, with the caller's table as it is: "Miles", "Car", then one count per detail rarity.
    static void SendMilesAnalytics(const AnalyticsParams& parameters);
    /// Tutorial: "Step", the sub-stage's number.
    static void SendTutorialSubStageAnalytics(std::int32_t step);
    /// Tutorial: one parameter named and valued with the stage's name.
    template <engine::DescribedEnum Stage>
    static void SendTutorialMainStageAnalytics(Stage stage) {
        CustomAnalyticsSender::SendAnalytics(AnalyticEventType::Tutorial, AnalyticsValue(stage));
    }
    /// FollowKestrow: one parameter named and valued with the link's name.
    static void SendFollowAnalytics(SettingsFollowLinks link);
    /// RateUs: one parameter named and valued with `message`.
    static void SendRateUsShowAnalytics(std::string_view message);
    /// The screen view: "view", the number of `view` as decimal text.
    static void LogView(Views view);

private:
    /// "True" or "False", read from the engine's platform of the running world.
    static bool InternetReachable();
};

}  // namespace common
