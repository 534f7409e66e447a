/*
 * Checks analytics at three levels: the name and typed parameters each report produces, how the
 * sender converts a single value, and the lines the local service writes to disk. Reports are
 * static calls that go to whatever service the sender currently holds. Tests that look at them
 * therefore install a recorder or a local service first and remove it before it dies. The report
 * table feeds a parameterised suite, so each row runs as a test of its own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "common/data/DataTestSupport.h"
#include "common/platform/PlatformTestKit.h"
#include "common/platform/analytics/CustomAnalyticsService.h"
#include "common/platform/analytics/LocalAnalyticsService.h"
#include "engine/device/Platform.h"
#include "engine/scene/World.h"

using namespace common;
using common::testing::AnalyticsRecorder;
using common::testing::LoggedEvent;

namespace {

using Text = std::string;
using Int = std::int64_t;

struct ReportCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* Label;
    // Stored as a function because the table is built before any recorder exists; the test calls
    // it once it is listening.
    std::function<void()> Send;
    LoggedEvent Expected;
};

class AnalyticsCatalogueTest : public ::testing::TestWithParam<ReportCase> {};

std::vector<ReportCase> ReportCases() {
    // Captured by value in the rows below, since their functions run long after this one has
    // returned.
    const auto car = PlayerCarModel::Ravivovu_R89;
    // The type of an expected value counts as well as its number. A rating of 29.2 must arrive as
    // the integer 30, and booleans arrive as text. The fractions 0.5 and 41.5 are exact in single
    // precision, so they stay equal after widening to double.
    return {
        {"PlaytimeMark", [] { CustomAnalyticsService::SendPlaytimeAnalytics(0.5f); }, {"Playtime", {{"Time", 0.5}}}},
        {"UpgradeNamesTheStatAndCar",
         [=] { CustomAnalyticsService::SendUpgradeAnalytics(StatType::Income, 20, car); },
         {"Upgrade_attribute", {{"Name", Text("Income")}, {"Level", Int(20)}, {"Car", Text("Ravivovu_R89")}}}},
        {"RaceFinish",
         [=] { CustomAnalyticsService::SendRaceFinishAnalytics(3, 41.5f, car, AnalyticsRaceFinish::lose_crash); },
         {"End_race",
          {{"Level", Int(3)}, {"Rating", 41.5}, {"Car", Text("Ravivovu_R89")}, {"Result", Text("lose_crash")}}}},
        {"RatingIsRoundedUp",
         [=] { CustomAnalyticsService::SendRatingAnalytics(29.2f, car); },
         {"Rating", {{"Rating", Int(30)}, {"Car", Text("Ravivovu_R89")}}}},
        {"RewardedEpicChest",
         [] { CustomAnalyticsService::SendChestOpenAnalytics(LootBoxRarity::Epic, true, 4); },
         {"IdleChest", {{"Rarity", Text("Epic")}, {"Ads", Text("True")}, {"Amount", Int(4)}}}},
        {"FollowNamesTheLinkTwice",
         [] { CustomAnalyticsService::SendFollowAnalytics(SettingsFollowLinks::Website); },
         {"FollowKestrow", {{"Website", Text("Website")}}}},
        {"RateUsMessageIsNameAndValue",
         [] { CustomAnalyticsService::SendRateUsShowAnalytics("Rate [Never]"); },
         {"RateUs", {{"Rate [Never]", Text("Rate [Never]")}}}},
        {"ScreenViewCarriesTheNumber",
         [] { CustomAnalyticsService::LogView(Views::Garage); },
         {"ScreeenView", {{"view", Text("2")}}}},
        {"TutorialStep",
         [] { CustomAnalyticsService::SendTutorialSubStageAnalytics(7); },
         {"Tutorial", {{"Step", Int(7)}}}},
        {"MilesTableUnchanged",
         [] { CustomAnalyticsService::SendMilesAnalytics({{"Miles", 15}, {"Car", "X"}, {"Common", 2}}); },
         {"Miles", {{"Miles", Int(15)}, {"Car", Text("X")}, {"Common", Int(2)}}}},
    };
}

INSTANTIATE_TEST_SUITE_P(Reports, AnalyticsCatalogueTest, ::testing::ValuesIn(ReportCases()),
                         [](const auto& info) { return std::string(info.param.Label); });

}  // namespace

TEST_P(AnalyticsCatalogueTest, SendsTheEventWithItsParametersInOrder) {
    AnalyticsRecorder recorder;
    GetParam().Send();
    // Asserts rather than expects, because the next line reads the first element.
    ASSERT_EQ(recorder.Events.size(), 1u);
    EXPECT_EQ(recorder.Events[0], GetParam().Expected);
}

TEST(AnalyticsCatalogue, AdReportsReadTheConnection) {
    engine::World world;
    AnalyticsRecorder recorder;
    // The report calls take no platform argument, yet they follow this world's connection. It is
    // switched between the two reports to show that each one reads it when it is sent.
    engine::Platform::Of(world).SetInternetReachable(false);
    CustomAnalyticsService::SendAdsAvailableAnalytics(ADSType::rewarded, ADSAnalyticsPlacement::idle_chest,
                                                      ADSAvailableAnalyticsState::not_available);
    engine::Platform::Of(world).SetInternetReachable(true);
    CustomAnalyticsService::SendAdsWatchAnalytics(ADSType::rewarded, ADSAnalyticsPlacement::race_chest,
                                                  ADSWatchAnalyticsState::watched);
    ASSERT_EQ(recorder.Events.size(), 2u);
    EXPECT_EQ(recorder.Events[0], (LoggedEvent{"Video_Ads_Available",
                                               {{"AdType", Text("rewarded")},
                                                {"Placement", Text("idle_chest")},
                                                {"Result", Text("not_available")},
                                                {"Connection", Text("False")}}}));
    EXPECT_EQ(recorder.Events[1].Parameters.back(), (AnalyticsParameter{"Connection", Text("True")}));
}

TEST(CustomAnalyticsSender, TypesEachValueKind) {
    struct Case {
        AnalyticsValue Value;
        AnalyticsParameter::Data Expected;
    };
    // One shifted by 40 does not fit in 32 bits, so a narrowing conversion would show. 0.1f
    // widened to double is about 0.1000000015 and not 0.1, which is why the expected values are
    // written as double(0.1f).
    const Case cases[] = {
        {AnalyticsValue("text"), Text("text")},
        {AnalyticsValue(std::int32_t(-3)), Int(-3)},
        {AnalyticsValue(std::int64_t(1) << 40), Int(std::int64_t(1) << 40)},
        {AnalyticsValue(0.1f), double(0.1f)},
        // A double is first rounded to single precision.
        {AnalyticsValue(0.1), double(0.1f)},
        {AnalyticsValue(false), Text("False")},
        {AnalyticsValue(LootBoxRarity::Legendary), Text("Legendary")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CustomAnalyticsSender::CreateAnalyticsParam("p", c.Value).Value, c.Expected) << c.Value.Text();
}

TEST(CustomAnalyticsSender, DropsReportsWithoutAService) {
    CustomAnalyticsSender::SetService(nullptr);
    CustomAnalyticsService::SendPlaytimeAnalytics(1);  // Nothing to reach, nothing to fail.
    // The recorder arrives after the dropped report. Finding only the later event shows that
    // nothing was queued for the next service.
    AnalyticsRecorder recorder;
    CustomAnalyticsSender::SendAnalytics(AnalyticEventType::Ad_reward_start);
    EXPECT_EQ(recorder.Events, (std::vector<LoggedEvent>{{"Ad_reward_start", {}}}));
}

namespace {

// A file that cannot be opened gives an empty list, because the first read fails at once.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(LocalAnalyticsService, AppendsOneLinePerEventWithParametersInOrder) {
    common::testing::ScratchData data;
    LocalAnalyticsService service(data.Folder);
    CustomAnalyticsSender::SetService(&service);
    CustomAnalyticsService::SendRaceStartAnalytics(0, 12.5f, PlayerCarModel::Ravivovu_R89);
    CustomAnalyticsService::LogView(Views::Idle);
    // The sender holds a plain pointer to a local object, so it has to be cleared before the
    // service goes out of scope.
    CustomAnalyticsSender::SetService(nullptr);
    // The level 0 is written as a bare number, while the view's 0 is text and keeps its quotes.
    EXPECT_EQ(
        Lines(service.FilePath()),
        (std::vector<std::string>{R"({"event":"Start_race","params":{"Level":0,"Rating":12.5,"Car":"Ravivovu_R89"}})",
                                  R"({"event":"ScreeenView","params":{"view":"0"}})"}));
}

TEST(LocalAnalyticsService, MovesAFullFileAsideBeforeItPassesTheLimit) {
    common::testing::ScratchData data;
    const std::string line = R"({"event":"Tutorial","params":{"Step":1}})";
    // One line is 40 characters and a line break, 41 bytes, so the limit is 82. Two events fill
    // the file exactly and stay. A third would make 123, so the full file is moved aside first and
    // the new line starts a fresh one.
    LocalAnalyticsService service(data.Folder, 2 * (line.size() + 1));
    const AnalyticsParameter step{"Step", Int(1)};
    for (int i = 0; i < 3; ++i) service.LogEvent("Tutorial", std::span(&step, 1));
    EXPECT_EQ(Lines(service.RotatedPath()), (std::vector<std::string>{line, line}));
    EXPECT_EQ(Lines(service.FilePath()), (std::vector<std::string>{line}));
}
