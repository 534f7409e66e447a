// The idle player's car on a road with traffic standing still: lane decisions, overtake income, the step in which
// the road is cut behind the car, and a press that the stamina cannot pay for.
#include <gtest/gtest.h>

#include <vector>

#include "game/idle/IdleTestKit.h"

namespace game::idle {
namespace {

using shared::RoadLane;
using testing::DrivingRig;

TEST(IdleDriving, ACarInTheOtherLaneIsPassedWithoutASwitchAndOneInTheCarsOwnLaneWithOne) {
    DrivingRig drive;
    drive.traffic.Cars = {{120, RoadLane::Left}, {150, RoadLane::Right}, {180, RoadLane::Left}, {210, RoadLane::Left}};
    drive.Start(100);
    std::vector<RoadLane> lanes{drive.model.Lane};
    std::vector<float> switchedAt;
    for (int i = 0; i < 1500 && drive.model.PathDistance < 230; ++i) {
        drive.Step();
        if (drive.model.Lane == lanes.back()) continue;
        lanes.push_back(drive.model.Lane);
        switchedAt.push_back(drive.model.PathDistance);
    }
    // Past the first car the next one is on the right: no switch. Past that one, the next is on the left, the car's
    // own lane: it moves right, and stays there past the third, since the fourth is on the left.
    EXPECT_EQ(lanes, (std::vector<RoadLane>{RoadLane::Left, RoadLane::Right}));
    ASSERT_EQ(switchedAt.size(), 1u);
    EXPECT_GT(switchedAt[0], 150) << "decided once the second car was passed";
    EXPECT_LT(switchedAt[0], 180);
    EXPECT_GT(drive.model.PathDistance, 230) << "the drive reached the end of the traffic";
}

TEST(IdleDriving, ACarCaughtUpWithWhileTheFingerIsUpNeverPays) {
    DrivingRig drive;
    drive.traffic.Cars = {{130, RoadLane::Left}, {170, RoadLane::Right}};
    drive.Start(100);
    while (drive.model.DistanceFront <= 130) drive.Step();
    drive.Step();
    drive.player.StartAcceleration();  // Still beside the first car.
    while (drive.model.DistanceFront <= 170) drive.Step();
    drive.Step(50);

    EXPECT_EQ(drive.traffic.Cars[0].Pulses, 0) << "caught up with at the minimal speed";
    EXPECT_EQ(drive.traffic.Cars[1].Pulses, 1) << "caught up with while accelerating";
    EXPECT_TRUE(drive.speed.IsAccelerating());
}

TEST(IdleDriving, InTheStepTheRoadIsCutBehindTheCarItHasDrivenNothing) {
    DrivingRig drive;
    bool cut = false, cutNow = false;
    drive.road.world.Hooks(engine::Phase::Step).Add([&] {
        // After the car's move, as the road service cuts the road in the idle loop's tick.
        if (!cutNow) return;
        drive.chain.RemoveRoadSegmentFromBack(*drive.first);
        drive.chain.UpdatePath();
        cutNow = false;
        cut = true;
    });
    drive.Start(190);
    drive.player.StartAcceleration();
    while (drive.model.PathDistance < 215) drive.Step();
    ASSERT_GT(drive.model.PassedChestDistance, 0);
    const float gathered = drive.income.PassedDistance();
    const float before = drive.model.PathDistance;
    const glm::vec3 where = drive.model.Position;

    cutNow = true;
    drive.Step();
    ASSERT_TRUE(cut);
    EXPECT_EQ(drive.model.PassedDistanceForIncomeAdd, 0);
    EXPECT_EQ(drive.model.PassedChestDistance, 0);
    EXPECT_EQ(drive.income.PassedDistance(), gathered) << "the income took nothing in that step";
    EXPECT_NEAR(drive.model.PathDistance, before - 200 + drive.model.Speed.Value() * DrivingRig::StepSeconds, 0.05f);
    EXPECT_GT(drive.model.Position.z, where.z) << "the car went on in the world";

    drive.Step();
    EXPECT_GT(drive.model.PassedChestDistance, 0) << "the next step counts again";
    EXPECT_GT(drive.income.PassedDistance(), gathered);
}

TEST(IdleDriving, APressThatTheStaminaCannotPayForStartsNoAcceleration) {
    // Stamina one loss from empty, or empty already.
    for (const float stamina : {0.02f, 0.0f}) {
        DrivingRig drive;
        drive.WatchStamina();
        drive.Start(100);
        drive.Step(5);
        drive.model.Stamina.SetValue(stamina);
        drive.player.StartAcceleration();

        EXPECT_FALSE(drive.speed.IsAccelerating()) << stamina;
        EXPECT_TRUE(drive.stamina.IsBlocked()) << stamina;
        EXPECT_FALSE(drive.player.ShouldAddIncomeForOvertake());
        drive.Step(30);
        EXPECT_FLOAT_EQ(drive.speed.BaseSpeed(), 10) << stamina;
        EXPECT_EQ(drive.Dollars(), 0);
    }
}

TEST(IdleDriving, HoldingTheFingerSpeedsTheCarUpAndPaysForTheDistance) {
    DrivingRig drive;
    drive.WatchStamina();
    drive.Start(100);
    drive.Step(30);
    EXPECT_TRUE(drive.starting.IsCompleted());
    EXPECT_FLOAT_EQ(drive.model.Speed.Value(), 10);

    drive.player.StartAcceleration();
    drive.Step(150);
    EXPECT_GT(drive.model.Speed.Value(), 50 * 0.95f) << "near the speed stat after three seconds";
    EXPECT_GT(drive.Dollars(), 0);
    EXPECT_LT(drive.model.StaminaPercent.Value(), 0.5f);

    // Stamina 5 at 0.02 a step, the first loss taken at the press: empty in the 249th step after it.
    int steps = 150;
    while (drive.speed.IsAccelerating() && steps < 400) drive.Step(), ++steps;
    EXPECT_NEAR(steps, 249, 1);
    EXPECT_TRUE(drive.stamina.IsBlocked());
    EXPECT_TRUE(drive.stamina.IsRecovering());
}

}  // namespace
}  // namespace game::idle
