/*
 * Checks how a car follows a road chain: where its centre, ends and lane come out, what velocity
 * it reports, and that zero time, speed or length still yields finite values. Most tests set the
 * mover up on the fixture's 500-long chain, step it with Move or a tween, then read the mover or
 * the car's node. Setup has to come first there, as it binds chain, car, start distance, lane
 * offset and direction. The last two tests exercise the bend slowdown and the lane lookups without
 * the mover.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/async/TweenRunner.h"
#include "engine/core/Log.h"
#include "engine/scene/OriginShift.h"
#include "game/shared/cars/CarMoveByPointController.h"
#include "game/shared/cars/CarMoveDataHandler.h"
#include "game/shared/cars/CarTurningsHandler.h"
#include "game/shared/road/PathHandleService.h"
#include "game/shared/road/PathMoveController.h"
#include "game/shared/road/RoadTestKit.h"

namespace game::shared {
namespace {

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

/// A car on a straight chain of 500 along +z.
class CarMoveTest : public ::testing::Test {
protected:
    CarMoveTest() { chain.AddRoadSegmentInFront(testing::MakeStraight(road.world.Active(), {}, 500)); }

    testing::RoadWorld road;
    PathHandleService chain;
    EntityCar& car = road.MakeCar();
    CarMoveByPointController mover{std::make_unique<PathMoveController>()};
};

TEST_F(CarMoveTest, TheCarsEndsAreMeasuredAlongItsWay) {
    struct Case {
        common::RoadDirection Direction;
        float Centre, Front, Back;
    };
    // The signs flip with the direction. Forward from 100, the front is 100 + 2.4 = 102.4 and the
    // back 100 - 1.6 = 98.4, with the centre midway at 100.4; Opposite mirrors this about 100.
    for (const Case c : {Case{common::RoadDirection::Forward, 100.4f, 102.4f, 98.4f},
                         Case{common::RoadDirection::Opposite, 99.6f, 97.6f, 101.6f}}) {
        mover.Setup(chain, car, 100, 0, c.Direction);
        EXPECT_FLOAT_EQ(mover.PathDistance(), c.Centre);
        EXPECT_FLOAT_EQ(mover.PathFrontCarDistance(), c.Front);
        EXPECT_FLOAT_EQ(mover.PathBackCarDistance(), c.Back);
    }
    EXPECT_FLOAT_EQ(mover.LenghtDelta(), 2.4f);
    EXPECT_THROW(mover.Setup(chain, car, 100, 0, common::RoadDirection::Unknown), std::invalid_argument);
}

TEST_F(CarMoveTest, TheLaneIsToTheRightOfTheChainEitherWay) {
    for (const auto direction : {common::RoadDirection::Forward, common::RoadDirection::Opposite}) {
        mover.Setup(chain, car, 100, 1.5f, direction);
        // The offset is taken against the chain's direction, not the car's: +1.5 gives x = 1.5
        // even when the car faces -z.
        EXPECT_NEAR(mover.Position().x, 1.5f, 1e-5f);
        const float ahead = direction == common::RoadDirection::Forward ? 1.0f : -1.0f;
        EXPECT_NEAR((car.GetNode().Forward()).z, ahead, 1e-5f) << "it faces its way";
    }
}

TEST_F(CarMoveTest, AnExtraYawTurnsTheCarButNotItsLane) {
    mover.Setup(chain, car, 100, -1.5f, common::RoadDirection::Forward);
    mover.SetRotation({0, 10, 0});
    mover.Move(0.02f, 10);
    EXPECT_NEAR(glm::degrees(std::atan2(car.GetNode().Forward().x, car.GetNode().Forward().z)), 10, 1e-3f);
    EXPECT_NEAR(mover.RotateAngle(), 10, 1e-3f);
    EXPECT_NEAR(mover.Position().x, -1.5f, 1e-5f);
}

TEST_F(CarMoveTest, ASwapOfLanesIsOneStepSideways) {
    mover.Setup(chain, car, 100, -1.5f, common::RoadDirection::Forward);
    EXPECT_EQ(mover.Velocity(), glm::vec3(0)) << "a placement reports no motion";
    mover.Move(0.02f, 10);
    EXPECT_NEAR(mover.Velocity().z, 10, 1e-3f) << "the first step reports only itself";
    mover.SetLaneOffsetT(1.5f);
    mover.Move(0.02f, 10);
    // From -1.5 to 1.5 is 3 units within one step of 0.02 s, so the sideways velocity is 150; the
    // swap is not spread over several steps.
    EXPECT_NEAR(mover.Velocity().x, 3 / 0.02f, 1e-2f);
    EXPECT_NEAR(mover.Position().x, 1.5f, 1e-5f);
}

TEST_F(CarMoveTest, NoTimeNoSpeedAndNoDirectionGiveNoNaN) {
    mover.Setup(chain, car, 100, -1.5f, common::RoadDirection::Forward);
    mover.Move(0, 10);
    EXPECT_TRUE(Finite(mover.Velocity()) && Finite(mover.AngularVelocity()));
    mover.Move(0.02f, 0);
    EXPECT_TRUE(Finite(mover.Position()) && Finite(mover.Rotation()));
    // A road of no length has no direction to look along.
    PathHandleService dot;
    dot.AddRoadSegmentInFront(testing::MakeStraight(road.world.Active(), {5, 0, 5}, 0));
    mover.Setup(dot, car, 0, 1, common::RoadDirection::Forward);
    mover.Move(0.02f, 10);
    EXPECT_TRUE(Finite(mover.Position()) && Finite(mover.Rotation()) && Finite(mover.AngularVelocity()));
    EXPECT_TRUE(Finite(car.GetNode().Position()));

    mover.Setup(chain, car, 100, 0, common::RoadDirection::Forward);
    // 20 units at speed 0 have no finite duration, so the tween has to end by itself within the
    // five frames.
    engine::TweenHandle still = mover.MoveToDistance(100, 120, 0);
    for (int i = 0; i < 5; ++i) road.world.RunFrame(0.1);
    EXPECT_FALSE(still.IsActive());
    EXPECT_NEAR(mover.Position().z, 100, 1e-4f) << "at speed 0 it stays";
    EXPECT_TRUE(Finite(mover.Position()));
}

TEST_F(CarMoveTest, ATweenDrivesTheCarToADistance) {
    mover.Setup(chain, car, 100, 0, common::RoadDirection::Forward);
    engine::TweenHandle drive = mover.MoveToDistance(100, 120, 20);
    EXPECT_FLOAT_EQ(drive.Duration(), 1);
    // Twelve frames make 1.2 s, more than the 1 s the drive takes (20 units at 20 a second), so
    // the car must also not overshoot 120.
    for (int i = 0; i < 12; ++i) road.world.RunFrame(0.1);
    EXPECT_NEAR(car.GetNode().Position().z, 120, 1e-3f);
}

TEST_F(CarMoveTest, AShiftOfTheWorldIsNoMotion) {
    engine::OriginShift& shift = engine::OriginShift::Of(road.world);
    shift.Include(road.world.Active());
    const glm::vec3 offset(-3000, 0, -2000);
    mover.Setup(chain, car, 100, -1.5f, common::RoadDirection::Forward);
    mover.Move(0.02f, 10);
    shift.Shift(offset);
    mover.Move(0.02f, 10);
    // The velocity must leave out the jump of the origin: 3000 units counted as travel in 0.02 s
    // would read as 150000.
    EXPECT_NEAR(glm::distance(mover.Velocity(), glm::vec3(0, 0, 10)), 0, 0.05f);
    EXPECT_NEAR(glm::distance(car.GetNode().Position(), glm::vec3(-1.5f, 0, 100.4f) + offset), 0, 1e-2f);

    // Frozen at the end of the road, it stays where the road's end has gone.
    engine::Log::SetEchoToStandardError(false);
    mover.Move(1, 1000);
    // Restored before the ASSERT, which returns from the test when it fails and would leave the
    // echo off.
    engine::Log::SetEchoToStandardError(true);
    ASSERT_TRUE(mover.Mover().IsReachedEnd());
    shift.Shift(offset);
    mover.Move(0.02f, 10);
    EXPECT_NEAR(glm::length(mover.Velocity()), 0, 0.05f);
}

TEST_F(CarMoveTest, BendsSlowTheCarOnlyAtSpeed) {
    CarTurningsHandler turning;
    turning.SetTangent({0, 0, 1});
    const glm::vec3 bent = glm::normalize(glm::vec3(1, 0, 5));  // About 11 degrees.
    for (int step = 0; step < 50; ++step) turning.UpdateSpeedMult(29, 0.02f, bent);
    EXPECT_EQ(turning.TurningSpeedMult, 1) << "below 30 nothing drops";
    for (int step = 0; step < 20; ++step) turning.UpdateSpeedMult(30, 0.02f, bent);
    EXPECT_NEAR(turning.TurningSpeedMult, 0.2f, 1e-5f) << "0.4 s of bend";
    int steps = 0;
    // The cap ends the loop should the factor never recover. At 0.35 a second a step adds 0.007,
    // so regaining 0.8 takes 115 steps, or 2.3 s.
    while (turning.TurningSpeedMult < 1 && steps < 1000) {
        turning.UpdateSpeedMult(30, 0.02f, {0, 0, 1});
        ++steps;
    }
    EXPECT_NEAR(steps * 0.02f, 0.8f / 0.35f, 0.03f) << "about 2.3 s back";
    // The reference is renewed only after 10 units of driving; then the bend is no bend.
    turning.UpdateParams(30, 6, 0.02f, bent);
    // After 6 units the reference is still +z, so the bend costs 0.04, the same as each of the 20
    // steps that took 0.8. The factor must have stopped at exactly 1 before: 115 unbounded steps
    // would have reached 1.005.
    EXPECT_NEAR(turning.TurningSpeedMult, 0.96f, 1e-6f);
    // The second 6 makes 12 units, past 10, so the bend becomes the reference and the factor gains
    // 0.007 instead of dropping.
    turning.UpdateParams(30, 6, 0.02f, bent);
    EXPECT_NEAR(turning.TurningSpeedMult, 0.96f + 0.35f * 0.02f, 1e-6f);
}

TEST_F(CarMoveTest, UnknownLanesAndDirectionsAreRefused) {
    EXPECT_EQ(CarMoveDataHandler::GetOppositeLane(RoadLane::Left), RoadLane::Right);
    EXPECT_EQ(CarMoveDataHandler::GetLaneInterpolateT(RoadLane::Right, 0.1f), 0.9f);
    // The unary plus turns each lambda into a plain function pointer; without it the two have
    // different types and the braced list has no common one to deduce.
    for (const auto call : {+[] { CarMoveDataHandler::GetLaneDirection(RoadLane::Unknown); },
                            +[] { CarMoveDataHandler::GetLaneRotation(RoadLane(7)); }}) {
        try {
            call();
            ADD_FAILURE();
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Unknown road line!");
        }
    }
}

}  // namespace
}  // namespace game::shared
