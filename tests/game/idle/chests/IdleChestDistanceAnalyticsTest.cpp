// The reports of the idle miles: one for every 5 whole miles past the last one reported, with the owned details.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/PlatformTestKit.h"
#include "engine/device/Preferences.h"
#include "game/idle/IdleTestKit.h"
#include "game/idle/chests/IdleChestDistanceAnalyticsService.h"

namespace game::idle {
namespace {

/// A wheel with a common and a rare option, and a race option.
constexpr const char* DetailProjects = R"({"DefaultProjectOnStart": 1, "Projects": [{"_id": 1,
  "Model": "Ravivovu_R89", "Tunings": [{"Category": "Wheel", "Details": [
    {"_id": 1, "Rarity": "Common", "InsidePlacementDetailId": 0}, {"_id": 2, "Rarity": "Rare",
     "InsidePlacementDetailId": 1}, {"_id": 3, "Rarity": "Race", "InsidePlacementDetailId": 2}]}]}]})";

// Option 1, the common one, is never saved as owned, so the report must count 0 for Common and 1
// each for Rare and Race. Rarities without any owned option are still sent, as 0.
TEST(IdleChestDistanceAnalytics, EveryFiveMilesAreReportedOnceWithTheOwnedDetailsOfEachRarity) {
    shared::testing::TestData data{DetailProjects};
    shared::testing::FakeProgress progress{data.Data()};
    progress.SaveDetailForCurrentProject(2, false);
    progress.SaveDetailForCurrentProject(3, false);
    shared::testing::ScratchPreferences preferences;
    // The recorder is not handed to the service, yet it collects the reports, so it has to exist
    // before the first `ProcessMiles`.
    common::testing::AnalyticsRecorder analytics;
    IdleChestDistanceAnalyticsService service{progress, preferences.Service};

    service.ProcessMiles(4.99, common::PlayerCarModel::Ravivovu_R89);
    EXPECT_TRUE(analytics.Events.empty());
    // One call can pass several marks: 12.7 miles cross 5 and 10, and each gets its own report in
    // rising order.
    service.ProcessMiles(12.7, common::PlayerCarModel::Ravivovu_R89);
    ASSERT_EQ(analytics.Names(), (std::vector<std::string>{"Miles", "Miles"}));
    using P = common::AnalyticsParameter;
    // The vectors are compared element by element, so the order of the parameters counts as well
    // as their values.
    EXPECT_EQ(analytics.Events[0].Parameters, (std::vector<P>{{"Miles", std::int64_t(5)},
                                                              {"Car", std::string("Ravivovu_R89")},
                                                              {"Common", std::int64_t(0)},
                                                              {"Rare", std::int64_t(1)},
                                                              {"Epic", std::int64_t(0)},
                                                              {"Legendary", std::int64_t(0)},
                                                              {"Race", std::int64_t(1)}}));
    EXPECT_EQ(analytics.Events[1].Parameters.front(), (P{"Miles", std::int64_t(10)}));
    // What is stored is the last mark, 10, and not the 12.7 miles driven. The next report is
    // therefore due at 15, and 14.99 below adds none.
    EXPECT_EQ(preferences.Store.GetInt(IdleChestDistanceAnalyticsService::LastReported), 10);

    service.ProcessMiles(14.99, common::PlayerCarModel::Ravivovu_R89);
    EXPECT_EQ(analytics.Events.size(), 2u) << "the mark of 10 is not reported again";
}

}  // namespace
}  // namespace game::idle
