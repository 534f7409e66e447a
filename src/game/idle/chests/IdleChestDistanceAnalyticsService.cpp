/*
 * Sends one analytics event for each full ReportValue of miles driven, with the car and the number
 * of owned details per rarity. The last reported milestone is kept in the preferences, so
 * milestones already sent are not repeated after a restart.
 */
#include "game/idle/chests/IdleChestDistanceAnalyticsService.h"

#include <cmath>
#include <set>

#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/platform/analytics/CustomAnalyticsService.h"
#include "common/platform/prefs/PreferencesService.h"
#include "engine/core/EnumNames.h"
#include "engine/device/Preferences.h"

namespace game::idle {

IdleChestDistanceAnalyticsService::IdleChestDistanceAnalyticsService(common::IPlayerProgressProvider& progress,
                                                                     common::PreferencesService& preferences)
    : _progress(&progress), _preferences(&preferences) {}

void IdleChestDistanceAnalyticsService::ProcessMiles(double milesDistance, common::PlayerCarModel currentCarModel) {
    const auto whole = std::int64_t(std::floor(milesDistance));
    // Integer division rounds down to a milestone: if ReportValue were 10, 37.8 miles would give
    // 37 and then 30. With 10 stored as last, the loop sends 20 and 30.
    const std::int64_t end = whole / ReportValue * ReportValue;
    engine::Preferences& store = _preferences->Store();
    const std::int64_t last = store.GetInt(LastReported, 0);
    if (last >= end) return;
    for (std::int64_t miles = last + ReportValue; miles <= end; miles += ReportValue) {
        common::AnalyticsParams data{{"Miles", std::int32_t(miles)}, {"Car", currentCarModel}};
        ProcessHandledDetails(data);
        common::CustomAnalyticsService::SendMilesAnalytics(data);
    }
    // Stored after the loop, so an exception while sending leaves the old mark and the next call
    // starts from it again.
    store.SetInt(LastReported, end);
}

void IdleChestDistanceAnalyticsService::ProcessHandledDetails(common::AnalyticsParams& data) {
    std::set<std::int32_t> owned;
    for (const common::DetailProgress& detail : _progress->GetCurrentDetailProgress()) owned.insert(detail.Id);
    // A rarity with nothing owned is still added, with a count of 0.
    for (const common::DetailRarity rarity : RaritiesToHandle) {
        std::int32_t count = 0;
        for (const common::DetailCategoryData& pair : _progress->GetAllDetailsForCurrentProject())
            if (pair.Detail->Rarity == rarity && owned.contains(pair.Detail->Id())) ++count;
        data.emplace_back(std::string(engine::EnumName(rarity)), count);
    }
}

}  // namespace game::idle
