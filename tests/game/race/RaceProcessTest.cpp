// How a race ends: the clock against the finish and the checkpoints on one step, a crash, and the markers and the
// finish line put on a road that has been cut behind the player.
#include <gtest/gtest.h>

#include <vector>

#include "engine/async/ReplaySubject.h"
#include "game/race/RaceTestKit.h"
#include "game/race/process/IRaceRoadTracks.h"
#include "game/race/process/RaceProcessService.h"

namespace game::race {
namespace {

using common::RaceEndResult;
using testing::RaceRig;

struct ReplayedTracks final : IRaceRoadTracks {
    engine::ReplaySubject<engine::Spline*> Added;
    engine::Stream<engine::Spline*> OnTrackAdded() const override { return Added.AsStream(); }
};

/// A race whose process is ticked after the car's move, as the race loop does; the car stands until told to drive.
struct ProcessRig : RaceRig {
    explicit ProcessRig(std::vector<common::RaceCheckPointData> checkpoints = {}) {
        level.TimeToComplete = 10;
        level.BaseDistanceToComplete = 100;
        level.Checkpoints = std::move(checkpoints);
        finish = &road.world.Active().CreateNode("Finish");
        for (const common::RaceCheckPointData& checkpoint : level.Checkpoints)
            markers.emplace_back(checkpoint, &road.world.Active().CreateNode("Marker"));
        model.Setup(100, level);
        process.Setup(chain, *finish, markers, {}, {});
        ended = process.RaceEnded.Subscribe([this](const RaceFinishData& data) { results.push_back(data); });
    }
    /// `seconds` of the clock with the car `passed` far at the end of them, in one step.
    void Tick(float seconds, float passed) {
        model.PassedDistance.SetValue(passed);
        process.Tick(seconds);
    }

    common::RaceLevelConfig level{1};
    engine::Node* finish = nullptr;
    RaceCheckpointMarkers markers;
    ReplayedTracks tracks;
    RaceProcessService process{player, model, tracks, screen};
    std::vector<RaceFinishData> results;
    engine::Subscription ended;
};

TEST(RaceProcess, TheTimeOutComesBeforeTheFinishAndACheckpointOnlyOnAStepThatEndsNothing) {
    struct Case {
        const char* Name;
        float Seconds;  // Of the step.
        float Passed;   // At its end.
        RaceEndResult Result;
        std::vector<float> Bonuses;
    };
    const Case cases[] = {
        {"the line crossed as the time runs out", 10, 100, RaceEndResult::Lose, {}},
        {"a checkpoint reached as the time runs out", 10, 50, RaceEndResult::Lose, {}},
        {"the line crossed in time", 9.9f, 100, RaceEndResult::Win, {}},
        {"a checkpoint passed", 5, 50, RaceEndResult::Unknown, {3}},
    };
    for (const Case& test : cases) {
        ProcessRig race{{{40, 3}, {90, 2}}};
        race.Tick(test.Seconds, test.Passed);
        EXPECT_EQ(race.screen.Bonuses, test.Bonuses) << test.Name;
        if (test.Result == RaceEndResult::Unknown) {
            EXPECT_TRUE(race.results.empty()) << test.Name;
            EXPECT_FLOAT_EQ(race.model.TimeLeft.Value(), 10 - test.Seconds + 3) << test.Name;
            continue;
        }
        ASSERT_EQ(race.results.size(), 1u) << test.Name;
        EXPECT_EQ(race.results[0].Result, test.Result) << test.Name;
        EXPECT_FALSE(race.process.IsEnabled());
        race.Tick(1, 0);
        EXPECT_EQ(race.results.size(), 1u) << test.Name << ": the end is raised once";
    }
}

TEST(RaceProcess, CheckpointsAreCreditedOneAStepNearestFirstAndOneAtTheLineIsLeftOut) {
    // Out of order, two at one distance, one at the level's length.
    ProcessRig race{{{60, 2}, {100, 9}, {30, 1}, {60, 4}}};
    ASSERT_EQ(race.model.CheckPoints.size(), 3u);
    race.Tick(0.1f, 70);
    race.Tick(0.1f, 70);
    race.Tick(0.1f, 70);
    race.Tick(0.1f, 70);
    EXPECT_EQ(race.screen.Bonuses, (std::vector<float>{1, 2, 4}));
    EXPECT_NEAR(race.model.TimeLeft.Value(), 10 - 0.4f + 7, 1e-4f);
}

TEST(RaceProcess, ADestroyedCarEndsTheRaceInACrashWithTheLastHit) {
    ProcessRig race;
    race.Start(100, &race.level);
    race.armor.InstantKill();
    ASSERT_EQ(race.results.size(), 1u);
    EXPECT_EQ(race.results[0].Result, RaceEndResult::Crush);
    const float time = race.model.TimeLeft.Value();
    race.Tick(20, 200);
    EXPECT_EQ(race.model.TimeLeft.Value(), time) << "the clock stopped with the crash";
    EXPECT_EQ(race.results.size(), 1u);
}

TEST(RaceProcess, MarkersAndTheLineStandAtTheirDistanceFromTheStartAfterTheRoadBehindIsCut) {
    ProcessRig race{{{30, 1}, {80, 1}}};
    race.Start(250, &race.level);  // On the second segment, which starts at z = 200.
    const float startZ = race.car->CenterWorld().z;
    race.process.StartCheckForFinish();
    race.tracks.Added.OnNext(race.first);
    EXPECT_FALSE(race.markers[0].second->ActiveSelf()) << "the first part ends behind every marker";

    race.chain.RemoveRoadSegmentFromBack(*race.first);  // Every path distance shifts by -200.
    race.chain.UpdatePath();
    engine::Spline& next = shared::testing::MakeStraight(race.road.world.Active(), {0, 0, 5200}, 300);
    race.chain.AddRoadSegmentInFront(next);
    race.tracks.Added.OnNext(&next);

    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(race.markers[i].second->ActiveSelf());
        EXPECT_NEAR(race.markers[i].second->Position().z, startZ + race.markers[i].first.Distance, 1e-2f);
    }
    ASSERT_TRUE(race.finish->ActiveSelf());
    EXPECT_NEAR(race.finish->Position().z, startZ + 100, 1e-2f);
}

}  // namespace
}  // namespace game::race
