// The player's race car on the road: the distance counted when the road is cut behind it, the follow rule behind a
// rival in the home lane, and lane requests by hold and release.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/race/RaceTestKit.h"

namespace game::race {
namespace {

using shared::RoadLane;
using testing::RaceRig;
using testing::StillRival;

// The car sets off 50 short of the end of the 200-long first segment, and that segment is removed
// while the car drives. Removing it lowers every path distance by 200. A count taken from the
// plain difference of two path distances would jump back by 200 there, and one that skipped the
// step would lose its travel.
TEST(RaceDriving, TheStepInWhichTheRoadIsCutBehindTheCarCountsItsTravelOnce) {
    RaceRig race;
    bool cutNow = false;
    race.AfterMove = [&] {
        // After the car's move, as the race loop updates the road.
        if (!cutNow) return;
        race.chain.RemoveRoadSegmentFromBack(*race.first);
        race.chain.UpdatePath();
        // Cleared at once, because the hook runs on every step and the segment must be removed
        // only once.
        cutNow = false;
    };
    race.Start(150);
    race.Step(50);
    // The path distance at which the count stood at zero, taken while the first segment still
    // exists. It is in the old measure, so the checks below add 200 to the new path distance
    // before subtracting it.
    const float start = race.model.PathDistance - race.model.PassedDistance.Value();
    cutNow = true;
    race.Step();
    race.Step(10);
    EXPECT_NEAR(race.model.PassedDistance.Value(), race.model.PathDistance + 200 - start, 1e-3f);

    // So the race is won at the line: the level's 1000 from the start, measured on the road.
    int steps = 0;
    while (race.model.PassedDistancePercent.Value() < 1 && steps++ < 3000) race.Step();
    // At 50 units a second one step covers 1 unit, so the step that crosses the line can overshoot
    // by about that much. The tolerance of 2 allows for it.
    EXPECT_NEAR(race.model.PathDistance + 200 - start, 1000, 2);
}

TEST(RaceDriving, BehindARivalInTheHomeLaneTheCarFollowsUntilTheLaneOrTheGapOrTheRivalGoes) {
    RaceRig race;
    race.Start(100);
    race.Step(100);
    StillRival& rival = race.AddRival(race.model.DistanceFront + 10, RoadLane::Right, 20);
    // Adding a rival only creates it. The follow rule sees it once it is named here as the closest
    // car in the right lane.
    race.rivals.Closest = &rival;

    int changes = 0;
    bool following = false;
    for (int i = 0; i < 150; ++i) {
        rival.Centre = race.model.DistanceFront + 10;  // Kept 8 ahead of the car's front.
        race.Step();
        // Counts each flip of the state, not the steps spent in it. Following that flickered off
        // and on again would give 3, where one steady stretch gives 1.
        if (race.mover.IsSlowedDown() != following) following = race.mover.IsSlowedDown(), ++changes;
    }
    EXPECT_EQ(changes, 1) << "followed from the first step on, without letting go";
    EXPECT_FALSE(race.speed.IsAccelerating());
    // The loop lasts 3 s. At the coasting rate of 25 a second a second, falling from 50 to 20
    // takes 1.2 s, so the speed has settled by now.
    EXPECT_NEAR(race.speed.Speed, 20, 0.1f) << "at the rival's speed";

    race.rivals.Closest = nullptr;
    race.Step();
    EXPECT_FALSE(race.mover.IsSlowedDown()) << "no rival ahead any more";
    EXPECT_TRUE(race.speed.IsAccelerating());
    EXPECT_EQ(race.speed.MinSpeed(), 20) << "the minimum keeps the followed rival's speed";

    race.rivals.Closest = &rival;
    rival.Centre = race.model.DistanceFront + 10;
    race.Step();
    EXPECT_TRUE(race.mover.IsSlowedDown());
    rival.Centre = race.model.DistanceFront + 30;
    race.Step();
    EXPECT_FALSE(race.mover.IsSlowedDown()) << "the gap opened";
}

TEST(RaceDriving, APressShorterThanTheHoldMovesNothingAndALongerOneGlidesToTheLeftLane) {
    RaceRig race;
    race.Start(100);
    race.Step(20);
    race.player.SwitchToLeftLane();
    // Two steps are 0.04 s. Further down, a press of 0.08 s is still waiting and one of 0.16 s has
    // switched, so the hold time lies between those two.
    race.Step(2);
    race.player.SwitchToRightLane();  // Lifted after 0.04 s.
    // Waits well past the hold time, to show that the release cancelled the request and did not
    // just delay it.
    race.Step(30);
    EXPECT_EQ(race.model.Lane, RoadLane::Right);
    EXPECT_FLOAT_EQ(race.lanes.SwitchDistance, 1.5f);
    EXPECT_EQ(race.lanes.LaneRotation, glm::vec3(0));
    EXPECT_LT(race.speed.SlowMult(), 1) << "the cap was set all the same";

    race.player.SwitchToLeftLane();
    race.Step(4);
    EXPECT_EQ(race.lanes.Lane, RoadLane::Right) << "still holding";
    race.Step(4);
    EXPECT_EQ(race.lanes.Lane, RoadLane::Left);
    float mostYaw = 0;
    for (int i = 0; i < 400; ++i) {
        race.Step();
        // A turn to the left is a negative yaw, so the smallest value seen is the strongest turn.
        // It has to be caught on the way, since the yaw is back near 0 when the glide ends.
        mostYaw = std::min(mostYaw, race.lanes.LaneRotation.y);
    }
    EXPECT_LT(mostYaw, -3) << "the nose turned left into the move";
    EXPECT_NEAR(race.lanes.SwitchDistance, -1.5f, 0.01f);
    EXPECT_NEAR(race.lanes.LaneRotation.y, 0, 0.1f);
    // The road runs straight along z at x = 0, so the node's x is the lane offset itself.
    EXPECT_NEAR(race.car->GetNode().Position().x, -1.5f, 0.01f);
}

/// Asset values that give a tween or a spring a rate of 0.
constexpr const char* StillStats = R"({"StartSpeed": 60, "PhysicSpeedMult": 0, "PhysicDampMult": 0,
  "LaneSwitchSpeed": {"_min": 0, "_max": 0}, "RotationSpeed": {"_min": 0, "_max": 0}, "RotationAngle": {"_min": 6,
  "_max": 14}})";

