/*
 * Checks how RacingDataService picks the level to race, compares the car's rating with that
 * level's requirement and reports rating milestones. RefreshCarRating loads the level named in the
 * race progress and then updates the rating; UpdateRating alone works on the level already held.
 * The last reported values are kept in the preferences, which is what stops a milestone from being
 * reported twice.
 */
#include "game/shared/racing/RacingDataService.h"

#include <gtest/gtest.h>

#include "game/shared/EconomyTestKit.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::shared {
namespace {

constexpr const char* Projects = R"({"DefaultProjectOnStart": 1, "Projects": [{"_id": 1, "Model": "Ravivovu_R89",
  "RaceConfig": {"Levels": [{"_id": 100, "RatingToOpen": 30, "RatingRequired": true},
                            {"_id": 101, "RatingToOpen": 45.4}, {"_id": 102, "RatingToOpen": 60}]}}]})";

class RacingDataServiceTest : public ::testing::Test {
protected:
    RacingDataServiceTest() {
        // The constructor body runs after the members are built, so racing already exists here.
        _heard = racing.OnRatingChanged.Subscribe([this] { ++changes; });
    }
    void SetRating(float rating) { progress.GetCurrentUpgradeProgress().Rating = rating; }
    common::RaceProgress& Race() { return progress.GetCurrentRaceProgress(); }

    testing::TestData data{Projects};
    testing::FakeProgress progress{data.Data()};
    testing::ScratchPreferences prefs;
    testing::RecordedAnalytics analytics;
    PlayerStatsHandler stats{progress, analytics};
    RacingDataService racing{stats, progress, prefs.Service, analytics};
    int changes = 0;

private:
    // Declared last and so destroyed first, while racing and the counter used by the handler still
    // exist.
    engine::Subscription _heard;
};

TEST_F(RacingDataServiceTest, AFirstStartReportsTheRequirementThenEachTenOnce) {
    // 34.6 passes the gate of 30 and the tens 10, 20 and 30, but not 40. The later 36 crosses no
    // new ten, so it only raises the change event.
    SetRating(34.6f);
    racing.RefreshCarRating();
    EXPECT_EQ(Race().CurrentRaceId, 100);
    EXPECT_TRUE(racing.IsEnoughRating());
    EXPECT_TRUE(racing.IsRatingRequired());
    EXPECT_EQ(analytics.Ratings, (std::vector<float>{30, 10, 20, 30}));
    EXPECT_EQ(prefs.Store.GetInt(RacingDataService::LastReportedNeededRatingKey), 30);
    EXPECT_EQ(prefs.Store.GetInt(RacingDataService::LastReportedTenRatingKey), 30);
    EXPECT_EQ(changes, 1);

    SetRating(36);
    racing.UpdateRating();
    EXPECT_EQ(analytics.Ratings.size(), 4u);
    EXPECT_EQ(changes, 2);
}

TEST_F(RacingDataServiceTest, AHalfRoundsToEvenForReportsButNotForTheGate) {
    // Rounded to 30, the rating counts as a reached ten, while the gate compares the raw 29.5 with
    // 30 and stays shut.
    SetRating(29.5f);
    racing.RefreshCarRating();
    EXPECT_FALSE(racing.IsEnoughRating());
    EXPECT_EQ(analytics.Ratings, (std::vector<float>{30, 10, 20, 30}));
}

TEST_F(RacingDataServiceTest, AFractionalRequirementIsReportedOnce) {
    Race().CurrentRaceId = 101;
    SetRating(46);
    racing.RefreshCarRating();
    racing.UpdateRating();
    racing.UpdateRating();
    EXPECT_EQ(std::ranges::count(analytics.Ratings, 45.4f), 1);
    // The key holds a whole number, so 45.4 is remembered as 45. Comparing the raw requirement
    // with it would never match and would report again at each update.
    EXPECT_EQ(prefs.Store.GetInt(RacingDataService::LastReportedNeededRatingKey), 45);
    EXPECT_FALSE(racing.IsRatingRequired());
}

TEST_F(RacingDataServiceTest, AWinMovesTheGateToTheNextLevel) {
    SetRating(31);
    racing.RefreshCarRating();
    Race().PassedRacesCount = 1;
    Race().CurrentRaceId = 101;
    SetRating(40);
    racing.RefreshCarRating();
    // Level numbers count from zero: id 101 is the second of three.
    EXPECT_EQ(racing.CurrentLevelNumber(), 1);
    EXPECT_FLOAT_EQ(racing.NeededRating(), 45.4f);
    EXPECT_FALSE(racing.IsEnoughRating());
    EXPECT_EQ(racing.PassedCount(), 1);
    EXPECT_EQ(racing.TotalCount(), 3);
}

TEST_F(RacingDataServiceTest, WithEveryRacePassedTheHeldLevelStays) {
    SetRating(31);
    racing.RefreshCarRating();
    // With 3 of 3 races passed the unknown id 77 is not looked up; the level loaded before is kept
    // and no second event is raised.
    Race().PassedRacesCount = 3;
    Race().CurrentRaceId = 77;
    EXPECT_NO_THROW(racing.RefreshCarRating());
    EXPECT_TRUE(racing.PlayerHasCompletedAllLevels());
    EXPECT_EQ(racing.CurrentLevelNumber(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(RacingDataServiceTest, AnUnknownSavedLevelIsAnError) {
    Race().CurrentRaceId = 77;
    try {
        racing.LoadLevelToRace();
        ADD_FAILURE() << "no level has the id 77";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Level of id 77 not found");
    }
    // The failed load left no level behind, and an update without one returns quietly.
    racing.UpdateRating();
    EXPECT_EQ(changes, 0) << "no level held, no update";
    EXPECT_TRUE(analytics.Ratings.empty());
}

}  // namespace
}  // namespace game::shared
