// The race speed model: a hit's slow-down and where it ends, the lane-change cap, and the stop at the race's end.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/race/RaceTestKit.h"

namespace game::race {
namespace {

using testing::RaceStatsRig;

constexpr float Step = 0.02f;

// A hit on a car going at Speed with its minimum at MinSpeed. Mult is handed to DecreaseSpeed as
// it is.
struct HitCase {
    const char* Name;
    float Speed;
    float MinSpeed;
    float Mult;
};

// The slow-down ends on the first step that leaves the speed under the minimum plus 5, here 40.
// From 100 that takes about 100 steps of 0.6. From 38 or 20 the speed is already under it, so one
// step is taken and the hit is over.
TEST(RaceSpeed, AHitSlowsTheCarToJustUnderItsMinimumPlusFiveAndItClimbsBackAtTheCoastingRate) {
    // Far above the minimum; within 5 of it; 5 or more below it, where the car used to stay stopped for good.
    for (const HitCase& hit :
         {HitCase{"far above", 100, 35, 0.2f}, HitCase{"near", 38, 35, 0.2f}, HitCase{"far below", 20, 35, 0.2f}}) {
        RaceStatsRig rig;
        RacePlayerSpeedController speed{rig.raceStats};
        speed.StartAcceleration();
        // Starting and then stopping leaves the car coasting, so after the hit it settles at its
        // minimum speed and not at its top speed.
        speed.StopAcceleration();
        speed.Speed = hit.Speed;
        speed.SetMinSpeed(hit.MinSpeed);
        int ends = 0;
        const engine::Subscription heard = speed.EndSlowdown.Subscribe([&] { ++ends; });
        speed.DecreaseSpeed(hit.Mult);

        int steps = 0;
        while (speed.IsDecreasing() && steps < 500) speed.UpdateParams(Step), ++steps;
        EXPECT_EQ(ends, 1) << hit.Name;
        const float fall = 30 * Step;  // SpeedDecrease a step.
        if (hit.Speed >= hit.MinSpeed + 5) {
            EXPECT_LT(speed.Speed, hit.MinSpeed + 5) << hit.Name;
            // The last step starts at 40 or more and takes off 0.6, so the speed cannot end below
            // 39.4.
            EXPECT_GE(speed.Speed, hit.MinSpeed + 5 - fall) << hit.Name;
        } else {
            EXPECT_EQ(steps, 1) << hit.Name << ": over after one step";
            EXPECT_FLOAT_EQ(speed.Speed, hit.Speed - fall) << hit.Name;
        }
        // Six seconds are ample: even from 19.4, climbing to 35 at 25 a second a second takes
        // about 0.6 s.
        for (int i = 0; i < 300; ++i) speed.UpdateParams(Step);
        EXPECT_NEAR(speed.Speed, hit.MinSpeed, 1e-3f) << hit.Name << ": back at the minimum, coasting";
    }
}

TEST(RaceSpeed, AHitFromFarAboveFallsAtTheHitRateAndRecoversAtTheCoastingRate) {
    RaceStatsRig rig;
    RacePlayerSpeedController speed{rig.raceStats};
    // Never stopped in this test, so the car is still accelerating when the hit ends.
    speed.StartAcceleration();
    speed.Speed = 100;
    speed.SetMinSpeed(35);
    speed.DecreaseSpeed(0.2f);
    speed.UpdateParams(Step);
    EXPECT_FLOAT_EQ(speed.Speed, 100 - 30 * Step);
    while (speed.IsDecreasing()) speed.UpdateParams(Step);
    const float bottom = speed.Speed;
    EXPECT_LT(bottom, 40);
    EXPECT_GT(bottom, 40 - 30 * Step);
    // Still accelerating, but at the coasting rate that the hit set, 0.5 × 50 a second.
    speed.UpdateParams(Step);
    // One step at the coasting rate adds 0.5, while the normal acceleration of 20 a second a
    // second would add 0.4. The narrow tolerance tells the two apart.
    EXPECT_NEAR(speed.Speed - bottom, 25 * Step, 1e-4f);
}

TEST(RaceSpeed, TheLaneChangeCapRecoversInFourSeconds) {
    RaceStatsRig rig;
    RacePlayerSpeedController speed{rig.raceStats};
    speed.AddSpeedSlowMult(0.2f);
    EXPECT_FLOAT_EQ(speed.SlowMult(), 0.8f);
    // Four seconds are 200 steps, each giving back 0.001 of the 0.2 taken. After 199 the cap is
    // still about 0.999. Two more steps follow, not one, since rounding may leave the 200th just
    // short of 1.
    for (int i = 0; i < 199; ++i) speed.UpdateParams(Step);
    EXPECT_LT(speed.SlowMult(), 1);
    speed.UpdateParams(Step);
    speed.UpdateParams(Step);
    EXPECT_FLOAT_EQ(speed.SlowMult(), 1);
}

TEST(RaceSpeed, TheEndOfRaceStopHoldsTheCarAtZeroForTheRestOfTheRace) {
    engine::World world;
    RaceStatsRig rig;
    RacePlayerSpeedController speed{rig.raceStats};
    speed.SetStartSpeed();
    speed.StartAcceleration();
    int starts = 0, ends = 0;
    const engine::Subscription started = speed.StartSlowdown.Subscribe([&] { ++starts; });
    const engine::Subscription ended = speed.EndSlowdown.Subscribe([&] { ++ends; });
    speed.StartSlowDown(1);
    EXPECT_EQ(starts, 1);
    for (int i = 0; i < 60; ++i) {
        // The world's clock runs along with the controller's updates, so a stop timed by either
        // one moves on. The 60 steps are 1.2 s, longer than the 1 s asked for.
        world.RunFrame(Step);
        speed.UpdateParams(Step);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(speed.Speed, 0);
    speed.DecreaseSpeed(0.5f);
    speed.StartAcceleration();
    // One second of normal acceleration would add about 20, so a car that had been released would
    // clearly show it.
    for (int i = 0; i < 50; ++i) speed.UpdateParams(Step);
    EXPECT_EQ(speed.Speed, 0) << "accelerating after the stop changes nothing";
}

}  // namespace
}  // namespace game::race