// Each case sets a different input to 0: the kick, the tuning's rates or the car's speed. A
// division by any of them would give infinity or NaN.
TEST(RaceDriving, KicksOfZeroRatesOfZeroAndAStandstillKeepTheCarWhereNumbersAre) {
    struct Case {
        const char* Name;
        const char* Stats;
        float Kick;
        float Speed;
    };
    for (const Case& test :
         {Case{"a straight hit", testing::RaceStats, 0, 40}, Case{"rates of 0", StillStats, 1.2f, 40},
          Case{"a standstill", testing::RaceStats, 1.2f, 0}}) {
        engine::World world;
        testing::RaceStatsRig rig{test.Stats};
        RacePlayerLaneSwitcher lanes{rig.data, rig.stats};
        lanes.Setup(RoadLane::Right);
        lanes.SwitchLine(RoadLane::Left);
        // The kick lands while the lane change is still under way, so both motions act on the same
        // offset and yaw.
        lanes.CollideWithPhysic(test.Kick);
        for (int i = 0; i < 100; ++i) {
            // Every tenth step, the first included, lasts no time at all, which also tests any
            // division by the step's length.
            lanes.Update(i % 10 == 0 ? 0.0f : 0.02f, test.Speed);
            ASSERT_TRUE(std::isfinite(lanes.SwitchDistance)) << test.Name << " at step " << i;
            ASSERT_TRUE(std::isfinite(lanes.LaneRotation.y)) << test.Name << " at step " << i;
        }
        EXPECT_EQ(lanes.Lane, RoadLane::Left) << test.Name;
    }
}

}  // namespace
}  // namespace game::race
