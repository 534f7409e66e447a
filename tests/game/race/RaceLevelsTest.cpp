// The choice of the race level and the race progress's advance after a win.
#include <gtest/gtest.h>

#include "game/race/RaceTestKit.h"
#include "game/race/levels/RaceLevelProvider.h"

namespace game::race {
namespace {

using testing::RaceStatsRig;

// Progress starts with no level chosen, and the project lists 7, 9 and 11 in that order.
TEST(RaceLevels, ANewProjectRidesItsFirstLevelAndWinsWalkTheListToTheEndAndRoundAgain) {
    RaceStatsRig rig;
    RaceLevelProvider levels{rig.progress};
    common::RaceProgress& race = rig.progress.GetCurrentRaceProgress();

    EXPECT_EQ(levels.GetRaceToRide().Id(), 7);
    EXPECT_EQ(race.CurrentRaceId, 7) << "written before the race starts";
    EXPECT_EQ(rig.progress.Saves, 0);

    // Passed count and next level after each win. Winning 7 gives 9, 9 gives 11, and 11 ends the
    // list with -1. The next choice starts again at 7, so that win gives 9 while the count stays
    // at 3.
    const std::pair<int, int> afterWins[] = {{1, 9}, {2, 11}, {3, -1}, {3, 9}};
    for (const auto& [passed, next] : afterWins) {
        // Has to come before each win: after the third one the current id is -1, and this call
        // turns it back into a real level.
        levels.GetRaceToRide();
        const int saves = rig.progress.Saves;
        levels.MarkRaceAsPassed();
        EXPECT_EQ(race.PassedRacesCount, passed);
        EXPECT_EQ(race.CurrentRaceId, next);
        EXPECT_EQ(rig.progress.Saves, saves + 1) << "a win is written to the save file";
    }
}

TEST(RaceLevels, AnUnknownSavedLevelFailsTheChoiceAndGivesNoNextLevel) {
    RaceStatsRig rig;
    RaceLevelProvider levels{rig.progress};
    rig.progress.GetCurrentRaceProgress().CurrentRaceId = 8;
    // An unknown id gives the same -1 as the last level does.
    EXPECT_EQ(levels.GetNextRaceIdToRide(8), -1);
    try {
        levels.GetRaceToRide();
        // Reached only if the call above did not throw.
        FAIL() << "no level 8";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Level 8 not found in Project 1");
    }
}

// The ids are 3, 5, 3, 6. The times 1 and 2 tell the two levels 3 apart, and a search that matched
// the later one would give 6 as the next level.
TEST(RaceLevels, OfTwoLevelsWithOneIdTheFirstIsRiddenAndTheNextIsTheOneAfterIt) {
    RaceStatsRig rig{testing::RaceStats, R"({"DefaultProjectOnStart": 1, "Projects": [{"_id": 1,
      "RaceConfig": {"Levels": [{"_id": 3, "TimeToComplete": 1}, {"_id": 5}, {"_id": 3, "TimeToComplete": 2},
                                {"_id": 6}]}}]})"};
    RaceLevelProvider levels{rig.progress};
    rig.progress.GetCurrentRaceProgress().CurrentRaceId = 3;
    EXPECT_EQ(levels.GetRaceToRide().TimeToComplete, 1);
    EXPECT_EQ(levels.GetNextRaceIdToRide(3), 5);
    // Counts list entries, not distinct ids, so the repeated 3 counts twice.
    EXPECT_EQ(levels.GetMaxRacesCount(), 4);
}

}  // namespace
}  // namespace game::race
